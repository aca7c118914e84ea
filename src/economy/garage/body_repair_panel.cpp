/*
 * Counts down the repair of one bike's body and ends it when the time is up or the button is
 * pressed. ShowFor keeps a copy of the bike, and Update finds its position among the player's
 * bikes by name at each step. Both endings go through OnEndBodyRepairing, which leaves the work to
 * RepairBodySystem.
 */
#include "economy/garage/body_repair_panel.h"

#include "economy/garage/repair_body_system.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"

namespace game {

void BodyRepairPanel::ShowFor(const CarItem& bike) {
    bike_ = bike;
    GetNode().SetActive(bike.CurrentAvailblity() == CarAvailblity::Repairing);
}

void BodyRepairPanel::OnEndBodyRepairing() {
    // A copy, since the owner may show another bike meanwhile.
    RepairBodySystem::Instance().FinishNow(CarItem(bike_));
}

void BodyRepairPanel::Update() {
    const PlayerInformation& player = PlayerInformation::Instance();
    const int index = player.NumberOfThisCar(bike_.Name);
    // A negative index means that the player does not own the bike, and it must not reach
    // TimeToBodyRepair. The panel hides itself here, also once the repair has ended elsewhere;
    // ShowFor brings it back.
    if (index < 0 || bike_.CurrentAvailblity() != CarAvailblity::Repairing) return GetNode().SetActive(false);

    const int secondsLeft = player.TimeToBodyRepair(index);
    clock_.ShowTime(secondsLeft);
    if (secondsLeft == 0) {
        OnEndBodyRepairing();
    } else {
        RepairBodySystem::Instance().Check();
    }
}

BodyRepairPanel& BuildBodyRepairPanel(Node& parent, const Place& place) {
    Node& panel = theme::AddPanel(parent, "BodyRepair", place);
    panel.SetActive(false);
    engine::AddEntrance(panel, {.Pops = &panel});

    // Has the fixed size 336 by 372, so a larger place only widens the margin. From the top, the
    // clock ends at 142 + 76 = 218 and the price begins at 372 - 92 - 48 = 232.
    Node& column = AddRect(panel, "Column", At({0, 0}, BodyRepairPanel::kSize - Vec2(36, 28)));
    Node& shop = theme::AddWell(column, "Shop", TopBand(128));
    engine::AddBob(AddPicture(shop, "Picture", Inside(anchor::kRight, {10, -2}, {112, 112}), "garage/body").GetNode(),
                   {0, 5, 0}, 0.7f);
    theme::AddText(shop, "Words", Fill(12, 8, 130, 8), Text("repair.body.busy"), theme::Sized(theme::kParagraph, 26));
    BankClock::Clock& clock = AddFlipClock(column, "Clock", Inside(anchor::kTop, {0, 142}, {300, 76}));

    // Read once, when the panel is built; a later change of the price would not show.
    const std::string price = MathHelper::GetStringWithComma(NecessaryInfo::Instance().EndRepairTimePrice);
    theme::AddPrice(column, "Price", Inside(anchor::kBottom, {0, 92}, {190, 48}), price);
    auto& finish = theme::AddButton(column, "FinishBodyRepair", BottomBand(78, 4), Text("repair.body.finish"),
                                    "fast-forward", theme::Role::Second);

    auto& countDown = panel.Add<BodyRepairPanel>(clock);
    finish.OnClick.Subscribe(countDown, &BodyRepairPanel::OnEndBodyRepairing);
    return countDown;
}

}  // namespace game
