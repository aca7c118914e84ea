#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/ports.h"

namespace engine {

/// How a run was started.
struct RunOptions {
    std::string ContentFolder;
    std::string DataFolder;
    IVec2 ScreenSize{1280, 720};
    std::uint64_t Seed = 0;
    bool Debug = false;                       ///< The developer's keys reach the game, and it behaves as a debug build.
    std::map<std::string, std::string> Urls;  ///< Service addresses by name, in place of those in the content.
};

/// One run of the game. There is one at a time, on one thread; `Time()`, `Input()`, `SceneTree()` and the other
/// services belong to it, and everything ends with it.
class Engine {
public:
    Engine(const Ports& ports, RunOptions options);
    /// Takes every scene down and stores what is left to store.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Advances the game by 1/60 s: scene loads; input; `Start` of what is new; contacts; `Update`; delayed calls and
    /// routines; animators and their events; `LateUpdate`; destruction; one commit of the saved state.
    /// Throws only `FatalError`.
    void Step();

    /// What the screen shows now. Changes nothing in the game.
    Frame Compose() const;

    bool WantsToQuit() const { return quit_; }

private:
    friend const Ports& Host();
    friend const RunOptions& Options();
    friend void Quit();

    Ports ports_;
    RunOptions options_;
    bool quit_ = false;
};

bool IsRunning();
const RunOptions& Options();
/// Asks the program to end the run after this step.
void Quit();

}  // namespace engine
