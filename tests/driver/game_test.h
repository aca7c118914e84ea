#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <utility>

#include "driver/driver.h"
#include "support/fake_ports.h"

namespace test {

/// The whole game in this process, for tests that mix script lines with direct calls:
///
///     Store.Values["HLXK-Coin"] = 5000;
///     Start("Store");
///     Run("tap Buy \n wait 1 \n expect coins == 4500");
///
/// The test fails on any problem that it has not taken with `TakeProblems`.
class GameTest : public testing::Test {
protected:
    ~GameTest() override { Stop(); }

    /// Starts in that scene, or at the splash without one, once `before` has set the machine up (`serve`, `network`).
    /// A second call starts anew on the same store.
    void Start(const std::string& scene = {}, std::uint64_t seed = 1, const std::string& before = {}) {
        Machine.Launch.Scene = scene;
        Machine.Seed = seed;
        Stop();
        driver_.emplace(Machine).Answer = [this](const std::string& answer) { LastAnswer = answer; };
        Run(before);
        driver_->Game.Start();
    }

    /// A line that fails ends the test.
    void Run(const std::string& script) {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            if (const std::string why = FailureOf(line); !why.empty()) throw std::runtime_error(line + ": " + why);
        }
    }

    /// Runs one line and says why it failed; empty when it did not.
    std::string FailureOf(const std::string& line) {
        try {
            Driver().Run(line);
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    void Step(int steps = 1) { Driver().Game.Step(steps); }

    /// The problems reported since the last call.
    std::vector<std::string> TakeProblems() {
        const std::vector<std::string> all = Driver().Game.Problems();
        return {all.begin() + std::exchange(problemsTaken_, all.size()), all.end()};
    }

    driver::Driver& Driver() { return driver_.value(); }

    FakeStore Store;                         ///< It outlasts `restart`.
    driver::Setup Machine{.Store = &Store};  ///< Read by `Start`: the screen's size, a debug run, the clock.
    std::string LastAnswer;                  ///< Of `state` or `bench`.

private:
    void Stop() {
        if (!driver_) return;
        driver_->Game.Close();
        for (const std::string& problem : TakeProblems()) ADD_FAILURE() << "problem: " << problem;
        problemsTaken_ = 0;
    }

    std::optional<driver::Driver> driver_;
    std::size_t problemsTaken_ = 0;
};

}  // namespace test
