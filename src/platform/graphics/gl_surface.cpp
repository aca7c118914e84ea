/*
 * Starts SDL's video system, then opens a window and an OpenGL ES 3 context on it. Both
 * constructors choose a driver first and share Open for the rest. Close undoes these steps in
 * reverse, and serves both the destructor and an Open that fails halfway.
 */
#include "platform/graphics/gl_surface.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace platform {
namespace {

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back on a driver that shows nothing.
const char* DisplayDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    // SDL tries the names in order, so Wayland is used only when X11 fails.
    return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

bool StartVideo(const char* drivers) {
    // With this priority the hint beats an SDL_VIDEODRIVER variable, so the offscreen surface
    // stays offscreen whatever the environment says.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

GlSurface::GlSurface() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the event that a signal is turned into.
    if (!StartVideo("offscreen")) throw engine::FatalError(fmt::format("cannot draw offscreen: {}", SDL_GetError()));
    Open("", {16, 16}, SDL_WINDOW_HIDDEN);
}

GlSurface::GlSurface(const std::string& title, engine::IVec2 size) {
    if (!StartVideo(DisplayDrivers())) {
        throw engine::FatalError(fmt::format("no display to open a window on ({})", SDL_GetError()));
    }
    Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlSurface::~GlSurface() { Close(); }

void GlSurface::Open(const std::string& title, engine::IVec2 size, unsigned flags) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (context_) return;
    // Copied before Close, whose own SDL calls could replace the message. Close is called here
    // because no destructor runs for a constructor that throws.
    const std::string reason = SDL_GetError();
    Close();
    throw engine::FatalError(fmt::format("OpenGL ES 3 is not available ({})", reason));
}

void GlSurface::Close() {
    // The context goes before its window. Either can be null here after a failed Open.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform
