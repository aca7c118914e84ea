#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// Turns a ride into a guided lesson. Its node is shown for as long as the lesson runs.
class TutorialClass : public Component, public Singleton<TutorialClass> {
public:
    /// Starts the lesson; it ends only with the scene.
    void Active();
    static bool IsRunning() { return Find() && Find()->GetNode().IsActive(); }
    /// The lesson's passenger has asked to get off, on the left.
    void ExitPlanActived();
};

}  // namespace game
