#pragma once

#include "foundation/vocabulary.h"
#include "road/ride_states.h"

namespace game {

class CarControler;
class EnvironmentObject;
class GhostBlink;

/// What the bike runs into and what comes of it: a lost helmet, or a crash that ends in the second chance 1.1 seconds
/// later. It belongs on the node of the bike's body collider.
class Collisions : public Component {
public:
    explicit Collisions(CarControler& bike);

    void Crash(CrashType type, EnvironmentObject* object);
    /// Just before the bike goes down, with what it hit or null.
    Event<EnvironmentObject*> OnCrashing;
    /// Takes what was hit off the road and puts the rider back. The next `EngineRuns` makes the bike a ghost.
    void ClearWreck();
    void EngineRuns();
    bool IsGhost() const;
    /// In the air only the jump collider is felt, and it crashes nothing.
    void SetFlying(bool flying);

    void ActiveHelmet();
    void DeactiveHelmet();
    /// Once a step.
    void WearHelmetOut();
    float HelmetTime() const { return helmetTime_; }

private:
    void OnTriggerEnter(Collider& other) override;

    void HitObstacle(EnvironmentObject& obstacle);
    Routine PlayOutCrash(CrashType type);
    void SwitchColliders() const;
    void ShakeCamera() const;

    CarControler& bike_;
    GhostBlink& ghost_;
    EnvironmentObject* myObjectCrashed_ = nullptr;
    bool repacheRefresh_ = false;
    bool flying_ = false;
    float helmetTime_ = 0;
};

}  // namespace game
