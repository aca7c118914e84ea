#include "road/objects/jump_road.h"

#include "art/props/hazards.h"
#include "road/contacts.h"
#include "road/environment_admin.h"
#include "road/pickups/lane_pickup.h"
#include "road/road_vehicle.h"
#include "road/street_tuning.h"

namespace game {
namespace {

constexpr float kPadLength = 6;
/// The bike touches a thing about this far before its node is there.
constexpr float kBikeNose = 1;
constexpr float kRoadWorksZ = 10;
/// Shares of the flight.
constexpr float kCoinPlaces[] = {0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f};

float FlightLength() {
    return StreetTuning::Get().JumpSpeed * RoadVehicle::kJumpSpeedRatio * RoadVehicle::kJumpSeconds;
}

}  // namespace

JumpRoad::JumpRoad()
    : Obstacle(ObstacleType::JumpRoad, ObstacleField::NonStopple), coinParent_(GetNode().AddChild("Coins")) {
    Length = DistanceDeactiveFromBack = FlightLength();
    const Vec3 ramp = art::BuildRamp(GetNode().AddChild("Model"));
    AddArrows();

    Node& works = GetNode().AddChild("Baricade", {0, 0, kRoadWorksZ});
    AddStandingBox(works, art::BuildRampBarricade(works), layer::kObstacle, tag::kJumpRoadBaricade);
    AddStandingBox(GetNode().AddChild("Landing"), {ramp.x, 1, Length}, layer::kKeepClear, {}, Length / 2);
    AddStandingBox(GetNode(), ramp, layer::kObstacle, tag::kObstacle, ramp.z / 2);
}

void JumpRoad::AddArrows() {
    Node& pad = GetNode().AddChild("JumpRoadArrows", {0, 0, -kPadLength});
    AddStandingBox(pad, {art::BuildArrowPad(pad, kPadLength).x, 1, kPadLength}, layer::kKeepClear, {}, kPadLength / 2);
    pad.Add<BikeTrigger>([this] { BeginRunUp(); });
}

void JumpRoad::Activate(int lineNumber, float z, LineManager& lines) {
    canRunUp_ = canJump_ = true;
    Obstacle::Activate(lineNumber, z, lines);
    HangCoins();
}

void JumpRoad::HangCoins() {
    const Maker* coins = EnvironmentAdmin::Instance().MakerOf(SpawnKind::Coin);
    for (const float share : kCoinPlaces) {
        auto* coin = coins ? dynamic_cast<Coin*>(coins->MyPool.GetFreeRandom()) : nullptr;
        const Vec3 place(0, 4 * RoadVehicle::kJumpHeight * share * (1 - share), share * Length - kBikeNose);
        if (coin) coin->JumpCoinActive(coinParent_, place, CurrentLineNumber, *MyLineManager);
    }
}

void JumpRoad::Deactive() {
    for (Coin* coin : coinParent_.FindAll<Coin>()) coin->Deactive();
    Obstacle::Deactive();
}

void JumpRoad::BeginRunUp() {
    // Only the jump ends a run-up, so a bike that grazes the arrows on its way out of the lane must not begin one.
    if (!canRunUp_ || !canJump_ || MyLineManager->CurrentLine != CurrentLineNumber) return;
    canRunUp_ = false;
    // It counts from behind the bike, or one that crept onto the arrows would never gather speed.
    const float start = Z() - kPadLength - 2 * kBikeNose;
    PlayerBike().EnterToJumpPos(StreetTuning::Get().JumpSpeed, start, kPadLength);
}

void JumpRoad::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && std::exchange(canJump_, false)) PlayerBike().Jump();
}

}  // namespace game
