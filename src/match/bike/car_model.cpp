/*
 * Builds the visible machine and its rider under one node, then turns wheels, bars and body
 * animation as it is told. It keeps no speed or clock of its own: a caller hands over a distance
 * or a side, and the change shows at once.
 */
#include "match/bike/car_model.h"

#include "engine/animation/animator.h"
#include "foundation/data/main_manager.h"
#include "match/bike/ragdoll.h"

namespace game {
namespace {

constexpr float kSteeringDegrees = 10;

}  // namespace

// The machine must be built before the rider, who is seated on `Parts`; the order of the members
// in the class sees to that.
CarModel::CarModel(const CarItem& bike, int rider)
    : Parts(art::BuildBike(GetNode(), bike.MyType)), BodyAnimator(Parts.BodyAnimator), Ragdoll(MakeCharacter(rider)) {
    art::ShowHealth(Parts, bike.MyType, bike.CarHealthState());
}

Brenzo_Ragdoll& CarModel::MakeCharacter(int rider) {
    Node& character = GetNode().AddChild("Character");
    // A patrol bike is ridden in uniform, whoever the player's rider is.
    const art::Figure figure = MainManager::Instance().IsPoliceGame ? art::BuildPatrolRider(character)
                                                                    : art::BuildRidingRider(character, rider);
    return character.Add<Brenzo_Ragdoll>(figure, Parts);
}

void CarModel::Roll(float distance) const {
    Parts.FrontWheel.Rotate({Parts.WheelDegreesPerUnit * distance, 0, 0});
    SpinRearWheel(distance);
}

void CarModel::SpinRearWheel(float distance) const {
    Parts.RearWheel.Rotate({Parts.WheelDegreesPerUnit * distance, 0, 0});
}

// A side of -1 sets `ChangingLine` and `ChangeLineLeft`; 0 clears all three flags.
void CarModel::Steer(int side) const {
    Parts.Steering.SetLocalEuler({0, kSteeringDegrees * static_cast<float>(side), 0});
    BodyAnimator.SetBool("ChangingLine", side != 0);
    BodyAnimator.SetBool("ChangeLineLeft", side < 0);
    BodyAnimator.SetBool("ChangeLineRight", side > 0);
}

}  // namespace game
