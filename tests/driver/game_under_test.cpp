/*
 * Runs the game in this process, one engine at a time, on a clock, network, audio and device that
 * outlast each run. `Start` builds the engine on the store and steps it to its first scene, `Step`
 * moves clock and game together, and `Close` tears the run down but keeps its problems. Rendering
 * happens only when a picture is asked for.
 */
#include "driver/game_under_test.h"

#include <algorithm>
#include <thread>

#include "app/folders.h"
#include "app/run.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "platform/graphics/file_assets.h"
#include "platform/graphics/renderer.h"
#include "platform/storage/sqlite_store.h"

namespace driver {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Bounds the wait in `Start`, which returns without a scene if none stands by then.
constexpr int kMostStepsToFirstScene = 60;

}  // namespace

GameUnderTest::GameUnderTest(Setup setup)
    : Clock(setup.Clock),
      Audio(game::AssetsFolder() + "/sounds"),
      setup_(std::move(setup)),
      assets_(std::make_unique<platform::FileAssets>(game::AssetsFolder())) {
    game::LaunchOptions& launch = setup_.Launch;
    launch.DataFolder =
        launch.DataFolder.empty() ? temporaryData_.emplace().Path() : game::DataFolder(launch.DataFolder);
    // An address that was given stays; each other service gets an empty one.
    for (const std::string_view service : game::kServiceNames) launch.Urls.try_emplace(std::string(service));
    OpenStore();
}

GameUnderTest::~GameUnderTest() = default;

engine::PreferenceStore& GameUnderTest::OpenStore() {
    if (setup_.Store) return *setup_.Store;
    if (!fileStore_) fileStore_ = platform::OpenSqliteStore(setup_.Launch.DataFolder);
    return *fileStore_;
}

void GameUnderTest::Start() {
    if (engine_) return;
    // Each run has a seed of its own, yet a repeatable one: from seed 1, the first run gets 1 and
    // the run after a restart gets 2.
    engine_ = game::StartRun({OpenStore(), Clock, *assets_, Audio, Net, Phone}, setup_.Launch, setup_.Seed + runs_++);
    // `Step` calls `Start` in turn, which returns at once because `engine_` is already set.
    for (int step = 0; step < kMostStepsToFirstScene && engine::SceneTree().ActiveName().empty(); ++step) Step();
}

void GameUnderTest::Close() {
    if (!engine_) return;
    // Taken down here, while the problems of its last moments can still be read.
    engine::SceneTree().Clear();
    // Must come before the reset, since `Problems` asks the engine's list only while there is an
    // engine. The result includes the earlier runs' problems, so plain assignment loses none.
    earlierProblems_ = Problems();
    engine_.reset();
    fileStore_.reset();
}

void GameUnderTest::Restart() {
    Close();
    Start();
}

bool GameUnderTest::HasQuit() const { return engine_ && engine_->WantsToQuit(); }

void GameUnderTest::Step(int count) {
    Start();
    for (int step = 0; step < count; ++step) {
        Clock.Step();
        // The clock goes on after the game has quit, but no step is run or raised.
        if (HasQuit()) continue;
        const Stopwatch::time_point start = Stopwatch::now();
        engine_->Step();
        OnStepped.Raise(Stopwatch::now() - start);
        AwaitWeb();
    }
}

void GameUnderTest::AwaitWeb() {
    // Waits for one step's length at most, so a slow request spans several steps at about real
    // speed.
    const auto nextStep = Stopwatch::now() + std::chrono::duration<double>(engine::kStepSeconds);
    // Polling all the while lets a prompt reply arrive in the very next step, so that runs repeat.
    for (Net.Poll(); Net.IsBusy() && Stopwatch::now() < nextStep; Net.Poll()) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

platform::DrawStats GameUnderTest::Draw() {
    if (!renderer_) renderer_ = std::make_unique<platform::Renderer>(*assets_);
    const platform::DrawStats stats = renderer_->Draw(engine_->Compose());
    renderer_->Finish();
    return stats;
}

std::string GameUnderTest::ScreenAsPng() {
    // A picture is what the screen settles on, however fast the threads that sharpen its pictures were.
    Draw();
    while (renderer_->AwaitPictures()) Draw();
    return assets_->EncodePng(renderer_->ReadPixels());
}

void GameUnderTest::Resize(engine::IVec2 size) {
    setup_.Launch.ScreenSize = size;
    engine::Screen().Size = size;
}

std::vector<std::string> GameUnderTest::Problems() const {
    std::vector<std::string> all = earlierProblems_;
    if (!engine_) return all;
    for (const std::string& problem : engine::Problems()) {
        // Leaves out what an earlier run already reported: with A kept from before and A and B
        // listed now, the result is A, B.
        if (std::ranges::count(earlierProblems_, problem) == 0) all.push_back(problem);
    }
    return all;
}

}  // namespace driver
