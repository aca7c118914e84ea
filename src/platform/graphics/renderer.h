#pragma once

#include <memory>

#include "engine/render/frame.h"
#include "engine/render/pictures.h"

namespace platform {

class FileAssets;
class Window;

/// What one frame cost. The shadow map counts; photographing a staged picture, which happens once, does not.
struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Draws frames with OpenGL ES 3. There is one at a time; it may outlive any number of engine runs.
/// `assets` and `window` must outlive it.
class Renderer {
public:
    /// Draws into memory, at any size, and needs no display. Throws `FatalError` without OpenGL ES 3.
    explicit Renderer(FileAssets& assets);
    /// Draws into the window; `Window::Present` shows the result.
    Renderer(FileAssets& assets, Window& window);
    ~Renderer();

    /// Needs the running engine, for its picture library. May return before the drawing is done.
    DrawStats Draw(const engine::Frame& frame);
    /// Waits until the last frame is drawn to its end.
    void Finish();
    /// The last frame, opaque.
    engine::Pixels ReadPixels();
    /// Waits for the pictures that are being sharpened. True if some were, and a frame drawn again would be finer.
    bool AwaitPictures();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
