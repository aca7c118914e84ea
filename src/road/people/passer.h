#pragma once

#include "road/objects/obstacle.h"

namespace game {

class Npc;

/// A pedestrian, who crosses the road lane by lane and now and then pauses or turns back. A bike that comes close
/// scares them off to the side; one that hits them crashes. The figure is borrowed from `NpcManager` at each placement.
class Passer : public Obstacle {
public:
    explicit Passer(PassengerType type);

    void Activate(int lineNumber, float z, LineManager& lines) override;
    void Deactive() override;

    /// Each walks one lane to the right or the left, and turns back at the edge of the road.
    void GoNextLine();
    void GoPreviusLine();
    /// One lane towards that one.
    void GoToLine(int lineNumber);
    /// Runs away from the bike, and stays there.
    void Danger();
    /// Calms down and soon walks on.
    void ActiveColider();

    float X() const { return walker_.Position().x; }

    PassengerType MyType;  ///< That of its figure, from the first placement on.

private:
    void Update() override;

    void WalkToLine(int lineNumber);
    void WalkTo(float x, bool rightwards);
    void Arrive();

    Node& walker_;
    Collider& scareZone_;
    Npc* npc_ = nullptr;
    int currentLine_ = 0;
    int targetLine_ = 0;
    float startX_ = 0;
    float targetX_ = 0;
    float time_ = 0;
    bool walking_ = false;
    bool rightwards_ = true;
    bool scared_ = false;
};

/// One for each kind of person whom the player's level allows.
std::vector<ObjectTemplate> PasserTemplates();

}  // namespace game
