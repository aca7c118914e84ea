// The parts that every tile of the street is laid from.
#pragma once

#include <variant>
#include <vector>

#include "art/city/buildings.h"
#include "art/city/tile.h"

namespace game::art {

/// A part of a tile's length.
struct Stretch {
    float From;
    float To;
};

inline constexpr Color kRoadPaint = Rgb(0xF4F1E6);
inline constexpr Color kPaving = Rgb(0xDCCDB6);

/// The asphalt of the whole tile, with its patches and covers.
void LayAsphalt(Tile& tile, int seed);
/// The dashes between the lanes and the lines at their edges.
void PaintLanes(Tile& tile, Stretch stretch);
/// Kerb, gutter and pavement. Every other kerbstone is `paint`.
void LayPavement(Tile& tile, Side side, Stretch stretch, Color paint);
/// Trees, lamps and flowers along the gutter. The seed picks their looks.
void PlantGutter(Tile& tile, Side side, Stretch stretch, int seed);

struct Landmark {
    float Width;
    Scenery (*Build)(float width, float towardsRider);
};
using Plot = std::variant<House, Landmark>;

/// Builds on the plots one after another, from `z` on.
void BuildRow(Tile& tile, Side side, float z, const std::vector<Plot>& plots, int seed);

}  // namespace game::art
