/*
 * Emits single puffs on a timer whose interval and puff life depend on the engine's state.
 * `ChangeExhaustState` restarts the timer and the count, and `Update` does the rest.
 */
#include "match/effects/exhaust_script.h"

#include "engine/render/effects.h"

namespace game {
namespace {

constexpr int kPuffsOfAStart = 4;

struct Pace {
    float SpeedMakeSmoke;  ///< Seconds between puffs.
    float SpeedAnimation;  ///< How fast a puff lives its one second.
};

// `standing` matters for idling alone: one puff a second at rest, one in 0.7 s on the move.
Pace PaceOf(ExhaustCarStat state, bool standing) {
    if (state == ExhaustCarStat::Starting) return {0.3f, 1};
    if (state == ExhaustCarStat::SpeedUp) return {0.05f, 2.1f};
    return {standing ? 1 : 0.7f, 0.8f};
}

}  // namespace

ExhaustScript::ExhaustScript()
    : smoke_(GetNode().Add<engine::Particles>(engine::ParticleStyle{
          .Colors = {Rgb(0xE8E8EC, 0.45f), Rgb(0xBFC2CA, 0.45f)},
          .Speed = {0.6f, 1},
          .Size = {0.22f, 0.3f},
          .Growth = 3.5f,
          .Direction = -engine::kForward,
          .Spread = 18,
          .Gravity = {0, 0.7f, 0},
      })) {}

void ExhaustScript::ChangeExhaustState(ExhaustCarStat state) {
    state_ = state;
    puffs_ = 0;
    // The first puff comes one interval after the change, so a start puffs at about 0.3, 0.6, 0.9
    // and 1.2 s and then falls silent until the state changes.
    lastCreateTime_ = Time().Now();
}

void ExhaustScript::Update() {
    if (state_ == ExhaustCarStat::Off || (state_ == ExhaustCarStat::Starting && puffs_ >= kPuffsOfAStart)) return;
    const Pace pace = PaceOf(state_, Standing);
    if (Time().Now() - lastCreateTime_ <= pace.SpeedMakeSmoke) return;
    lastCreateTime_ = Time().Now();
    ++puffs_;
    // Set before `Emit`, so that this puff gets it: 1 / 2.1 is about 0.48 s at speed, 1 / 0.8 is
    // 1.25 s when idling.
    smoke_.Style.Life = Vec2(1 / pace.SpeedAnimation);
    smoke_.Emit(1);
}

}  // namespace game
