#pragma once

#include <vector>

#include "road/spawner/pool.h"

namespace game {

/// A simple spawner for a road that runs towards -z. A match does not use it.
class EOMaker : public Component {
public:
    struct Kind {
        Maker Source;
        float Distance;        ///< Kept behind the last object of the lane.
        float PlayerDistance;  ///< Ridden between two tries, half of which place an object.
        bool AtStart = false;  ///< One is placed half a second after the start, as of coins and pedestrians.
        float LastTryZ = 0;
    };

    explicit EOMaker(std::vector<Kind> kinds) : kinds_(std::move(kinds)) {}

    /// Takes down what may go, then gives each kind its try.
    void UpdatePlayerPosition(float playerZ);

    /// Hand the lane alarm on to the road.
    void INeedAlarmRoad(EnvironmentObject& ambulance) const;
    void DeactiveAlarmRoad() const;

private:
    void Start() override;

    void Place(const Kind& kind);

    std::vector<Kind> kinds_;
    std::vector<EnvironmentObject*> objects_;
    float playerZ_ = 0;
};

}  // namespace game
