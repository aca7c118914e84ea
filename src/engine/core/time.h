#pragma once

#include <cstdint>

namespace engine {

/// The length of one step, in seconds. A step is the game's "frame".
inline constexpr float kStepSeconds = 1.0f / 60;

/// A wait ends this much early, so that rounding never makes it a step longer than it should be.
inline constexpr double kTimeSlack = 1e-4;

/// Time inside the game. It moves only by steps, so it is the same on every machine.
class GameTime {
public:
    /// Game seconds that this step covers: `kStepSeconds` times the scale at the step's start.
    float Delta() const { return delta_; }
    /// Game seconds since the run began.
    double Now() const { return now_; }
    /// Seconds since the run began, whatever the scale.
    double UnscaledNow() const { return static_cast<double>(steps_) / 60; }
    std::int64_t StepCount() const { return steps_; }

    /// At 0 components are still called, with a `Delta` of 0. A change takes effect with the next step.
    float Scale() const { return scale_; }
    void SetScale(float scale);

    /// For the engine: begins the next step.
    void Advance();

private:
    float scale_ = 1;
    float delta_ = 0;
    double now_ = 0;
    std::int64_t steps_ = 0;
};

GameTime& Time();

}  // namespace engine
