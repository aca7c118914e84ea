/*
 * Puts the parked car back each time the alley tile is laid, and decides once, as the bike passes
 * the check point, whether it drives out.
 */
#include "road/tiles/alley_chunk.h"

#include "art/city/street.h"
#include "engine/animation/animator.h"
#include "road/contacts.h"
#include "road/road_vehicle.h"

namespace game {

void ParkingCar::ActiveEmergency() {
    GetNode().SetActive(true);
    MyAnimator->SetEnabled(true);
    MyAnimator->Rewind();
}

void ParkingCar::Interact() { MyAnimator->SetEnabled(false); }

AlleyChunk::AlleyChunk(ParkingCar& car, Collider& carCollider, float checkPointZ)
    : Chunk(ChunkType::Alley), MyParkingCar(car), carCollider_(carCollider), checkPointZ_(checkPointZ) {}

void AlleyChunk::Renew() {
    SetState(ParkingCarState::InGarage);
    MyParkingCar.ActiveEmergency();
}

void AlleyChunk::Update() {
    // Leaving InGarage closes this test until the next Renew, so the draw below happens once per
    // laying. With a tile laid at 100 and a check point at 20, it comes when the bike is beyond
    // 120. Out is set even if the car stays put.
    if (state_ != ParkingCarState::InGarage || PlayerBike().Z() <= StartZ() + checkPointZ_) return;
    SetState(ParkingCarState::Out);
    if (Random().Value() <= 0.5f) MyParkingCar.MyAnimator->SetTrigger("Go");
}

void AlleyChunk::SetState(ParkingCarState state) {
    state_ = state;
    carCollider_.SetEnabled(state != ParkingCarState::Crashed);
}

AlleyChunk& BuildAlleyChunk(Node& node, int variant) {
    const art::AlleyTile model = art::BuildAlleyTile(node, variant);
    Collider& collider = AddStandingBox(model.ParkedCar, model.CarSize, layer::kObstacle, tag::kObstacle);
    return node.Add<AlleyChunk>(model.ParkedCar.Add<ParkingCar>(model.ParkingAnimator), collider, model.CheckPointZ);
}

}  // namespace game
