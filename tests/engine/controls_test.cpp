/*
 * Feeds touches, keys, text and wheel turns to controls on a test page and compares the events
 * they raise. Handlers write short notes in the order they are called, and TakeNotes returns them
 * as one line and starts afresh, so a check covers only what came since the last one. Positions
 * are screen points with y growing downwards, and a control placed at {0, 0} lies around kMiddle.
 */
#include "engine/core/log.h"
#include "support/screen_test.h"

namespace engine {
namespace {

class ControlsTest : public test::ScreenTest {
protected:
    // Subscribes a note to each of the four events, named after the button, then steps once so
    // that the button is ready for input.
    Button& AddButton(Node& parent, const std::string& name, const Place& place = At({0, 0}, {200, 100})) {
        auto& button = AddRect(parent, name, place).Add<Button>();
        Note(button.OnDown, name + ".down");
        Note(button.OnCancel, name + ".cancel");
        Note(button.OnUp, name + ".up");
        Note(button.OnClick, name + ".click");
        Step();
        return button;
    }
};

TEST_F(ControlsTest, APressEndsInOneReleaseAndClicksOnlyWhenLiftedOnALivingButton) {
    Button& button = AddButton(Page, "A");
    // What happens between press and lift, and the notes it must give. Hiding or disabling the
    // button ends the press without a cancel; moving it from under the finger or releasing all
    // touches cancels first. In these four cases the click is missing, but the release still comes
    // once.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "A.down A.up A.click"},
        {[&] { button.GetNode().SetActive(false); }, "A.down A.up"},
        {[&] { button.Interactable = false; }, "A.down A.up"},
        {[&] {
             button.GetNode().SetLocalPosition({400, 0, 0});
         },
         "A.down A.cancel A.up"},
        {[] { Ui().ReleaseAll(); }, "A.down A.cancel A.up"},
    };
    for (const auto& [meanwhile, expected] : cases) {
        Down(kMiddle);
        meanwhile();
        Up(kMiddle);
        EXPECT_EQ(TakeNotes(), expected);
        // Undoes whichever change the case made, so that the next one starts from a usable button.
        button.Interactable = true;
        button.GetNode().SetActive(true);
        button.GetNode().SetLocalPosition(Vec3(0));
    }
}

TEST_F(ControlsTest, FingersAreTrackedApartAndTwoOnOneButtonMakeOnePress) {
    AddButton(Page, "A");
    AddButton(Page, "B", At({400, 0}, {200, 100}));
    Down(kMiddle, 0);
    Down({1040, 360}, 1);
    Down(kMiddle, 2);
    // Finger 2 still holds A, so this lift raises nothing; A goes up and clicks only when the last
    // finger leaves.
    Up(kMiddle, 0);
    // Off B, the press is cancelled at once, and the later lift there gives up without a click.
    MoveTo({0, 0}, 1);
    EXPECT_EQ(TakeNotes(), "A.down B.down B.cancel");
    Up({0, 0}, 1);
    Up(kMiddle, 2);
    EXPECT_EQ(TakeNotes(), "B.up A.up A.click");
}

TEST_F(ControlsTest, TheTopmostTouchableControlIsTheOneInReach) {
    Node& high = AddCanvas(Page, "High", 1);
    Button& cover = AddButton(high, "Cover");
    AddButton(Page, "A");
    AddButton(Page, "A", At({400, 0}, {200, 100}));
    const auto names = [] {
        std::string all;
        for (const Reachable& control : Ui().ReachableControls()) all += control.Name + " ";
        return all;
    };
    // Cover hides the first A, so the plain name belongs to the second one. The suffix #2 appears
    // only when both are in reach.
    EXPECT_EQ(names(), "A Cover ");
    // A disabled button drops out of the list but still blocks what lies under it, until its
    // canvas stops taking touches.
    cover.Interactable = false;
    EXPECT_EQ(names(), "A ");
    high.Get<Rect>().Touchable = false;
    EXPECT_EQ(names(), "A A#2 ");
    Page.Get<Rect>().Opacity = 0;
    EXPECT_EQ(names(), "");
}

TEST_F(ControlsTest, AHeldKeyPressesItsButtonWheneverThatIsInReachAndNoOther) {
    AddButton(Page, "Other", At({400, 0}, {200, 100})).Shortcut = Key::Up;
    AddButton(Page, "Gas").Shortcut = Key::Up;
    SetKey(Key::Up, true);
    // Other shares the key and stays uncovered, yet must not take over the press while Gas is
    // blocked. Once the cover is gone, the key that is still held presses Gas anew.
    Node& cover = AddRect(Page, "Cover", At({0, 0}, {300, 300}));
    cover.Add<Control>();
    Step(3);
    EXPECT_EQ(TakeNotes(), "Gas.down Gas.cancel Gas.up");
    cover.SetActive(false);
    Step(3);
    SetKey(Key::Up, false);
    EXPECT_EQ(TakeNotes(), "Gas.down Gas.up Gas.click");
}

TEST_F(ControlsTest, LosingTheFocusClicksNothing) {
    AddButton(Page, "A").Shortcut = Key::Space;
    SetKey(Key::Space, true);
    Input().FeedFocus(false);
    Step(2);
    // The return of the focus must not press the button a second time.
    Input().FeedFocus(true);
    Step(2);
    EXPECT_EQ(TakeNotes(), "A.down A.cancel A.up");
}

TEST_F(ControlsTest, ArrowKeysSwipeUnlessAButtonHasThem) {
    auto& area = AddRect(Page, "Pad").Add<DragArea>();
    area.ArrowKeysSwipe = true;
    area.OnEndDrag.Subscribe(Root(),
                             [&](const Pointer& p) { Note(p.Position.x < p.PressPosition.x ? "left" : "right"); });
    AddButton(Page, "Walk", At({400, 0}, {200, 100})).Shortcut = Key::Right;
    // Two strikes in a row must give two swipes, not one merged drag.
    Strike(Key::Left);
    Strike(Key::Left);
    Step(5);
    Strike(Key::Right);
    Step(5);
    EXPECT_EQ(TakeNotes(), "left left Walk.down Walk.up Walk.click");
}

TEST_F(ControlsTest, AnErrorInAHandlerIsAProblemButAFatalOnePasses) {
    Button& button = AddButton(Page, "A");
    button.OnDown.Subscribe(Root(), [] { throw std::runtime_error("broken"); });
    Tap(kMiddle);
    EXPECT_EQ(TakeProblems().size(), 1u);
    // The throwing handler must not leave the button held down.
    EXPECT_FALSE(button.IsPressed());

    button.OnClick.Subscribe(Root(), [] { throw FatalError("fatal"); });
    // The second tap reaches the click although OnDown throws again on the way; only the fatal
    // error leaves Tap.
    EXPECT_THROW(Tap(kMiddle), FatalError);
}

TEST_F(ControlsTest, AScrollViewTakesDragsFromItsButtonsAndStopsAtItsEnds) {
    Node& window = AddRect(Page, "Window", At({0, 0}, {300, 200}));
    Node& content = AddRect(window, "Content", At({0, 0}, {300, 1000}));
    auto& view = window.Add<ScrollView>(content.Get<Rect>(), ScrollView::Axis::Vertical);
    AddButton(content, "First", TopBand(200));
    Button& far = AddButton(content, "Far", TopBand(100, 500));
    EXPECT_TRUE(Tap("First"));
    // Far starts 500 down the content, while the window shows 200, so a tap can't reach it.
    EXPECT_FALSE(Tap("Far"));
    EXPECT_EQ(TakeNotes(), "First.down First.up First.click");

    Down(kMiddle);
    MoveTo({640, 280});
    // The content is 800 longer than the window, so a drag of 80 is a tenth of the way.
    EXPECT_FLOAT_EQ(view.Progress(), 0.1f);
    Up({640, 280});
    EXPECT_EQ(TakeNotes(), "First.down First.cancel First.up");
    // The content glides on after the lift.
    Wait(3);
    EXPECT_GT(view.Progress(), 0.5f);

    view.SetProgress(-1);
    // Progress is held at 0, with the content's top at the window's top: 360 - 100 = 260.
    EXPECT_EQ(content.Get<Rect>().OnScreen().Min.y, 260);
    view.Reveal(far.GetNode().Get<Rect>());
    // Reveal scrolls just far enough to bring the button's lower edge to the window's, at 360 +
    // 100.
    EXPECT_EQ(far.GetNode().Get<Rect>().OnScreen().Max.y, 460);
    Input().FeedWheel(-30, kMiddle);
    Wait(3);
    EXPECT_EQ(view.Progress(), 1);
}

TEST_F(ControlsTest, ASliderGrowsFromTheRightAndAPlainBarLetsTouchesThrough) {
    Node& track = AddRect(Page, "Volume", At({0, 0}, {400, 72}));
    Rect& fill = AddRect(track, "Fill").Get<Rect>();
    auto& slider = track.Add<Slider>(&fill, nullptr);
    slider.Min = -80;
    slider.Max = 0;
    Step();
    Tap(Vec2(740, 360));
    // The track spans 440 to 840 and counts from the right: 100 of 400 is a quarter, and -80 +
    // 0.25 * 80 = -60.
    EXPECT_FLOAT_EQ(slider.Value(), -60);
    EXPECT_EQ(fill.OnScreen(), (ScreenRect{{740, 324}, {840, 396}}));
    slider.Interactable = false;
    EXPECT_EQ(Ui().ControlAt(kMiddle), nullptr);
}

TEST_F(ControlsTest, AFieldTakesWholeCharactersAndHoldsBackShortcuts) {
    AddButton(Page, "Horn", At({400, 0}, {200, 100})).Shortcut = Key::H;
    auto& field = AddRect(Page, "Name", At({0, 0}, {200, 100})).Add<InputField>();
    field.MaxCharacters = 3;
    field.OnSubmit.Subscribe(Root(), [&](const std::string& text) { Note(text); });
    Step();
    Tap(kMiddle);
    // Four letters of two bytes each: the limit keeps three, Backspace takes one, and two are
    // submitted. Counting bytes would cut a letter in half.
    Input().FeedText("سارا");
    for (const Key key : {Key::H, Key::Backspace, Key::Enter}) Strike(key);
    EXPECT_EQ(TakeNotes(), "سا");
    EXPECT_FALSE(Ui().IsTyping());

    field.Focus();
    Tap(Vec2(0, 0));
    EXPECT_FALSE(field.HasFocus());
}

}  // namespace
}  // namespace engine
