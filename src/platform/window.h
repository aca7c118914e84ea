#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

union SDL_Event;

namespace platform {

class GlSurface;

/// The game's window: the screen and the touch panel of the phone that the desktop stands in for.
class Window {
public:
    /// Throws `FatalError` without a display or without OpenGL ES 3.
    Window(const std::string& title, engine::IVec2 size);
    ~Window();

    /// Feeds what the user did to `engine::Input()`, keeps the size and dpi of `engine::Screen()` true and obeys its
    /// `NeverSleep`. Waits up to `waitSeconds` if nothing has happened yet.
    void PumpEvents(double waitSeconds = 0);
    /// Shows what was drawn.
    void Present();

    bool WantsToClose() const { return closing_; }
    bool HasFocus() const { return focused_; }
    bool IsMinimised() const;
    /// True once after the window was uncovered or resized.
    bool TakeDamage();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void SetFocus(bool focused);
    engine::Vec2 ToPixels(int x, int y) const;

    std::unique_ptr<GlSurface> surface_;
    std::map<std::int64_t, int> fingers_;  ///< The engine's number for each finger on the panel.
    int lastFinger_ = 0;
    bool mouseDown_ = false;
    bool closing_ = false;
    bool focused_ = true;
    bool damaged_ = true;
};

}  // namespace platform
