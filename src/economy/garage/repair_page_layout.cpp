/*
 * Builds the repair page and wires its buttons. One template makes both kinds of page from the
 * same layout: a backdrop that closes it, the repairmen on the right and the part's panel on the
 * left. The page component is added last, because it needs references to the finished widgets, and
 * its constructor hides the page. Title, picture, state, coin price and cards stay empty until
 * `Active` fills them.
 */
#include "economy/garage/part_gauge.h"
#include "economy/garage/repair_page.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

/// Returns the content. Four cards fit without scrolling.
Rect& AddCardList(Node& sheet) {
    Node& panel = theme::AddPanel(sheet, "Repairmen", Inside(anchor::kRight, {0, 0}, {730, 680}));
    // The control catches taps that miss a card, which would otherwise reach the backdrop's button
    // and close the page.
    panel.Add<engine::Control>();
    Node& view = AddRect(panel, "View", Fill(22, 5, 22, 5));
    // The content gets its height later, from `RepairPageUI::MakeCards`. The view is 680 - 5 - 5 =
    // 670 high, just what four cards with their margins take.
    Rect& content = AddRect(view, "Content", {anchor::kTopLeft, anchor::kTopRight, anchor::kTop}).Get<Rect>();
    // The scroll view has to sit on the content's direct parent, where `MakeCards` looks for it.
    view.Add<engine::ScrollView>(content, engine::ScrollView::Axis::Vertical);
    return content;
}

/// The page takes no taps while it pops in, so that the second half of a double tap neither buys nor closes anything.
void AddGuardedEntrance(Node& page, Node& sheet) {
    constexpr float kSeconds = 0.3f;
    // The guard is added after the sheet and so lies over it, along with whatever is put into the
    // sheet later.
    Node& guard = AddRect(page, "Guard");
    guard.Add<engine::Control>();
    engine::AddEntrance(page, {.Pops = &sheet, .Seconds = kSeconds});

    auto& timer = guard.Add<Animator>();
    // In unscaled time, a slowed or stopped game clock cannot hold the guard in place.
    timer.Unscaled = true;
    // The guard has no picture, so the fade shows nothing; it serves to let taps through once the
    // entrance's time is over.
    timer.AddState("Guarding", engine::Clip::Once(kSeconds).Fade(guard, {{0, 1}, {kSeconds, 0}}));
}

template <class PageType>
PageType& Build(Node& parent) {
    Node& canvas = AddCanvas(parent, "RepairPage", theme::order::kScenePage + 10);
    Node& page = AddRect(canvas, "Page");
    theme::AddBackdrop(page, 0.78f);
    // This button lies beneath the sheet, so only taps beside the two panels reach it.
    auto& black = AddRect(page, "RepairBackdrop").Add<Button>();
    Node& sheet = AddRect(page, "Sheet", At({0, 2}, {1190, 680}));
    AddGuardedEntrance(page, sheet);
    Rect& cards = AddCardList(sheet);

    // The part's own panel is the lower one, since the coin board hangs above it.
    Node& panel = theme::AddPanel(sheet, "Part", Inside(anchor::kBottomLeft, {0, 0}, {440, 560}));
    panel.Add<engine::Control>();
    Label& title = theme::AddHeading(panel, At(anchor::kTop, {30, -14}, {320, 72}), {}, "wrench");
    auto& close = theme::AddRoundButton(panel, "CloseRepair", At(anchor::kTopLeft, {28, -16}, {76, 76}), "close",
                                        theme::Role::Danger);

    // The bands share the panel's height of 560. From the top, the bench takes 70 to 276, the hint
    // 284 to 352, the coin button 364 to 444 and the video button 456 to 536, so a taller one
    // pushes into its neighbour.
    Node& bench = theme::AddWell(panel, "Bench", TopBand(206, 70, 22));
    theme::AddRays(bench, Inside(anchor::kRight, {0, 0}, {190, 190}), theme::kTeal);
    Image& picture = AddImage(bench, "Picture", Inside(anchor::kRight, {20, -3}, {150, 150}), {});
    engine::AddBob(picture.GetNode(), {0, 7, 0}, 2);
    Label& state =
        theme::AddText(bench, "State", Inside(anchor::kLeft, {14, 22}, {190, 56}), {}, theme::Sized(theme::kBody, 32));
    UIBarScript& bar = AddAnimatedBar(bench, "Bar", Inside(anchor::kLeft, {18, -28}, {182, 26}));
    theme::AddText(panel, "Hint", TopBand(68, 284, 22), Text("repair.hint"),
                   {.Size = 22, .Ink = theme::kMist, .Wrap = true});

    auto& forCoins = theme::AddButton(panel, "RepairAllCoins", BottomBand(80, 116, 22), {}, theme::kCoinPicture);
    auto& forVideo = theme::AddButton(panel, "RepairAllVideo", BottomBand(80, 24, 22), Text("repair.allForVideo"),
                                      "play", theme::Role::Success);

    // The component sits on the canvas and not on the page, so hiding the page does not switch off
    // the component that must open it again.
    auto& repair = canvas.Add<PageType>(
        RepairPageUI::Parts{page, cards, title, picture, bar, state, forCoins.Caption(), forVideo.GetNode()});
    // The handlers are named through the base class; the store's page differs only in its override
    // of `PartRepaired`.
    black.OnClick.Subscribe(repair, &RepairPageUI::OnClickBlack);
    close.OnClick.Subscribe(repair, &RepairPageUI::OnClickBlack);
    forCoins.OnClick.Subscribe(repair, &RepairPageUI::RepairAllWithCoin);
    forVideo.OnClick.Subscribe(repair, &RepairPageUI::OnRepairAllWithAds);
    return repair;
}

}  // namespace

RepairPageUI& BuildRepairPage(Node& parent) { return Build<RepairPageUI>(parent); }

StoreMyCarRepairPage& BuildStoreMyCarRepairPage(Node& parent) { return Build<StoreMyCarRepairPage>(parent); }

}  // namespace game
