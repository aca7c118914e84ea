/*
 * Sends a car back and forth over one crossing street as an endless stream: past the far end it
 * reappears at the near one. It stops for whatever its forward ray meets, the closed gate
 * included, and for good once a car of its tile has hit the bike, until the tile is laid again.
 */
#include "road/traffic/cross_road_car.h"

#include "road/contacts.h"
#include "road/road_vehicle.h"
#include "road/tiles/crossroad_chunk.h"

namespace game {
namespace {

constexpr Vec3 kSize{1.7f, 1.4f, 4};
constexpr float kDistanceDetect = 2.5f;
constexpr engine::LayerMask kSees = engine::MaskOf(layer::kCrossGate) | engine::MaskOf(layer::kCrossing) |
                                    engine::MaskOf(layer::kObstacle) | engine::MaskOf(layer::kPlayer);

float DrawSpeed() { return static_cast<float>(Random().Int(6, 15)); }

}  // namespace

CrossRoadCar::CrossRoadCar(CrossroadChunk& tile, float reach)
    : tile_(tile),
      collider_(AddStandingBox(GetNode(), kSize, layer::kCrossing)),
      start_(GetNode().LocalPosition()),
      reach_(reach - kSize.z) {}

void CrossRoadCar::Renew(Node& model) {
    Speed = 0;
    catchSpeed_ = DrawSpeed();
    collider_.SetEnabled(true);
    GetNode().SetLocalPosition(start_);
    GetNode().SetActive(true);
    model.SetParent(GetNode(), Node::Keep::LocalPose);
    model.SetActive(true);
}

bool CrossRoadCar::CheckForward() const {
    const Node& node = GetNode();
    // The ray starts at 1.9, just inside the nose at 2, so it sees 2.4 beyond the car.
    return !engine::Raycast({node.ToWorld({0, 0.6f, kSize.z / 2 - 0.1f}), node.Forward()}, kDistanceDetect, kSees);
}

void CrossRoadCar::Update() {
    Node& node = GetNode();
    const float heading = start_.x < 0 ? 1 : -1;
    node.Translate({heading * Speed * Time().Delta(), 0, 0});
    // With `reach_` at 36, a car heading +x that passes 36 returns to -36.
    if (heading * node.Position().x > reach_) node.SetX(-heading * reach_);

    const bool goes = tile_.Living && CheckForward();
    // Draws once per stop, so the car sets off again at a new speed.
    if (!goes && Speed > 0) catchSpeed_ = DrawSpeed();
    Speed = goes ? catchSpeed_ : 0;
}

void CrossRoadCar::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    tile_.Living = false;
    // Keeps this car from striking the bike a second time.
    collider_.SetEnabled(false);
    PlayerBike().Crash(CrashType::Forward, nullptr);
}

}  // namespace game
