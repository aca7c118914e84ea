/*
 * Runs coroutines step by step: awaiting a Wait stores its condition and the step number in the
 * promise, and Advance resumes the frame once both allow it.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"

namespace engine {

Wait Seconds(float seconds) {
    return {[due = Time().Now() + seconds - kTimeSlack] { return Time().Now() >= due; }};
}

Wait UnscaledSeconds(float seconds) {
    return {[due = Time().UnscaledNow() + seconds - kTimeSlack] { return Time().UnscaledNow() >= due; }};
}

Wait NextStep() { return {}; }

Wait Until(std::function<bool()> holds) { return {std::move(holds)}; }

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
    IsOver = wait.IsOver;
    WaitingSince = Time().StepCount();
    return {};
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

bool Routine::Advance() {
    if (frame_.done()) return false;
    promise_type& promise = frame_.promise();
    // The step is tested first, so a wait that is over at once, or has no condition, still lasts
    // until the next step.
    if (promise.WaitingSince == Time().StepCount() || (promise.IsOver && !promise.IsOver())) return true;
    frame_.resume();
    if (promise.Error) std::rethrow_exception(promise.Error);
    return !frame_.done();
}

}  // namespace engine
