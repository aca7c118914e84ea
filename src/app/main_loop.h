#pragma once

namespace engine {
class Engine;
}
namespace platform {
class Renderer;
class Window;
}  // namespace platform

namespace game {

/// Steps and draws the game at real speed until it quits or its window is closed. While the window has no focus the
/// game stands still and is silent, as on a phone that shows another application.
void RunMainLoop(engine::Engine& run, platform::Window& window, platform::Renderer& renderer);

}  // namespace game
