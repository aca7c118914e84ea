/*
 * Ties the services to one run: the constructor opens per-run storage and prepares them, `Step`
 * drives them in a fixed order, and the destructor takes the scenes down, saves and closes the
 * storage. The free functions reach the current engine through one shared pointer.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/input.h"
#include "engine/io/preferences.h"
#include "engine/physics/physics_world.h"
#include "engine/render/effects.h"
#include "engine/render/screen.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

Engine* running = nullptr;

Engine& Running() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

// The pointer is cleared last, so destructors of per-run objects can still use `Host` and
// `Options`.
void EndRun() {
    detail::EndRun();
    running = nullptr;
}

}  // namespace

Engine::Engine(const Ports& ports, RunOptions options) : ports_(ports), options_(std::move(options)) {
    detail::BeginRun();
    running = this;
    try {
        Prefs();
    } catch (...) {
        // A constructor that throws gets no destructor call; without this, `BeginRun` would refuse
        // the next engine.
        EndRun();
        throw;
    }
    Random() = RandomSource(options_.Seed);
    Screen().Size = options_.ScreenSize;
    DefineSoftDisc();

    // The world node is the subscriber, so both subscriptions last as long as it does.
    const Node& world = SceneTree().World();
    SceneTree().OnLeavingScene.Subscribe(world, [] { Ui().ReleaseAll(); });
    Input().OnFocus.Subscribe(world, [](bool focused) {
        if (focused) return;
        Ui().ReleaseAll();
        Prefs().Flush();
    });
}

Engine::~Engine() {
    try {
        SceneTree().Clear();
    } catch (const FatalError& error) {
        // Logged here because an exception leaving a destructor would terminate the program.
        LogError(error.what());
    }
    // An empty list replaces the voices of the last step.
    ports_.Audio.Present({}, false);
    Prefs().Flush();
    Prefs().Commit();
    EndRun();
}

void Engine::Step() {
    Lifecycle& lifecycle = Lifecycle::Get();
    // Time moves first, so everything later in the step sees the same `Delta` and `Now`.
    Time().Advance();
    SceneTree().RunLoads();

    ports_.Net.Poll();
    Input().BeginStep();
    Ui().Dispatch();

    lifecycle.Settle();
    PhysicsWorld::Get().Step(Time().Delta());
    lifecycle.Run(Lifecycle::kUpdate);
    lifecycle.RunCallsAndRoutines();
    lifecycle.Run(Lifecycle::kAnimate);
    lifecycle.Run(Lifecycle::kLateUpdate);
    lifecycle.Settle();
    lifecycle.DestroyDoomed();

    Ui().CheckLabels();
    // Comes after destruction, so a source destroyed in this step is no longer presented.
    Mixer().Advance();
    Prefs().Commit();
}

Frame Engine::Compose() const {
    Frame frame{.Size = Screen().Size, .Level = Screen().GetDetail()};
    ComposeViews(SceneTree().World(), frame);
    ComposeCanvases(SceneTree().World(), frame);
    return frame;
}

bool IsRunning() { return running != nullptr; }

const Ports& Host() { return Running().ports_; }

const RunOptions& Options() { return Running().options_; }

// Only sets a flag for `WantsToQuit`; the current step still runs to its end.
void Quit() { Running().quit_ = true; }

}  // namespace engine
