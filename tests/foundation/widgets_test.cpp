/*
 * Builds the widgets one at a time on a test page, lets time pass in steps or seconds and reads
 * back what they show. Input arrives as taps and keys or as direct calls, and results are read
 * from labels, styles, positions and notes. Several tests stop halfway through an animation, so
 * their numbers depend on the exact count of steps.
 */
#include "foundation/ui/widgets/circle_time.h"
#include "foundation/ui/widgets/credits_window.h"
#include "foundation/ui/widgets/flip_clock.h"
#include "foundation/ui/widgets/number_chooser.h"
#include "foundation/ui/widgets/persian_input_field.h"
#include "foundation/ui/widgets/show_things.h"
#include "foundation/ui/widgets/ui_bar.h"
#include "support/screen_test.h"

namespace game {
namespace {

class WidgetsTest : public test::ScreenTest {
protected:
    /// The texts of all labels under `node`, run together.
    static std::string TextsOf(const Node& node) {
        std::string all;
        for (const Label* label : node.FindAll<Label>()) all += label->Text();
        return all;
    }
};

TEST_F(WidgetsTest, ThePriceStaysInItsRangeAndInitReplacesTheWheels) {
    ChooneSystem& dialog = BuildPriceDialog(Page);
    dialog.OnOkClick.Subscribe(Root(), [&](int price) { Note(std::to_string(price)); });
    dialog.Init(0, 99'999, 7);
    // The second Init must remove the wheels of the first, or more than four digits would be left.
    // "5842" is 2485 read from the ones wheel upwards.
    dialog.Init(0, 2500, 2485);
    dialog.MyAnimator.SetBool("Show", true);
    Wait(1);
    EXPECT_EQ(TextsOf(*Page.FindChild("Wheels")), "5842");

    // From 2485, a thousand more would pass 2500, so the button refuses the tap. Ten more gives
    // 2495, where another ten is refused too, and a thousand less gives 1495.
    EXPECT_FALSE(Tap("Up1000"));
    EXPECT_TRUE(Tap("Up10"));
    EXPECT_FALSE(Tap("Up10"));
    EXPECT_TRUE(Tap("Down1000"));
    EXPECT_TRUE(Tap("PriceOk"));
    EXPECT_EQ(TakeNotes(), "1495");

    dialog.Init(2450, 2500, 2460);
    Step();
    // 2360 would lie below 2450, so the number stays.
    Tap("Down100");
    EXPECT_EQ(dialog.MyNumberSystem.MyNumber(), 2460);
}

TEST_F(WidgetsTest, TheBarGlidesToAPercentRoundedHalfToEven) {
    UIBarScript& bar = AddAnimatedBar(Page, "Bar", At({0, 0}, {200, 24}));
    // 48.5 rounds to 48 and 49.5 to 50. The glide is half done after six steps, at 0.24.
    bar.SetValue(48.5f);
    Step(6);
    EXPECT_NEAR(bar.MySlider.Value(), 0.24f, 0.001f);
    Step(7);
    EXPECT_EQ(bar.MySlider.Value(), 0.48f);
    bar.SetValue(49.5f);
    Step(13);
    EXPECT_EQ(bar.MySlider.Value(), 0.5f);
}

TEST_F(WidgetsTest, TheRingEndsOnceAndNotWhileItIsHeld) {
    CircleTime& ring = AddCountDownRing(Page, "Ring", At({0, 0}, {100, 100}));
    Note(ring.OnEndTime, "end");
    ring.Init(2);
    Wait(1);
    // One of the two seconds is gone, so the ring must stay half full through the five held
    // seconds.
    ring.Dead = true;
    Wait(5);
    EXPECT_NEAR(Page.FindAll<Image>().back()->Style.FillAmount, 0.5f, 0.02f);
    EXPECT_EQ(TakeNotes(), "");
    ring.Dead = false;
    Wait(5);
    EXPECT_EQ(TakeNotes(), "end");
}

TEST_F(WidgetsTest, TheClockFlipsOnlyWhatChangedAndReadsZeroWhenShownAgain) {
    BankClock::Clock& clock = AddFlipClock(Page, "Clock", At({0, 0}, {280, 72}));
    Step();
    clock.ShowTime(3725);
    Wait(1);
    // 3725 seconds are 01, 02 and 05, and each pair stands on four labels, hence 24 characters.
    EXPECT_EQ(TextsOf(Page), "010101010202020205050505");

    clock.ShowTime(3724);
    Step(2);
    // Two steps in, the seconds mix the old 05 with the new 04, while in the minutes, which did
    // not change, the flap stays at zero height.
    EXPECT_EQ(TextsOf(*Page.FindChild("Seconds")), "04050504");
    EXPECT_EQ(Page.FindChild("Minutes")->Children().at(3)->LocalScale().y, 0);

    clock.GetNode().SetActive(false);
    clock.GetNode().SetActive(true);
    Wait(1);
    EXPECT_EQ(TextsOf(Page), std::string(24, '0'));
}

TEST_F(WidgetsTest, TheCreditsRollRoundUnlessTheyAreHeld) {
    Rect& roll = AddRect(Page, "Roll").Get<Rect>();
    auto& credits = Page.Add<CreditsWindow>(roll, -10.0f, 100.0f, 60.0f);
    Step(60);
    credits.DragStarted();
    Step(60);
    EXPECT_NEAR(roll.Position().y, 50, 0.01f);
    credits.DragEnded();
    Step(55);
    // 50 plus 55 steps makes 105; past 100 the roll starts again at -10, which leaves -5. The
    // margin allows for one step.
    EXPECT_NEAR(roll.Position().y, -5, 1.01f);
}

TEST_F(WidgetsTest, TheItemPageShowsTheLatestItemEvenInAPauseUntilItIsClosed) {
    ShowThingsSystem& things = BuildShowThings(Root());
    Time().SetScale(0);
    things.Active("horn", "Horn");
    things.Active("bike", "Bike");
    Step(60);
    EXPECT_EQ(std::ranges::count(engine::Ui().VisibleTexts(), "Bike"), 1);
    EXPECT_TRUE(Tap("TakeItem"));
    EXPECT_FALSE(things.IsOpen());

    things.Active("horn", "Horn");
    Strike(engine::Key::Escape);
    EXPECT_FALSE(things.IsOpen());
}

TEST_F(WidgetsTest, TheFieldShowsPersianJoinedFromTheRightAndLatinAsItIs) {
    PersianInputField& field = AddPersianInputField(Page, "Name", At({0, 0}, {400, 80}));
    const engine::TextStyle& style = Page.FindChild("Typed")->Get<Label>().Style;
    field.SetInputText("Ali");
    EXPECT_EQ(field.text(), "Ali");
    EXPECT_EQ(style.Horizontal, engine::Align::Left);

    field.SetInputText({});
    EXPECT_EQ(field.text(), "");
    Step();
    Tap("Name");
    engine::Input().FeedText("بب");
    Step();
    // The first letter typed stands rightmost in its initial form, the second to the left of it in
    // its final form.
    EXPECT_EQ(field.text(), "\uFE90\uFE91");
    EXPECT_EQ(style.Horizontal, engine::Align::Right);
}

}  // namespace
}  // namespace game
