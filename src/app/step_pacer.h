#pragma once

namespace game {

/// Turns real time into whole steps of the game. Times are seconds on any steady clock.
class StepPacer {
public:
    /// A machine that needs more than these for one picture plays slower, instead of falling ever further behind.
    static constexpr int kMostSteps = 6;

    explicit StepPacer(double now) : steppedTo_(now) {}

    /// How many steps are due by `now`; they then count as done.
    int TakeSteps(double now);
    /// How long to wait for the next picture, at about that many a second.
    double SecondsToWait(double now, int frameRate) const;

private:
    double steppedTo_;
};

}  // namespace game
