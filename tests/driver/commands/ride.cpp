// Riding by autopilot, and measuring the game meanwhile.
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "driver/autopilot.h"
#include "driver/commands/commands.h"
#include "driver/condition.h"
#include "driver/state.h"
#include "platform/graphics/renderer.h"

namespace driver {
namespace {

// Each figure is a measured time, picked by rank and rounded to three decimals. Of 10 times, p50
// is the fifth smallest (ceil(5) - 1 = index 4), and p99 is the tenth, the same as max. `times`
// must not be empty, or the index would fall below zero; `Figures` sees to that.
Json Percentiles(std::vector<double> times) {
    std::ranges::sort(times);
    const auto at = [&times](double share) {
        return std::round(times[static_cast<std::size_t>(std::ceil(share * times.size())) - 1] * 1000) / 1000;
    };
    return {{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the peak of the whole process since its start, not of
    // the bench alone.
    return usage.ru_maxrss / 1024;
}

/// Draws and times every step for as long as it lives.
class Bench : public engine::Tracked {
public:
    explicit Bench(GameUnderTest& game) : game_(game) {
        game_.Draw();  // The renderer's own start is no part of a frame.
        game_.OnStepped.Subscribe(*this, &Bench::Measure);
    }

    Json Figures() const {
        if (steps_.empty()) throw Failure("there was no step to measure");
        return {{"step_ms", Percentiles(steps_)},
                {"frame_ms", Percentiles(frames_)},
                {"draw_calls", most_.DrawCalls},
                {"triangles", most_.Triangles},
                {"peak_mb", PeakMegabytes()}};
    }

private:
    // Called after each step with the time that the step took. The drawing is timed here and added
    // to it, so a frame is always its step plus its drawing.
    void Measure(Milliseconds step) {
        const auto start = std::chrono::steady_clock::now();
        const platform::DrawStats stats = game_.Draw();
        const Milliseconds drawing = std::chrono::steady_clock::now() - start;
        frames_.push_back((step + drawing).count());
        steps_.push_back(step.count());
        // The two maxima are kept apart and may come from different frames.
        most_ = {std::max(most_.DrawCalls, stats.DrawCalls), std::max(most_.Triangles, stats.Triangles)};
    }

    GameUnderTest& game_;
    std::vector<double> steps_, frames_;
    platform::DrawStats most_;
};

// The bench must exist before the ride, as it measures just the steps taken while it lives. With
// no step taken, `Figures` throws instead of answering.
void RunBench(Driver& driver, Words& words) {
    const int steps = words.Steps();
    Bench bench(driver.Game);
    Ride(driver, steps);
    driver.Answer(bench.Figures().dump());
}

void RunRide(Driver& driver, Words& words) {
    const int steps = words.Steps();
    Ride(driver, steps, words.Take("paying") ? words.Integer() : kDearestChance);
}

// The manner is a template argument so that each version is a plain function, which the table's
// pointer can hold. Unlike `until`, it has no default patience, so "within" is required.
template <Manner How>
void RunUntil(Driver& driver, Words& words) {
    const std::optional<std::string> text = words.Before("within");
    if (!text) throw game::UsageError("\"within\" is missing");
    const Condition condition = ParseCondition(driver, *text);
    RideUntil(driver, words.Steps(), How, condition.Holds);
    // `RideUntil` gives no result, so the condition is tested once more to tell success from a
    // ride that ran out of steps.
    if (!condition.Holds()) throw Failure("in the end " + condition.Finding());
}

constexpr Command kCommands[] = {
    {"ride S [paying N]", RunRide},
    {"ride-until CONDITION within S", RunUntil<Manner::Careful>},
    {"rush-until CONDITION within S", RunUntil<Manner::Reckless>},
    {"bench S", RunBench},
};

}  // namespace

Commands RideCommands() { return kCommands; }

}  // namespace driver
