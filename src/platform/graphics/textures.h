#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/pictures.h"
#include "platform/graphics/gl.h"

namespace platform {

class FileAssets;

/// The next level of a mip chain: half the size, each pixel the mean of a square of four.
engine::Pixels HalfSize(const engine::Pixels& level);

/// The pictures that the graphics driver holds: premultiplied, mip-mapped, with their top row first.
class Textures {
public:
    /// Gives the premultiplied pixels of a staged picture.
    using Photographer = std::function<engine::Pixels(const engine::PictureLibrary::Entry&)>;

    using Levels = std::vector<engine::Pixels>;

    struct Picture {
        gl::Texture Id;
        engine::Vec2 OwnSize{0};    ///< Zero while there are no pixels.
        float Scale = 1;            ///< At which a file was rasterised.
        std::uint64_t Version = 0;  ///< Of a library picture; 0 for a file.
        int LastUse = 0;
        /// A file rasterised anew at `SharperScale`, on a thread; the texture keeps the old pixels until it lands.
        std::future<std::optional<Levels>> Sharper;
        float SharperScale = 0;
    };

    Textures(FileAssets& assets, Photographer photographer);

    /// Has a picture file that is not yet held rasterised and made ready on a thread of its own, for `Find` to take;
    /// so a screen that needs several files waits for the slowest alone.
    void Prefetch(const std::string& name);
    /// Brings a picture of the library up to date. That may draw, so it is done before a frame is begun.
    void Prepare(const std::string& name);
    /// Null for a picture that does not exist, or one of the library that was not prepared.
    const Picture* Find(const std::string& name);
    /// Makes sure that a file will soon have about `scale` pixels to each of its own, or more. The finer pixels are
    /// rasterised on a thread and taken by a later `Find`, so that a picture which grows on screen never holds up a
    /// frame: it is a little soft for the frames between.
    void Sharpen(const std::string& name, float scale);
    /// Waits for every picture that is being sharpened and takes it. False if there was none.
    bool AwaitSharpening();
    /// Frees the pictures that the library has no more, and files that were long unused.
    void EndFrame();

private:
    void Load(const std::string& name, Picture& picture);
    void Land(const std::string& name, Picture& picture);

    FileAssets& assets_;
    Photographer photographer_;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, std::future<std::optional<Levels>>> fetching_;
    int frame_ = 0;
};

}  // namespace platform
