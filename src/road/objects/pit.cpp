/*
 * Builds a hazard model with a warning beacon and a collider as wide and long as the model, and
 * tells the running match when the player's bike enters that collider.
 */
#include "road/objects/pit.h"

#include "art/props/hazards.h"
#include "art/props/markers.h"
#include "road/contacts.h"
#include "road/road_match.h"

namespace game {

Pit::Pit() : Obstacle(ObstacleType::Pit, ObstacleField::NonStopple) {
    const Vec3 size = art::BuildHazard(GetNode().AddChild("Model"), Type).Size;
    art::AddBeacon(GetNode(), art::Beacon::Danger, 0.9f);
    // High enough for traffic to see and steer round.
    AddStandingBox(GetNode(), {size.x, 1, size.z}, layer::kObstacle, tag::kObstacle);
}

void Pit::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) CurrentMatch().CarOnPit();
}

}  // namespace game
