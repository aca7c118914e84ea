/*
 * Assembles the bike's node tree in the member initialisers. The jump moves only `BodyParent`, so
 * the model, the arrows and the air collider rise with it, while the root and its ground collider
 * stay on the road.
 */
#include "match/bike/bike_rig.h"

#include "match/bike/car_controler.h"
#include "road/contacts.h"

namespace game {
namespace {

// The whole rig is shrunk by this, so the jump's height is divided by it first and comes out as
// `kJumpHeight` in the world.
constexpr float kScale = 0.9f;

Collider& AddPlayerCollider(Node& node, const art::Bike& bike) {
    node.Layer = layer::kPlayer;
    node.Tag = tag::kPlayer;
    auto& collider = node.Add<Collider>(bike.ColliderSize, bike.ColliderOffset);
    collider.Senses = true;
    return collider;
}

}  // namespace

// Members are built in the order of their declaration: `BodyParent` must come before what hangs on
// it, and `Model` before the fittings that take its `Parts`.
BikeRig::BikeRig(const CarItem& bike, int rider, const LineManager& lines, std::function<void()> onLanded)
    : BodyParent(GetNode().AddChild("BodyParent")),
      JumpAnimator(art::AddJumpArc(BodyParent, CarControler::kJumpSeconds, CarControler::kJumpHeight / kScale,
                                   std::move(onLanded))),
      Model(BodyParent.AddChild("Model").Add<CarModel>(bike, rider)),
      Audio(GetNode().AddChild("Audio").Add<CarAudioSystem>(bike.Driving.MyCarAudioType)),
      Exhaust(Model.Parts.Exhaust.Add<ExhaustScript>()),
      BackLights(GetNode().Add<BackLight>(Model.Parts.RightLamp, Model.Parts.LeftLamp)),
      CurrentBox(Model.Parts.BoxMount.AddChild("Parcel").Add<Motor_Box>()),
      AirTrail(GetNode().Add<AirTrailSystem>(Model.Parts)),
      Arrows(BodyParent.AddChild("Arrows").Add<ArrowSystem>(lines)),
      MyCollider(AddPlayerCollider(GetNode(), Model.Parts)),
      JumpCollider(AddPlayerCollider(BodyParent.AddChild("JumpCollider"), Model.Parts)) {
    JumpCollider.SetEnabled(false);
    GetNode().SetLocalScale(kScale);
}

}  // namespace game
