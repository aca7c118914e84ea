/*
 * Builds one page of live widgets: gauges driven by a timed routine, sample texts, a swipe pad,
 * and buttons that open the price dialog, the credits and an item display. BuildWidgetsScene makes
 * the canvas and the panel first, then lets the helpers fill the panel, while the price dialog and
 * the credits window are built on the canvas beside it. From then on the page runs on event
 * subscriptions, whose handlers hold references to nodes of this same scene.
 */
#include "devtools/widgets_scene.h"

#include "foundation/text/texts.h"
#include "foundation/ui/touch/swipe_system.h"
#include "foundation/ui/widgets/circle_time.h"
#include "foundation/ui/widgets/credits_window.h"
#include "foundation/ui/widgets/flip_clock.h"
#include "foundation/ui/widgets/number_chooser.h"
#include "foundation/ui/widgets/persian_input_field.h"
#include "foundation/ui/widgets/show_things.h"
#include "foundation/ui/widgets/ui_bar.h"

namespace game {
namespace {

/// Keeps the gauges moving.
class GaugeDemo : public Component {
public:
    GaugeDemo(BankClock::Clock& clock, UIBarScript& bar, CircleTime& ring) : clock_(clock), bar_(bar), ring_(ring) {}

private:
    static constexpr float kRingSeconds = 5;

    void Start() override {
        ring_.Init(kRingSeconds);
        // Restarting the ring from its own end event makes it loop, five seconds a round.
        ring_.OnEndTime.Subscribe(*this, [this](bool) { ring_.Init(kRingSeconds); });
        StartRoutine(Tick());
    }

    Routine Tick() {
        // 3725 seconds are 1 h 2 min 5 s. The count runs down once, and after zero the routine
        // ends and leaves the clock and the bar as they are.
        for (int left = 3725; left >= 0; --left) {
            clock_.ShowTime(left);
            // The factor makes the bar leap about instead of creeping: 3725 gives 25, 3724 gives
            // 88, 3723 gives 51. The result stays within 0 to 99.
            bar_.SetValue(static_cast<float>(left * 37 % 100));
            co_await Seconds(1);
        }
    }

    BankClock::Clock& clock_;
    UIBarScript& bar_;
    CircleTime& ring_;
};

void AddGauges(Node& panel) {
    CircleTime& ring = AddCountDownRing(panel, "Ring", At({420, 170}, {150, 150}));
    theme::AddIcon(ring.GetNode(), "Icon", Fill(40), "timer-sand");
    // The clock and the bar are made as arguments, in an order that C++ leaves open, so neither
    // may depend on the other being there first.
    panel.Add<GaugeDemo>(AddFlipClock(panel, "Clock", At({100, 190}, {280, 72})),
                         AddAnimatedBar(panel, "Bar", At({100, 116}, {280, 24})), ring);
}

void AddTexts(Node& panel) {
    AddPersianInputField(panel, "Name", At({-310, 170}, {420, 80}), Display("اسمت چیه؟"));
    const std::string story = Display(
        "مسافر سر چهارراه منتظره و 12,500 سکه کرایه می‌ده. اگه تا 02:30 برسونیش "
        "(بدون "
        "جریمه!) "
        "انعام "
        "هم "
        "می‌گیری.");
    theme::AddText(theme::AddWell(panel, "Story", At({270, -30}, {500, 170})), "Text", Fill(16), story,
                   theme::Right(theme::kParagraph));

    Node& pad = theme::AddWell(panel, "Pad", At({-270, -30}, {500, 170}));
    Label& answer = theme::AddText(pad, "Answer", Fill(), Display("انگشتت رو بکش"), theme::kTitle);
    AddSwipePanel(pad, Fill(), 8).OnSwipe.Subscribe(answer, [&answer](SwipeX way) {
        // Every value but Left is answered with the word for right.
        answer.SetText(Display(way == SwipeX::Left ? "چپ" : "راست"));
    });
}

}  // namespace

void BuildWidgetsScene(Node& root) {
    Node& canvas = AddCanvas(root, "Widgets");
    theme::AddWallpaper(canvas);
    Node& panel = theme::AddPanel(canvas, "Panel", At({0, -20}, {1120, 560}));
    AddGauges(panel);
    AddTexts(panel);

    const auto addOpener = [&panel](int index, std::string name, std::string_view text, const std::string& icon) {
        // The row is laid out for three buttons, so a fourth opener needs this count raised too.
        const Place place = theme::InRow(index, 3, theme::kButtonSize, 30, {0, -200});
        // Hands back the button's click event, so that each caller picks its own owner and
        // handler.
        return &theme::AddButton(panel, std::move(name), place, Display(text), icon, theme::Role::Second).OnClick;
    };
    ChooneSystem& price = BuildPriceDialog(canvas);
    // The chosen number is ignored; OK just lets the dialog go.
    price.OnOkClick.Subscribe(price, [&price](int) { price.MyAnimator.SetBool("Show", false); });
    addOpener(0, "Price", "قیمت", "tag")->Subscribe(price, [&price] {
        // Set up again at each press and before it shows, so every opening gets the same numbers.
        price.Init(24'501, 99'999, 24'501);
        price.MyAnimator.SetBool("Show", true);
    });
    addOpener(1, "Credits", "سازندگان", "account-multiple")
        ->Subscribe(BuildCreditsWindow(canvas), &CreditsWindow::Activate);
    addOpener(2, "Item", "جایزه", "gift")->Subscribe(root, [] {
        ShowThingsSystem::Instance().Active(theme::kCoinPilePicture, Display("یه عالمه سکه"));
    });
}

}  // namespace game
