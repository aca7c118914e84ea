/*
 * Builds a ride that never ends from a fixed number of nodes. The rider moves steadily forward,
 * and the tiles, cars and coins that fall behind hop ahead of it by the lap given to their row.
 * BuildStreetScene makes the rider first, because each Cruise keeps a reference to it and reads
 * its z on every update, so the rider's node must outlive them.
 */
#include "devtools/street_scene.h"

#include "art/cars/car.h"
#include "art/city/sky.h"
#include "art/city/street.h"
#include "art/people/riding.h"
#include "art/props/pickups.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "foundation/data/bike_kinds.h"
#include "foundation/data/enum_names.h"

namespace game {
namespace {

constexpr float kSpeed = 25;  ///< A tile in two seconds.
constexpr int kBikeLane = 2;

/// Moves its node along the road, and `lap` further whenever it is more than `slack` behind the rider.
class Cruise : public Component {
public:
    // To keep a row's spacing across the hop, `lap` must be the number of its nodes times their
    // distance. A negative `slack` moves a node before the rider gets to it.
    Cruise(const Node& rider, float speed, float lap, float slack = art::kTileLength + 10)
        : rider_(rider), speed_(speed), lap_(lap), slack_(slack) {}

private:
    void Update() override {
        const bool behind = GetNode().Position().z < rider_.Position().z - slack_;
        GetNode().Translate({0, 0, speed_ * Time().Delta() + (behind ? lap_ : 0)});
    }

    const Node& rider_;
    float speed_;
    float lap_;
    float slack_;
};

Node& AddRider(Node& scene) {
    Node& rider = scene.AddChild("Rider", {art::LaneX(kBikeLane), 0, 6});
    // Measured against itself the rider is never behind, and its lap is 0, so this only drives it
    // forward.
    rider.Add<Cruise>(rider, kSpeed, 0);
    const art::Bike bike = art::BuildBike(rider.AddChild("Bike"), CarType::Honda);
    art::SeatRider(art::BuildRider(rider.AddChild("Figure"), 0), bike);
    bike.BodyAnimator.SetInteger("State", 2);
    bike.BodyAnimator.SetFloat("Speed", kSpeed);

    Node& tripod = rider.AddChild("Camera", {0, 2.9f, -5.5f});
    tripod.SetLocalEuler({8, 0, 0});
    art::DressScene(scene, tripod.Add<Camera>());
    return rider;
}

void AddTiles(Node& scene, const Node& rider) {
    constexpr int kCount = art::kStreetTileCount + art::kAlleyTileCount + art::kCrossroadTileCount;
    // `plain` counts the street tiles alone, so the crossings and alleys skip none of them: i = 4
    // builds street tile 3, and i = 8 builds street tile 6.
    for (int i = 0, plain = 0; i < kCount; ++i) {
        Node& tile = scene.AddChild("Tile", {0, 0, i * art::kTileLength});
        tile.Add<Cruise>(rider, 0, kCount * art::kTileLength);
        switch (i % 8) {
            case 3: art::BuildCrossroadTile(tile, i / 8).Lights.SetInteger("State", 1); break;
            case 7: art::BuildAlleyTile(tile, i / 8); break;
            default: art::BuildStreetTile(tile, plain++);
        }
    }
}

void AddTraffic(Node& scene, const Node& rider) {
    constexpr std::array kLanes{3, 1, 0};
    constexpr int kCars = 10;
    constexpr float kGap = 24;
    for (int i = 0; i < kCars; ++i) {
        // The ten cars repeat every 240 units, which is also their lap. The bike's own lane is not
        // in kLanes, so no car is placed in the rider's path.
        Node& node = scene.AddChild("Car", {art::LaneX(kLanes[i % kLanes.size()]), 0, 14 + i * kGap});
        const auto type = ObstacleCarType((i + 1) % kEnumCount<ObstacleCarType>);
        const art::Car car = art::BuildCar(node, type);
        art::Repaint(car, type, i / 2 * 2);
        car.BodyAnimator.SetInteger("State", 2);
        node.Add<Cruise>(rider, 14, kCars * kGap);
    }
    for (int i = 0; i < 8; ++i) {
        Node& coin = scene.AddChild("Coin", {art::LaneX(kBikeLane), 0, 40 + i * 5});
        art::BuildCoin(coin);
        // With a slack of -2 the coin at 40 jumps to 290 as soon as the rider is past 38, just
        // before they would meet.
        coin.Add<Cruise>(rider, 0, 250, -2);
    }
}

}  // namespace

void BuildStreetScene(Node& scene) {
    const Node& rider = AddRider(scene);
    AddTiles(scene, rider);
    AddTraffic(scene, rider);
}

}  // namespace game
