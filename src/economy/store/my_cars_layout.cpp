/*
 * Builds the page of owned bikes and connects it to `StoreTabMyCars`. The stage holds title,
 * arrows and strip; the side panel holds the bike's condition and the notices that take its place.
 * The tab keeps references to the widgets, so they are made first, and the clicks are subscribed
 * last, once there is a tab to receive them.
 */
#include "economy/garage/body_repair_panel.h"
#include "economy/garage/part_gauge.h"
#include "economy/garage/repair_page.h"
#include "economy/store/bike_strip.h"
#include "economy/store/furniture.h"
#include "economy/store/my_cars.h"
#include "economy/store/turntable.h"
#include "foundation/data/player_information.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

/// Between the panel's heading and the advert button.
Place StatePlace() { return Fill(0, 50, 0, 90); }

/// A picture above a few words on why the bike cannot be ridden.
Node& AddNotice(Node& panel, const char* name, const char* picture, const char* text) {
    // Notices fill the same place as the condition, so only one of them may be active at a time.
    Node& notice = theme::AddWell(panel, name, StatePlace());
    engine::AddBob(AddPicture(notice, "Picture", TopBand(190, 16), picture).GetNode(), {0, 6, 0});
    // The words start at 210, just below the picture, which takes 190 from an offset of 16 and so
    // ends at 206.
    theme::AddText(notice, "Words", Fill(16, 210, 16, 12), Text(text), theme::Sized(theme::kParagraph, 25));
    // Hidden until `CheckRepairButtons` finds the bike in the matching state.
    notice.SetActive(false);
    return notice;
}

}  // namespace

StoreTabMyCars& BuildMyCars(Node& root) {
    Node& canvas = AddCanvas(root, "MyCars");
    Node& stage = AddStage(canvas);
    const Arrows arrows = AddArrows(stage);
    const std::vector<CarItem>& bikes = PlayerInformation::Instance().PlayerCar();
    // With a single bike there is nowhere to go. This is decided once, when the page is built.
    for (auto* arrow : {&arrows.Left, &arrows.Right}) arrow->GetNode().SetActive(bikes.size() > 1);
    BikeStrip& strip = AddBikeStrip(stage, bikes);

    Node& panel = AddSidePanel(canvas);
    Node& usable = AddRect(panel, "Condition", StatePlace());
    std::array<PartGauge*, 4> gauges{};
    for (int i = 0; i < std::ssize(gauges); ++i) {
        // Rows start at 4, 88, 172 and 256; each is 76 high, which leaves a gap of 8. The position
        // in `gauges` must stay that of `kWearParts`, because both the values shown and the repair
        // clicks go by it.
        gauges[i] = &AddPartGauge(usable, TopBand(76, 4 + 84.0f * static_cast<float>(i)), kWearParts[i]);
    }
    // Price button, state text and picture share this row: the text's margins of 144 and 84 keep
    // it clear of the button, 140 wide, and the picture, 66 wide.
    Node& body = AddRect(usable, "BodyRow", BottomBand(76, 2));
    AddPicture(body, "Picture", Inside(anchor::kRight, {3, 0}, {66, 66}), "garage/body");
    // Made without a text, as `ShowBody` writes the price.
    auto& bodyButton = theme::AddButton(body, "RepairBody", Inside(anchor::kLeft, {0, 0}, {140, 72}), {},
                                        theme::kCoinPicture, theme::Role::Second);

    Node& onOrder = AddNotice(panel, "OnOrder", "store/crate", "store.mine.onOrder");
    // The words shrink from filling the notice to a band 96 high, which makes room for the
    // delivery clock at the bottom.
    onOrder.FindChild("Words")->Get<Rect>().SetPlace(TopBand(96, 210, 16));
    // Shown for a player with one bike, which is exactly when `ShowAdvertButton` hides the advert
    // button at the bottom of the panel.
    theme::AddText(panel, "Hint", BottomBand(70, 6, 20), Text("store.mine.hint"),
                   theme::Inked(theme::Sized(theme::kParagraph, 21), theme::kMist))
        .GetNode()
        .SetActive(bikes.size() == 1);
    auto& advert = theme::AddButton(panel, "Advertise", BottomBand(78), Text("store.mine.advertise"), "tag");

    // The members are set up in the order written, and the clock goes into `onOrder`, which
    // therefore had to exist already.
    auto& tab = root.Add<StoreTabMyCars>(StoreTabMyCars::Parts{
        .Table = AddTurntable(root),
        .Strip = strip,
        .Name = AddStageTitle(stage),
        .Class = theme::AddBadge(panel, "Class", Inside(anchor::kTopRight, {0, 2}, {130, 38}), {}, theme::Role::Second),
        .Counter =
            theme::AddBadge(panel, "Counter", Inside(anchor::kTopLeft, {0, 2}, {96, 38}), {}, theme::Role::Quiet),
        .Usable = usable,
        .Advertised = AddNotice(panel, "Advertised", "store/for_sale", "store.mine.waiting"),
        .OnOrder = onOrder,
        .BodyRepair = BuildBodyRepairPanel(panel, Fill(-12, 50, -12, 100)),
        .Gauges = gauges,
        .DeliveryClock = AddFlipClock(onOrder, "Clock", Inside(anchor::kBottom, {0, 24}, {300, 76})),
        .BodyButton = bodyButton,
        .BodyState =
            theme::AddText(body, "State", Fill(144, 0, 84, 0), {}, theme::Right(theme::Sized(theme::kBody, 24))),
        .AdvertButton = advert,
        .RepairPage = BuildStoreMyCarRepairPage(root),
    });

    arrows.Left.OnClick.Subscribe(tab, &StoreTabMyCars::OnLeftArrowClick);
    arrows.Right.OnClick.Subscribe(tab, &StoreTabMyCars::OnRightArrowClick);
    strip.OnChosen.Subscribe(tab, &StoreTabMyCars::OnClickCarsButton);
    for (int i = 0; i < std::ssize(gauges); ++i) {
        // `i` is copied so that each button keeps its own position after the loop moves on.
        gauges[i]->Repair.OnClick.Subscribe(tab, [&tab, i] { tab.OnRepairClick(i); });
    }
    bodyButton.OnClick.Subscribe(tab, &StoreTabMyCars::OnRepairBodyClick);
    advert.OnClick.Subscribe(tab, &StoreTabMyCars::OnAdvertiseClick);
    return tab;
}

}  // namespace game
