/*
 * Builds the node tree of the daily gift page and hands its parts to the component that runs it.
 * The upper band holds the scrolling cards and a loading veil over them; the foot holds the
 * collect button and the count-down. The widgets are made first because the system takes them as
 * references in `Parts`, and the close button is bound last because it calls the system.
 */
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/celebration.h"
#include "foundation/ui/widgets/flip_clock.h"
#include "progression/holiday/daily/daily_reward_system.h"
#include "progression/holiday/daily/day_strip.h"
#include "progression/holiday/ornaments.h"

namespace game {
namespace {

constexpr float kStripHeight = 356;
constexpr float kFootHeight = 104;

DayStrip& AddStrip(Node& body) {
    Node& well = theme::AddWell(body, "Days", TopBand(kStripHeight, 4));
    Node& window = AddRect(well, "Window", Fill(4, 0, 4, 0));
    // Pinned to the window's right edge and stretched to its height, with no width yet: `DayStrip`
    // sets the width once it has counted its cards.
    Rect& content =
        AddRect(window, "Cards", {anchor::kBottomRight, anchor::kTopRight, anchor::kRight, {0, 0}, {0, 0}}).Get<Rect>();
    auto& view = window.Add<engine::ScrollView>(content, engine::ScrollView::Axis::Horizontal);

    constexpr Vec2 kArrow{76, 76};
    // Day one stands at the right, so the right arrow leads to earlier days. The offset of -19 is
    // the one `DayStrip` gives its cards, which keeps the arrows level with their middle.
    auto& right = theme::AddRoundButton(well, "EarlierDays", At(anchor::kRight, {-14, -19}, kArrow), "chevron-right");
    auto& left = theme::AddRoundButton(well, "LaterDays", At(anchor::kLeft, {14, -19}, kArrow), "chevron-left");
    return well.Add<DayStrip>(view, content, right, left);
}

/// Wide enough to cover the arrows too.
Node& AddLoading(Node& body) {
    Node& veil =
        AddImage(body, "Loading", TopBand(kStripHeight, 4, -26), {.Tint = theme::kDeep, .Radius = 20}).GetNode();
    veil.Add<engine::Control>();
    AddGoldfishBowl(veil, At({0, 36}, {170, 170}));
    theme::AddText(veil, "Wait", At({0, -90}, {600, 48}), Text("holiday.daily.wait"));
    return veil;
}

}  // namespace

DailyRewardSystem& BuildDailyRewardSystem(Node& canvas) {
    Node& root = AddRect(canvas, "DailyGiftPage");
    const theme::Page page =
        theme::AddPage(root, "Page", Text("holiday.daily.title"),
                       {.Size = {1140, 560}, .Icon = "gift", .CloseName = "CloseDailyGift", .ShowsItself = true});
    page.Close->GetNode().Get<Rect>().SetPlace(At(anchor::kTopLeft, {14, -42}, {76, 76}));  // Clear of the coin board.
    DayStrip& strip = AddStrip(page.Body);
    Node& loading = AddLoading(page.Body);

    Node& foot = AddRect(page.Body, "Foot", BottomBand(kFootHeight));
    AddPicture(foot, "Sabzeh", At(anchor::kRight, {-44, 4}, {136, 136}), "holiday/sabzeh");
    AddGoldfishBowl(foot, At(anchor::kLeft, {44, 0}, {128, 128}));
    theme::AddText(foot, "Hint", Inside(anchor::kRight, {124, 0}, {400, 92}), Text("holiday.daily.hint"),
                   theme::Right(theme::Inked(theme::Sized(theme::kParagraph, 24), theme::kMist)));

    // The button and the count-down share this rectangle, so with both active they would overlap.
    const Place action = Inside(anchor::kLeft, {130, -4}, {400, 88});
    auto& collect = theme::AddButton(foot, "CollectGift", action, Text("holiday.daily.collect"), "gift");
    Node& timer = AddRect(foot, "Timer", action);
    theme::AddText(timer, "Caption", Inside(anchor::kRight, {0, 0}, {110, 80}), Text("holiday.daily.next"),
                   theme::Inked(theme::Sized(theme::kParagraph, 24), theme::kYellow));
    auto& clock = AddFlipClock(timer, "Clock", Inside(anchor::kLeft, {0, 0}, {280, 72}));

    // The component sits on `root` and not on the page node, so hiding the page does not switch
    // the component's own node off.
    auto& system = root.Add<DailyRewardSystem>(
        DailyRewardSystem::Parts{page.Root, loading, strip, collect, timer, clock, AddConfetti(page.Root)});
    page.Close->OnClick.Subscribe(system, &DailyRewardSystem::Close);
    return system;
}

}  // namespace game
