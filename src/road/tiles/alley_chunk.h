#pragma once

#include "road/objects/obstacle.h"
#include "road/tiles/chunk.h"

namespace game {

/// The car that stands in an alley's mouth.
class ParkingCar : public Obstacle {
public:
    explicit ParkingCar(Animator& animator) : Obstacle(ObstacleType::Car, ObstacleField::Stopple, &animator) {}

    /// Shows it, back in the alley.
    void ActiveEmergency();
    /// Stops it dead.
    void Interact() override;
};

enum class ParkingCarState { InGarage, Out, Crashed };

/// A stretch with an alley. As the bike comes near, every other time the parked car backs out into the outer lane.
class AlleyChunk : public Chunk {
public:
    /// `checkPointZ` counts from the tile's start.
    AlleyChunk(ParkingCar& car, Collider& carCollider, float checkPointZ);

    ParkingCarState CurrentParkingCarState() const { return state_; }
    /// Nothing can hit the car any more.
    void ParkingCarCrashed() { SetState(ParkingCarState::Crashed); }

    ParkingCar& MyParkingCar;

private:
    void Renew() override;
    void Update() override;

    void SetState(ParkingCarState state);

    Collider& carCollider_;
    float checkPointZ_;
    ParkingCarState state_ = ParkingCarState::InGarage;
};

AlleyChunk& BuildAlleyChunk(Node& node, int variant);

}  // namespace game
