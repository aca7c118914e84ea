// How things on the road know each other: the layer and the tag of a collider's node.
#pragma once

#include <functional>
#include <string_view>

#include "engine/physics/physics.h"
#include "foundation/vocabulary.h"

namespace game {

namespace layer {
inline constexpr int kUnseen = 0;      ///< What only the bike meets, and traffic drives through.
inline constexpr int kObstacle = 8;    ///< What the bike can hit: hazards, traffic, pedestrians.
inline constexpr int kPlayer = 9;      ///< The bike's colliders, which must be ones that `Senses`.
inline constexpr int kKeepClear = 10;  ///< What else traffic keeps off: a passenger's zone, a ramp, an ambulance.
inline constexpr int kCrossing = 11;   ///< The cars of a cross street,
inline constexpr int kCrossGate = 12;  ///< and what holds them at their red light.
inline constexpr int kGround = 13;
inline constexpr int kLoose = 14;  ///< A thrown rider, a lost helmet, a fallen box.

/// What a traffic car looks out for.
inline constexpr engine::LayerMask kSeenByTraffic =
    engine::MaskOf(kObstacle) | engine::MaskOf(kPlayer) | engine::MaskOf(kKeepClear) | engine::MaskOf(kCrossing);
}  // namespace layer

/// For all but the bike, `FindInParents<EnvironmentObject>` on the tagged node gives the thing itself.
namespace tag {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kObstacle = "Obstacle";
inline constexpr std::string_view kJumpRoadBaricade = "JumpRoadBaricade";
inline constexpr std::string_view kPolice = "Police";
inline constexpr std::string_view kAmbulance = "Ambulance";
}  // namespace tag

inline bool IsPlayer(const Collider& collider) { return collider.GetNode().Tag == tag::kPlayer; }

/// Gives `node` its layer, its tag and a box that stands on it, centred at `middleZ`.
Collider& AddStandingBox(Node& node, Vec3 size, int layer, std::string_view tag = {}, float middleZ = 0);

/// Reports each time the bike begins to touch the collider of its node.
class BikeTrigger : public Component {
public:
    explicit BikeTrigger(std::function<void()> onTouched) : onTouched_(std::move(onTouched)) {}

private:
    void OnTriggerEnter(Collider& other) override;

    std::function<void()> onTouched_;
};

}  // namespace game
