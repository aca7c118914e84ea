/*
 * Shows the condition of the bike in the current match and leads to its repair. A gauge's button
 * goes through Repair to the repair page, while the body's button loads the store. The repair
 * page's OnRefresh and the egg kits both come back through Repaired, which redraws the page and
 * then tells its own listeners.
 */
#include "economy/garage/game_play_repair_page.h"

#include "economy/garage/egg_repair_button.h"
#include "economy/garage/part_gauge.h"
#include "economy/garage/repair_page.h"
#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

// One past the last index of kWearParts, so that Repair can take a part or the body as a single
// number.
constexpr int kBody = kWearParts.size();

// Looked up at each use, so the page follows the match's bike and keeps no reference to an earlier
// one.
const CarItem& Bike() { return MainManager::Instance().CurrentMacth.Car; }

}  // namespace

GamePlayRepairPage::GamePlayRepairPage(const Parts& parts, RepairPageUI& repairPage)
    : parts_(parts), repairPage_(repairPage) {
    // The number is captured by value, so each button keeps its own.
    for (int n = 0; n < kBody; ++n) parts.Gauges[n]->Repair.OnClick.Subscribe(*this, [this, n] { Repair(n); });
    parts.BodyButton.OnClick.Subscribe(*this, [this] { Repair(kBody); });
    repairPage.OnRefresh.Subscribe(*this, &GamePlayRepairPage::Repaired);
    AddEggRepairButtons(
        parts.Gauges, [] { return PlayerInformation::Instance().NumberOfThisCar(Bike().Name); },
        [this] { Repaired(); });
}

void GamePlayRepairPage::Show(bool show) {
    parts_.Motion.SetBool("Show", show);
    // The page does not poll the bike, which may have worn since the last look, so opening it must
    // read the values again.
    if (show) Enable();
}

void GamePlayRepairPage::Enable() {
    const DataBase& data = DataBase::Instance();
    const DataBase::Repairman& man = data.MyRepairMans.at(data.CurrentRepairMan());
    parts_.RepairManAvatar.SetPicture(man.Avatar);
    parts_.RepairManName.SetText(man.Name);

    for (int n = 0; n < kBody; ++n) parts_.Gauges[n]->Show(Bike().PartValue(kWearParts[n]));
    // Only a health of exactly 100 turns the button off; at 99.5 it can still be pressed.
    parts_.BodyButton.Interactable = Bike().Health() != 100;
    parts_.HealthBodyText.SetText(Text("repair.body.state", Text("repair.body." + NameOf(Bike().CarHealthState()))));
}

// For kBody the second test fails, so no part's page opens while the store is being loaded. A
// number outside the range only redraws.
void GamePlayRepairPage::Repair(int n) {
    if (n == kBody) SceneLoader::Instance().Load(Scenes::Store);
    if (n >= 0 && n < kBody) repairPage_.Active(kWearParts[n], Bike());
    Enable();
}

void GamePlayRepairPage::Repaired() {
    // Redrawn before the event, so listeners find the page already up to date.
    Enable();
    OnRepaired.Raise();
}

GamePlayRepairPage& BuildGamePlayRepairPage(Node& canvas, const Place& place) {
    Node& panel = theme::AddPanel(canvas, "Condition", place);
    Node& head = theme::AddWell(panel, "Head", TopBand(88, 12, 12));
    Image& avatar = theme::AddPortrait(head, "Repairman", Inside(anchor::kRight, {6, 0}, {76, 76}), {});
    Node& words = AddRect(head, "Words", Fill(80, 6, 92, 6));
    Label& name = theme::AddText(words, "Name", TopBand(42), {}, theme::Right(theme::Sized(theme::kBody, 26)));
    Label& health = theme::AddText(words, "Health", BottomBand(34), {}, theme::Right(theme::kCaption));
    auto& body = theme::AddRoundButton(head, "RepairBody", Inside(anchor::kLeft, {4, 0}, {72, 72}), "spray");

    std::array<PartGauge*, 4> gauges{};
    for (int n = 0; n < kBody; ++n) {
        // The rows begin at 106, 185, 264 and 343. Each is 76 high, which leaves 3 between them,
        // and the first starts 6 below the head, which ends at 100.
        gauges[n] = &AddPartGauge(panel, TopBand(76, 106 + 79 * static_cast<float>(n), 16), kWearParts[n]);
    }
    Animator& motion = engine::AddShowMotion(panel, {.Pops = &panel});
    // The repair page is built under the canvas and not under this panel, so it is no part of what
    // the panel's motion shows and hides.
    return panel.Add<GamePlayRepairPage>(GamePlayRepairPage::Parts{motion, avatar, name, gauges, health, body},
                                         BuildRepairPage(canvas));
}

}  // namespace game
