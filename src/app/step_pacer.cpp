#include "app/step_pacer.h"

#include <algorithm>

#include "engine/core/time.h"

namespace game {
namespace {

constexpr double kStep = engine::kStepSeconds;
/// The share of a step by which it may run early. Without it, the jitter of a 60 Hz display would give some pictures
/// no step and others two.
constexpr double kLeeway = 0.25;

}  // namespace

int StepPacer::TakeSteps(double now) {
    const double due = (now - steppedTo_) / kStep + kLeeway;
    if (due >= kMostSteps + 1) {
        steppedTo_ = now;
        return kMostSteps;
    }
    const int steps = std::max(static_cast<int>(due), 0);
    steppedTo_ += steps * kStep;
    return steps;
}

double StepPacer::SecondsToWait(double now, int frameRate) const {
    const int steps = frameRate > 0 ? std::clamp(60 / frameRate, 1, kMostSteps) : 1;
    return std::max(steppedTo_ + steps * kStep - now, 0.0);
}

}  // namespace game
