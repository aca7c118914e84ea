// Pictures are named by a text:
//
//     "store/newspaper"    content/pictures/store/newspaper.svg, at the size it is drawn
//     "icons/gas-station"  an icon of the icon font, white, so that a tint colours it
//     any other name       what the game has put into the `PictureLibrary`
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Frame;
class Node;

/// Rows of RGBA bytes from the top, not premultiplied.
struct Pixels {
    IVec2 Size{0};
    std::vector<std::uint8_t> Rgba;
};

/// The pictures that the game makes itself.
class PictureLibrary {
public:
    struct Entry {
        IVec2 Size{0};
        Pixels Bitmap;                     ///< For a picture given as pixels.
        std::function<void(Node&)> Stage;  ///< For a staged one.
        std::uint64_t Version = 0;         ///< Never the same for two definitions in one process.
    };

    /// Downloaded or computed pixels. Replaces an earlier picture of that name.
    void Define(const std::string& name, Pixels pixels);

    /// A photograph of a little scene: a portrait of a model, a sheet of shop signs. `stage` builds cameras with
    /// models, or interface rectangles (one canvas unit to a pixel), under the node it is given; where it draws nothing
    /// the picture is clear. It runs only when a renderer first needs the picture, and its components never wake, so it
    /// must set poses itself and leave the game's state and `Random()` alone.
    void DefineStaged(const std::string& name, IVec2 size, std::function<void(Node&)> stage);

    /// Null for files, icons and unknown names.
    const Entry* Find(const std::string& name) const;
    /// For renderers: builds the stage of `entry` and hands its frame to `draw`.
    void Photograph(const Entry& entry, const std::function<void(const Frame&)>& draw) const;

    bool Exists(const std::string& name) const;
    /// Reports a problem unless the name is empty or exists.
    void Check(const std::string& name) const;

private:
    std::map<std::string, Entry> entries_;
};

PictureLibrary& Pictures();

}  // namespace engine
