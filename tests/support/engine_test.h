#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "support/fake_ports.h"

namespace test {

/// A running engine with an empty scene, on fake ports, with the game's content and a temporary data folder.
/// The test fails on any problem that it has not taken with `TakeProblems`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// The empty scene's root.
    engine::Node& Root();
    void Step(int steps = 1);
    void Wait(float seconds);
    /// Ends the run and begins another on the same store, with `Options` as they are now.
    void Restart();
    /// The problems reported since the last call.
    std::vector<std::string> TakeProblems();

    FakeStore Store;
    FakeClock Clock;
    FakeAssets Art;
    FakeAudio Audio;
    FakeWeb Net;
    FakeDevice Phone;
    engine::RunOptions Options;
    std::optional<engine::Engine> Game;

private:
    void Stop();

    std::size_t problemsTaken_ = 0;
};

}  // namespace test
