/*
 * Puts the two ends of a delivery on the road: a pickup that makes a box on the load, and a post
 * that takes boxes off for coins. Trigger events tell the post whether the bike is inside, and its
 * update does the rest, one box at a time while the bike is slow enough.
 */
#include "minigames/delivery/delivery_road.h"

#include "art/props/markers.h"
#include "foundation/voices/driver_voices.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "minigames/delivery/box_manager.h"
#include "minigames/delivery/courier.h"
#include "road/contacts.h"

namespace game {

Nissan_EO_Box::Nissan_EO_Box() : LanePickup(ObstacleType::Box, art::BuildParcelPickup) {}

void Nissan_EO_Box::Reward() { Nissan_BoxManager::Instance().Make(); }

Nissan_EO_PostEnd::Nissan_EO_PostEnd()
    : EnvironmentObject(ObstacleType::BoxExit), endPosition_(GetNode().AddChild("EndPosition", {0, 0, kLength})) {
    const Vec3 zone = art::BuildDeliveryPost(GetNode().AddChild("Model"), kLength);
    AddStandingBox(GetNode(), zone, layer::kUnseen, {}, kLength / 2);
    art::AddBeacon(GetNode(), art::Beacon::Prize, 5.2f);
    Length = kLength;
}

void Nissan_EO_PostEnd::Activate(int lineNumber, float z, LineManager& lines) {
    // Clears what the last use left behind, since a post can be activated again.
    time_ = 0;
    tellDialogue_ = isChecking_ = false;
    EnvironmentObject::Activate(lineNumber, z, lines);
}

void Nissan_EO_PostEnd::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) isChecking_ = true;
}

void Nissan_EO_PostEnd::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) isChecking_ = false;
}

void Nissan_EO_PostEnd::Update() {
    const CarControler& bike = CarControler::Instance();
    Nissan_BoxManager& load = Nissan_BoxManager::Instance();
    if (isChecking_ && bike.Speed() <= kMostSpeed) {
        time_ += Time().Delta();
        if (time_ >= kSecondsPerBox) {
            // Starting again from zero hands over at most one box a frame, even after a long one.
            time_ = 0;
            // Coins and the pleased line depend on a box really leaving the load.
            if (load.ForcePop()) {
                CoreManager::Instance().AddCoin(kCoinsPerBox);
                if (!std::exchange(tellDialogue_, true)) {
                    DriverVoices::Instance().Play(DriverVoices::DriverDiloges::PassengerGreenPay);
                }
            }
        }
    }
    // Both lines share one flag, so a rider who handed over a single box is not sorry about the
    // rest. For a zone ending at 112, the line comes beyond 115.
    if (load.IsHaveBox() && bike.Z() > EndZ() + kPassedBeyondEnd && !tellDialogue_) {
        tellDialogue_ = true;
        DriverVoices::Instance().Play(DriverVoices::DriverDiloges::PassengerDontPay);
    }
}

}  // namespace game
