// Routines: coroutines that wait across steps.
//
//     Routine Toast::ShowBriefly() {
//         GetNode().SetActive(true);
//         co_await Seconds(3);
//         GetNode().SetActive(false);
//     }
//
// Write them as member functions that take their arguments by value; a lambda's captures would not outlive the first
// wait. `Component::StartRoutine` runs one.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// Something to `co_await`. Every wait lasts at least until the next step.
struct Wait {
    std::function<bool()> IsOver;
};

/// Game seconds, so a pause holds the wait.
Wait Seconds(float seconds);
/// Seconds whatever the time scale.
Wait UnscaledSeconds(float seconds);
Wait NextStep();
/// Asks once a step.
Wait Until(std::function<bool()> holds);

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
        std::suspend_always await_transform(const Wait& wait);

        std::function<bool()> IsOver;
        long long WaitingSince = -1;
        std::exception_ptr Error;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on to the next wait if the present one is over. False once the routine has ended.
    bool Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

}  // namespace engine
