// Flat shapes as triangles. Smooth edges are thin bands that fade out, so the pixels inside need no work.
#pragma once

#include <vector>

#include "engine/render/frame.h"

namespace platform {

struct FlatVertex {
    engine::Vec2 Position{0};
    engine::Vec2 Uv{0};
    engine::Vec4 Color{1};  ///< Premultiplied.
};

/// Three vertices to a triangle.
using Triangles = std::vector<FlatVertex>;

struct Area {
    engine::Vec2 Min{0};
    engine::Vec2 Max{0};

    engine::Vec2 Size() const { return Max - Min; }
};

struct RoundBox {
    Area Place;
    float Radius = 0;
    float Pixel = 1;  ///< The width of a pixel of the screen, in the box's units.
};

// These append white triangles.

void AddQuad(Triangles& out, const Area& place, const Area& uv = {});
/// The outline fades over a pixel, or inwards over `softness` when that is more.
void AddRoundBox(Triangles& out, const RoundBox& box, float softness = 0);
/// With a hard outline, for a box whose outline lies under something opaque.
void AddHiddenEdgeBox(Triangles& out, const RoundBox& box);
/// A line of that width just inside the outline.
void AddRing(Triangles& out, const RoundBox& box, float width);

/// Keeps what lies within `area`.
void ClipTo(Triangles& triangles, const Area& area);
/// Keeps what lies outside `hole`.
void CutAway(Triangles& triangles, const Area& hole);
/// Keeps that share of `box`, whose y points up.
void ClipToFill(Triangles& triangles, const Area& box, engine::FillMode mode, float amount);

}  // namespace platform
