#pragma once

#include <optional>

#include "art/cars/car.h"
#include "road/objects/obstacle.h"

namespace game {

enum class ObstacleCarState { Normal, Acc, ChangingLine, Crash };

/// A car of the traffic, slower than the bike. It steers round what blocks its lane or waits behind it, and makes way
/// for a horn, an ambulance or a jumping bike. Near the bike it never pulls into the bike's lane.
class ObstacleCar : public Obstacle {
public:
    ObstacleCar(const art::Car& model, ObstacleCarType type);

    void Activate(int lineNumber, float z, LineManager& lines) override;
    /// Crashes it: it stands where it is until it is taken down.
    void Interact() override;

    /// Speeds up for a while, or changes lane when the way is blocked. Only some calls `fromCore`, which is the horn,
    /// are heeded.
    void HurryUp(bool fromCore);
    void ChangeLine(bool toLeft);

    /// Whether the way is clear in its own lane, or beside and ahead of it in the next. A kerb is not clear.
    bool CheckForward() const;
    bool CheckLeft() const { return SideIsClear(-1); }
    bool CheckRight() const { return SideIsClear(1); }
    bool CheckBackAmbulance() const;

    ObstacleCarState CurrentState() const;

    const ObstacleCarType MyType;
    float Speed = 0;
    bool Live = true;  ///< False after a crash.
    bool Waiting = false;

private:
    /// A value on its way to another.
    struct Glide {
        float From;
        float To;
        float Seconds;
        float Elapsed = 0;

        float Advance();
        bool IsOver() const { return Elapsed >= Seconds; }
    };

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    bool HoldsBack() const;
    bool SideIsClear(int side) const;
    /// Tries the right lane, then the left. False when neither is clear.
    bool Swerve();
    void StartingWait();
    void EndWaiting();
    void AdvanceGlides();

    art::Car model_;
    float hurrySpeed_ = 0;
    std::optional<Glide> speedingUp_;
    std::optional<Glide> slowingDown_;
    std::optional<Glide> changingLine_;
};

ObstacleCar& BuildObstacleCar(Node& node, ObstacleCarType type);

}  // namespace game
