/*
 * Puts a figure beside the lane and takes coins from the player once per placement. Activate hides
 * the coin, the first contact shows it through Interact, and the shown coin then turns away
 * further contacts until the next Activate.
 */
#include "road/people/beggar.h"

#include "art/people/figure.h"
#include "art/props/markers.h"
#include "art/props/pickups.h"
#include "foundation/data/main_manager.h"
#include "foundation/voices/driver_voices.h"
#include "progression/quests/quest_manager.h"
#include "road/contacts.h"

namespace game {

Beggar::Beggar()
    : EnvironmentObject(ObstacleType::Beggar),
      figure_(GetNode().AddChild("Figure")),
      coin_(figure_.AddChild("CoinBeggar", {0.15f, 1, 0.5f})) {
    art::BuildBeggar(figure_);
    art::BuildCoin(coin_);
    coin_.SetLocalScale(0.4f);
    art::AddBeacon(GetNode(), art::Beacon::Charity, 2);
    AddStandingBox(GetNode(), {1.8f, 1.8f, 2}, layer::kKeepClear);
}

void Beggar::Activate(int lineNumber, float z, LineManager& lines) {
    EnvironmentObject::Activate(lineNumber, z, lines);
    coin_.SetActive(false);
    // He stands at the lane's outer edge, so that the bike passes his bowl and not through him.
    const float side = GetNode().Position().x < 0 ? -1 : 1;
    // At x = -2 the side is -1: he shifts by -0.95 and turns to 145 degrees. At x = 2 he shifts by
    // 0.95 and turns to 215.
    figure_.SetLocalPosition({side * 0.95f, 0, 0});
    figure_.SetLocalEuler({0, 180 + side * 35, 0});
}

void Beggar::Interact() {
    coin_.SetActive(true);
    QuestManager::Instance().PayTheBegger();
    if (Random().Int(0, 2)) {
        AudioManager::Instance().Play(thanks_);
    } else {
        DriverVoices::Instance().Play(DriverDiloges::Geda);
    }
    MainManager::Instance().AddCoin(-NecessaryInfo::Instance().BeggarCoin);
}

void Beggar::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && !coin_.IsActive()) Interact();
}

}  // namespace game
