// Turns scenery into the few meshes of a tile, and bakes its shadows into the ground.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "art/city/scenery.h"
#include "engine/render/frame.h"

namespace game::art {

/// As a number, the sign of x on that side of the road.
enum Side { kLeftSide = -1, kRightSide = 1 };
inline constexpr std::array kSides{kLeftSide, kRightSide};

/// A tile that is being put together, in the tile's own space.
class Tile {
public:
    explicit Tile(engine::Detail level);

    void Add(const Scenery& scenery);
    /// Adds it with its front to the road, `distance` from the middle, and its origin at `z`.
    void Line(Scenery scenery, Side side, float z, float distance);
    /// Adds running water between two opposite corners.
    void AddWater(Vec2 a, Vec2 b, float y);

    /// Draws the tile of that name at `node`. `compose` runs only the first time at each graphics level.
    static void Show(Node& node, const std::string& name, const std::function<void(Tile&)>& compose);

private:
    /// Each stretch of the length is dropped from view and made simple by itself. At low detail they are shorter, so
    /// that less of what stands beside and behind the camera is drawn.
    struct Stretch {
        Shape Near;
        Shape Far;
    };

    Stretch& StretchAt(float z);
    void BakeGround();

    engine::Detail level_;
    std::vector<Stretch> stretches_;
    Shape road_;
    Shape signs_;
    Shape water_;
    std::vector<Patch> ground_;
    std::vector<Outline> shadows_;
};

}  // namespace game::art
