#include "road/objects/obstacle.h"

#include "art/props/hazards.h"
#include "engine/animation/animator.h"
#include "road/contacts.h"
#include "road/road_vehicle.h"

namespace game {
namespace {

bool GivesWay(ObstacleType type) {
    return type == ObstacleType::None || type == ObstacleType::Cone || type == ObstacleType::Trash;
}

}  // namespace

Obstacle::Obstacle(ObstacleType type, ObstacleField field, Animator* animator)
    : EnvironmentObject(type, field), MyAnimator(animator) {}

void Obstacle::Interact() {
    if (GivesWay(Type) && MyAnimator) MyAnimator->SetBool("CrashF", true);
    if (Type == ObstacleType::Cone) PlayerBike().PlayConeSound();
}

Obstacle& BuildObstacle(Node& node, ObstacleType type) {
    const art::Hazard model = art::BuildHazard(node.AddChild("Model"), type);
    // A rider in its lane must meet even a slim cone, and traffic must see even a low block.
    AddStandingBox(node, glm::max(model.Size, Vec3(0.8f, 1, 0.5f)), layer::kObstacle, tag::kObstacle);
    return node.Add<Obstacle>(type, GivesWay(type) ? ObstacleField::NonStopple : ObstacleField::Stopple, &model.Motion);
}

}  // namespace game
