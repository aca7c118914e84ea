#include "app/main_loop.h"

#include <chrono>
#include <thread>

#include "app/step_pacer.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/io/input.h"
#include "engine/render/screen.h"
#include "platform/graphics/renderer.h"
#include "platform/window.h"

namespace game {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double kIdleWait = 0.25;

double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void Show(const engine::Engine& run, platform::Window& window, platform::Renderer& renderer) {
    if (window.IsMinimised()) return;
    renderer.Draw(run.Compose());
    window.Present();
}

void WaitForFocus(const engine::Engine& run, platform::Window& window, platform::Renderer& renderer) {
    engine::Host().Audio.Present({}, /*muffled=*/false);
    while (!window.HasFocus() && !window.WantsToClose()) {
        window.PumpEvents(kIdleWait);
        if (window.TakeDamage()) Show(run, window, renderer);
    }
}

}  // namespace

void RunMainLoop(engine::Engine& run, platform::Window& window, platform::Renderer& renderer) {
    StepPacer pacer(Now() - engine::kStepSeconds);  // The first step is due at once: the screen is still empty.
    while (!run.WantsToQuit() && !window.WantsToClose()) {
        std::this_thread::sleep_for(Seconds(pacer.SecondsToWait(Now(), engine::Screen().TargetFrameRate)));
        window.PumpEvents();
        for (int steps = pacer.TakeSteps(Now()); steps > 0 && !run.WantsToQuit(); --steps) run.Step();
        Show(run, window, renderer);

        // Only once the game has heard of the loss, and so has let go of its controls and saved.
        if (!window.HasFocus() && !engine::Input().HasFocus() && !run.WantsToQuit()) {
            WaitForFocus(run, window, renderer);
            pacer = StepPacer(Now());
        }
    }
}

}  // namespace game
