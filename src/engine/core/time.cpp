/*
 * Advances scaled game time and counts steps regardless of scale.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace engine {

void GameTime::SetScale(float scale) { scale_ = std::max(0.0f, scale); }

void GameTime::Advance() {
    delta_ = kStepSeconds * scale_;
    // Computed in double; summing `delta_` would accumulate float error.
    now_ += static_cast<double>(scale_) / 60;
    ++steps_;
}

GameTime& Time() { return PerRun<GameTime>(); }

}  // namespace engine
