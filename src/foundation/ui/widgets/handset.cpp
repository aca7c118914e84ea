/*
 * Draws the phone's body from its outside in and hands back the node to move and the node to fill.
 * The keys, case and fittings are plain images; the glass is inset within them and divided into a
 * status bar and a masked screen. A small component on the bar keeps the clock's label in step
 * with the device.
 */
#include "foundation/ui/widgets/handset.h"

#include "foundation/services/calendar.h"
#include "foundation/text/math_helper.h"

namespace game {
namespace {

constexpr Color kCase = Rgb(0x11161F);
constexpr Color kMetal = Rgb(0x8593A6);
constexpr Color kFitting = Rgb(0x39434F);
constexpr float kCorner = 46;
constexpr float kBarHeight = 32;

class StatusClock : public Component {
public:
    explicit StatusClock(Label& label) : label_(label) {}

private:
    void Update() override {
        constexpr int kMinutesADay = 24 * 60;
        // Whole minutes, then what is left of the day: 90060 seconds are 1501 minutes, which gives
        // minute 61.
        label_.SetText(Tools::TimeToString(static_cast<int>(DeviceSeconds() / 60 % kMinutesADay)));
    }

    Label& label_;
};

void AddStatusBar(Node& glass) {
    Node& bar = AddImage(glass, "StatusBar", TopBand(kBarHeight), {.Tint = theme::kDeep}).GetNode();
    bar.Add<StatusClock>(theme::AddText(bar, "Clock", Fill(0, 0, 14, 0), {}, theme::Right(theme::kCaption)));
    // Icons are 22 wide and 26 apart, so they start at 8, 34 and 60 with gaps of 4.
    float x = 8;
    for (const char* icon : {"battery-80", "signal", "wifi"}) {
        theme::AddIcon(bar, icon, Inside(anchor::kLeft, {x, 0}, {22, 22}), icon, theme::kMist);
        x += 26;
    }
}

}  // namespace

Handset AddHandset(Node& parent, std::string name, const Place& place) {
    Node& body = AddRect(parent, std::move(name), place);
    body.Add<engine::Control>();
    theme::AddShadow(body, kCorner);

    const engine::BoxStyle key{.Tint = kMetal, .Radius = 4};
    // The keys are added before the case, which covers their inner part and leaves a rim showing
    // at the sides.
    AddImage(body, "Power", At(anchor::kTopRight, {1, -190}, {10, 76}), key);
    AddImage(body, "Louder", At(anchor::kTopLeft, {-1, -150}, {10, 54}), key);
    AddImage(body, "Softer", At(anchor::kTopLeft, {-1, -216}, {10, 54}), key);
    AddImage(body, "Case", Fill(), {.Tint = kCase, .Radius = kCorner, .Edge = 5, .EdgeColor = kMetal});

    const engine::BoxStyle fitting{.Tint = kFitting, .Radius = 10};
    AddImage(body, "Speaker", At(anchor::kTop, {0, -22}, {86, 8}), fitting);
    AddImage(body, "Lens", At(anchor::kTop, {66, -22}, {13, 13}), fitting);
    AddImage(body, "Home", At(anchor::kBottom, {0, 20}, {120, 7}), fitting);

    // The insets take 22 + 22 from the width and 38 + 34 from the height. With the bar's 32, a
    // body of 480×690 leaves a screen of 436×586. A change here or to the bar alters the room for
    // whatever runs on the phone.
    Node& glass = AddRect(body, "Glass", Fill(22, 38, 22, 34));
    AddStatusBar(glass);
    Node& screen = AddImage(glass, "Screen", Fill(0, kBarHeight, 0, 0), {.Tint = theme::kNavy}).GetNode();
    screen.Get<Rect>().Masks = true;
    return {body, screen};
}

}  // namespace game
