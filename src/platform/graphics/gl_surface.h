#pragma once

#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace platform {

/// An SDL window with a current OpenGL ES 3 context. The constructors throw `FatalError` when there can be none.
class GlSurface {
public:
    /// One that nobody sees, which needs no display.
    GlSurface();
    GlSurface(const std::string& title, engine::IVec2 size);
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    SDL_Window* Handle() const { return window_; }

private:
    void Open(const std::string& title, engine::IVec2 size, unsigned flags);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
