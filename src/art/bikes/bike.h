// The eleven motorbikes and what hangs on them. A bike stands on y = 0, centred on its node, faces +z and is about two
// units long. It is one jointed mesh, shared by all bikes of its model.
#pragma once

#include <functional>

#include "foundation/vocabulary.h"

namespace game {
enum class CarType;
enum class HealthState;
}  // namespace game

namespace game::art {

/// The nodes of a built bike. They live as long as the node it was built into.
///
/// `BodyAnimator` moves `Body` and the nodes above it, never the bike's own node. It heeds:
///
///     int "State"                       0 off, 1 starting, 2 running, 3 crashed, 4 parked on its stand
///     float "Speed"                     units a second; the rider tucks in and puts a foot down by it
///     "GasGround", "Gas"                squats under power; lifts the front wheel
///     "Brake", "Shake"                  dips; strains against the brake
///     "ChangeLineLeft", "…Right"        leans
///     "CrashF", "CrashB", "…R", "…L"    falls, and lies there until "State" is no longer 3
///     trigger "Bumping"                 jolts
struct Bike {
    Node& Body;  ///< Carries everything below; leans, lifts and falls.
    Animator& BodyAnimator;
    MeshRenderer& Renderer;  ///< Its `Paint` is the colour of the bodywork.

    Node& Steering;    ///< Fork, bars and front wheel. Turn it about its own y; no rotation is straight ahead.
    Node& FrontWheel;  ///< Turn the wheels about their own x: positive rolls forwards.
    Node& RearWheel;

    Node& Seat;     ///< Where the rider sits; see `SeatRider`.
    Node& Pillion;  ///< Where a passenger sits; see `SeatPillion`.
    Node& LeftGrip;
    Node& RightGrip;
    Node& LeftPeg;
    Node& RightPeg;
    Node& BoxMount;  ///< For `BuildParcelBox`.
    Node& Exhaust;   ///< The mouth of the pipe.
    Node& Headlamp;
    Node& LeftLamp;  ///< The two ends of the brake light.
    Node& RightLamp;

    float WheelDegreesPerUnit;  ///< How far a wheel turns for each unit ridden.
    float RiderLean;            ///< Degrees that the rider bends forward at rest.
    Vec3 ColliderSize;          ///< A box around bike and rider,
    Vec3 ColliderOffset;        ///< and its centre.
};

/// Fills `node` with a bike in showroom condition, with its shadow.
Bike BuildBike(Node& node, CarType type);

/// Fades the paint and lets the rust show, or takes both away again.
void ShowHealth(const Bike& bike, CarType type, HealthState health);

/// Adds an animator that, on the trigger "Jump", flies `node` through an arc from its local origin and back, nose up
/// and then nose down, and calls `onLanded`.
Animator& AddJumpArc(Node& node, float seconds, float height, std::function<void()> onLanded);

struct ParcelBox {
    Node& Box;         ///< Pops up when shown.
    Animator& Motion;  ///< On `Box`. The bool "Hide" shrinks it away within a second.
};

/// Fills `node` with a roped carton that stands on the node's origin.
ParcelBox BuildParcelBox(Node& node);

}  // namespace game::art
