#pragma once

#include <vector>

#include "foundation/data/road_kinds.h"
#include "road/tiles/chunk.h"

namespace game {

namespace art {
struct CrossroadTile;
}
class CrossRoadCar;

/// A crossroad with its traffic light. While the bike's light is red, the cross street's cars drive and the traffic
/// of the road waits. Every `Section` of the type `CrossRoad` lies on one of these.
class CrossroadChunk : public Chunk {
public:
    explicit CrossroadChunk(const art::CrossroadTile& model);

    TrafficLightState MyCurrentTrafficLightState() const { return light_; }
    /// Begins that phase of the light.
    void SetLight(TrafficLightState light);
    void DeactiveCars() override;

    /// The stop line: a collider across the road, shown only while the light is red.
    Node& SouthColider;
    /// A corner of the pavement, facing the rider.
    Node& HolidaySpot;
    bool Living = true;         ///< False once a crossing car has hit the bike.
    bool JarimeShodam = false;  ///< Running this light has been fined.

private:
    void Renew() override;
    void Update() override;

    void AddCrossingCars(const art::CrossroadTile& model);
    void NoticeWaitingBike();
    void FineRunningBike();

    Animator& lights_;
    Node& westEastCollider_;
    std::vector<CrossRoadCar*> cars_;
    std::vector<Node*> models_;  ///< The cars take turns with these.
    std::size_t order_ = 0;
    TrafficLightState light_ = TrafficLightState::Green;
    float timer_ = 0;
    bool questPassed_ = false;
};

CrossroadChunk& BuildCrossroadChunk(Node& node, int variant);

}  // namespace game
