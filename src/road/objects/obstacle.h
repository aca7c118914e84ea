#pragma once

#include "road/objects/environment_object.h"

namespace game {

/// A road object that the bike can hit. Its collider is on `layer::kObstacle` and carries `tag::kObstacle`.
class Obstacle : public EnvironmentObject {
public:
    Obstacle(ObstacleType type, ObstacleField field, Animator* animator = nullptr);

    /// Sends a cone or a bin flying.
    void Interact() override;

    Animator* MyAnimator;  ///< The model's; may be null.
};

/// Fills `node` with a `Cone`, `Trash`, `Barricade` or `Beton`. The first two give way; the others crash the bike.
Obstacle& BuildObstacle(Node& node, ObstacleType type);

}  // namespace game
