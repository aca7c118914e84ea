/*
 * Compares the bike's lane and z with the pickup's in each `Update`, and hands out the reward on a
 * match. `Activate` makes it usable on the street, `RefreshActive` in the metro and
 * `JumpCoinActive` on a ramp, whose node it then hangs from until `LeaveRamp` brings it home.
 */
#include "road/pickups/lane_pickup.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "road/environment_admin.h"
#include "road/pickups/coin_audio.h"
#include "road/road_match.h"
#include "road/road_vehicle.h"
#include "road/street_tuning.h"

namespace game {
namespace {

/// Where the bike must be, counted from the pickup.
struct Reach {
    float From;
    float To;
};
// Both ends are excluded: a pickup at z 100 is taken on the road between 97 and 102, and on a ramp
// between 100 and 101.
constexpr Reach kOnRoad{-3, 2};
constexpr Reach kOnArc{0, 1};

}  // namespace

// The parent at construction is the home that `LeaveRamp` returns to, so the node must already
// have one.
LanePickup::LanePickup(ObstacleType type, ModelBuilder build)
    : EnvironmentObject(type), model_(build(GetNode(), [this] { Deactive(); })), stock_(*GetNode().Parent()) {}

void LanePickup::Activate(int lineNumber, float z, LineManager& lines) {
    LeaveRamp();
    canUse_ = true;
    isOtherSideCoin_ = false;
    GetNode().SetY(0);
    EnvironmentObject::Activate(lineNumber, z, lines);
}

void LanePickup::RefreshActive() {
    canUse_ = isOtherSideCoin_ = true;
    EnvironmentObject::RefreshActive();
}

void LanePickup::JumpCoinActive(Node& parent, Vec3 localPosition, int lineNumber, LineManager& lines) {
    // This must come first, since it clears `jumpCoin_` and sets the height to 0.
    Activate(lineNumber, parent.Position().z, lines);
    jumpCoin_ = true;
    GetNode().SetParent(parent);
    GetNode().SetLocalPosition(localPosition);
}

void LanePickup::LeaveRamp() {
    if (std::exchange(jumpCoin_, false)) GetNode().SetParent(stock_);
}

void LanePickup::Interact() {
    canUse_ = false;
    LeaveRamp();
    EnvironmentAdmin::Instance().Unlist(*this);
    Reward();
}

void LanePickup::Deactive() {
    EnvironmentObject::Deactive();
    LeaveRamp();
}

void LanePickup::Update() {
    // Street pickups ignore a bike in the metro, and metro pickups one on the street.
    if (!canUse_ || isOtherSideCoin_ != CurrentMatch().IsInOtherSide) return;
    const RoadVehicle& bike = PlayerBike();
    const Reach reach = jumpCoin_ ? kOnArc : kOnRoad;
    const float beyond = bike.Z() - Z();
    if (!jumpCoin_ && beyond > kOnRoad.To) {
        canUse_ = false;
        return Passed();
    }
    if (CurrentLineNumber != MyLineManager->CurrentLine || beyond <= reach.From || beyond >= reach.To) return;

    // Read before `Interact`, which clears `jumpCoin_` through `LeaveRamp`.
    const bool inFlight = jumpCoin_ && bike.CurrentCarState() == CarState::Jump;
    CoinAudio::Instance().PlayCoinSound();
    Interact();
    if (inFlight) {
        Deactive();
    } else {
        model_.Motion.SetTrigger("Take");
    }
}

void Coin::Reward() { CurrentMatch().AddCoin(StreetTuning::Get().CoinValue); }

void EO_Helmet::Activate(int lineNumber, float z, LineManager& lines) {
    model_.Renderer.Paint = Random().Pick(art::kHelmetColors);
    LanePickup::Activate(lineNumber, z, lines);
}

void EO_Helmet::Reward() { PlayerBike().ActiveHelmet(); }

}  // namespace game
