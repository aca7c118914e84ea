/*
 * Starts an engine on the fake ports for a test and ends it again. `Restart` and the destructor
 * both go through `Stop`, so problems left untaken in a run become failures before its engine is
 * gone.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"

namespace test {

namespace fs = std::filesystem;

EngineTest::EngineTest() {
    Options.ContentFolder = fs::read_symlink("/proc/self/exe").parent_path() / "assets/content";
    Options.DataFolder = fs::temp_directory_path() / "drovane-test-XXXXXX";
    // `mkdtemp` writes the real name over the X's, so `DataFolder` names the new folder from here
    // on.
    EXPECT_NE(mkdtemp(Options.DataFolder.data()), nullptr);
    Restart();
}

EngineTest::~EngineTest() {
    Stop();
    fs::remove_all(Options.DataFolder);
}

engine::Node& EngineTest::Root() { return *engine::SceneTree().FindRoot(engine::SceneTree().ActiveName()); }

void EngineTest::Step(int steps) {
    for (int i = 0; i < steps; ++i) Game->Step();
}

void EngineTest::Wait(float seconds) { Step(engine::RoundToInt(seconds * 60)); }

void EngineTest::Restart() {
    Stop();
    Game.emplace(engine::Ports{Store, Clock, Art, Audio, Net, Phone}, Options);
    engine::SceneTree().Register("Test", [](engine::Node&) {});
    engine::SceneTree().Load("Test");
    engine::SceneTree().RunLoads();
}

std::vector<std::string> EngineTest::TakeProblems() {
    const auto& all = engine::Problems();
    // With one of three problems taken, this gives the last two and sets the count to 3.
    return {all.begin() + static_cast<long>(std::exchange(problemsTaken_, all.size())), all.end()};
}

void EngineTest::Stop() {
    if (!Game) return;
    for (const std::string& problem : TakeProblems()) ADD_FAILURE() << problem;
    Game.reset();
    problemsTaken_ = 0;
}

}  // namespace test
