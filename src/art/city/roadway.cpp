/*
 * Lays the ground of a street tile and lines it with trees, lamps and buildings. Each function
 * gathers pieces in a `Scenery` and hands them to the `Tile`, either as they are for the road or
 * through `Tile::Line` for what belongs to one side. For the latter, x runs along the street and z
 * = 0 is the line given as the last argument. The pieces must agree on the same few distances from
 * the middle of the road, and on the levels that decide which patch of ground lies on top.
 */
#include "art/city/roadway.h"

#include <cmath>

#include "art/city/furniture.h"
#include "art/city/street.h"

namespace game::art {

namespace {

constexpr float kKerbWidth = 0.22f, kKerbHeight = 0.16f, kRimWidth = 0.14f;
// The middle of the open gutter. The kerb takes 0.22 from one side and the rim 0.14 from the
// other, which moves the middle by (0.22 - 0.14) / 2 = 0.04.
constexpr float kGutterX = (kKerbX + kPavementX) / 2 + 0.04f;
constexpr float kEdgeX = kLaneWidth * kLaneCount / 2 + 0.15f;

/// The top of a kerb and the side of it that faces the road, along x.
void AddKerb(Shape& shape, float from, float to, float front, float width, Color color) {
    const float back = front + width;
    // `AddPanel` measures towards -z, so `-front` puts the panel at z = `front`.
    AddPanel(shape, {from, to, 0, kKerbHeight}, -front, color);
    shape.Face(
        {{from, kKerbHeight, front}, {from, kKerbHeight, back}, {to, kKerbHeight, back}, {to, kKerbHeight, front}},
        color);
}

Outline Moved(Outline outline, Vec2 offset) {
    for (Vec2& corner : outline) corner += offset;
    return outline;
}

}  // namespace

void LayAsphalt(Tile& tile, int seed) {
    engine::RandomSource random(seed);
    Scenery road;
    road.Pave({-kEdgeX, 0}, {kEdgeX, kTileLength}, engine::kWhite, 0, true);
    for (const float side : kSides) {
        road.Pave({side * kEdgeX, 0}, {side * kKerbX, kTileLength}, {0.93f, 0.92f, 0.9f}, 0, true);
    }
    // Mends and covers stay faint, so that nobody takes them for a pit.
    for (int i = 0; i < 3; ++i) {
        // One mend falls in each third of the tile, so they cannot all gather in one place.
        const Vec2 centre(LaneX(random.Int(0, kLaneCount)), (i + random.Range(0.42f, 0.7f)) * kTileLength / 3);
        const Outline mend = Rectangle({random.Range(1, 1.9f), random.Range(2, 6)}, 0.2f);
        road.Ground.push_back({Moved(mend, centre), engine::kWhite.Shaded(random.Range(0.92f, 0.96f)), 1, true});
    }
    const Vec2 cover(LaneX(random.Int(0, kLaneCount)) + 0.65f, random.Range(1, 3));
    road.Ground.push_back({Moved(Ellipse(Vec2(0.45f), 10), cover), engine::kWhite.Shaded(0.8f), 2, true});
    // The smaller, lighter disc lies a level higher and leaves a dark ring 0.1 wide around it.
    road.Ground.push_back({Moved(Ellipse(Vec2(0.35f), 10), cover), engine::kWhite.Shaded(0.93f), 3, true});
    tile.Add(road);
}

void PaintLanes(Tile& tile, Stretch stretch) {
    constexpr float kPitch = kTileLength / 8, kDash = 2.8f, kHalfWidth = 0.075f;
    Scenery paint;
    for (float z = stretch.From; z < stretch.To; z += kPitch) {
        // Both dashes and edge lines are cut at the end of the stretch. If only 1 is left after
        // the last start, the dash is 1 long instead of 2.8.
        const float end = std::min(z + kPitch, stretch.To);
        for (int lane = 1; lane < kLaneCount; ++lane) {
            // Counting from lane 1 gives the lines between two lanes; the outer edges get the
            // solid lines below.
            const float x = LaneX(lane) - kLaneWidth / 2;
            paint.Pave({x - kHalfWidth, z}, {x + kHalfWidth, std::min(z + kDash, end)}, kRoadPaint, 2);
        }
        for (const float side : kSides) {
            paint.Pave({side * kEdgeX - kHalfWidth, z}, {side * kEdgeX + kHalfWidth, end}, Rgb(0xF2C544), 2);
        }
    }
    tile.Add(paint);
}

void LayPavement(Tile& tile, Side side, Stretch stretch, Color paint) {
    constexpr float kSpan = kFacadeX - kKerbX, kWalk = kPavementX - kKerbX;
    const float sign = side;
    // One piece is modelled and laid several times, none longer than 12.5: a stretch of 30 becomes
    // three pieces of 10. The stretch must be longer than zero, since its length is divided by
    // their number.
    const int pieces = static_cast<int>(std::ceil((stretch.To - stretch.From) / 12.5f));
    const float length = (stretch.To - stretch.From) / pieces, edge = length / 2;

    Scenery piece;
    // Always even, so that a piece starts with chalk, ends with `paint` and joins the next without
    // two alike. A piece of 10 gets 4 * 2 = 8 stones of 1.25.
    const int stones = static_cast<int>(length / 2.4f) * 2;
    for (int i = 0; i < stones; ++i) {
        AddKerb(piece.Trim, length * i / stones - edge, length * (i + 1) / stones - edge, 0, kKerbWidth,
                i % 2 ? paint : kChalk);
    }
    // From afar one plain kerb in the mean of both colours stands in for the stones.
    AddKerb(piece.Coarse, -edge, edge, 0, kKerbWidth, engine::Lerp(paint, kChalk, 0.5f));
    AddKerb(piece.Bulk, -edge, edge, kWalk - kRimWidth, kRimWidth, kConcrete);
    piece.Pave({-edge, kWalk}, {edge, kSpan}, kPaving);
    for (int band = 0; band < 3; ++band) {
        const float x = length * band / 3 - edge;
        piece.Pave({x, kWalk}, {x + 0.7f, kSpan}, Rgb(0xC98F72), 1);
    }
    piece.Pave({-edge, kWalk + 0.8f}, {edge, kWalk + 1.1f}, Rgb(0xEFC850), 2);
    for (int i = 0; i < pieces; ++i) tile.Line(piece, side, stretch.From + (i + 0.5f) * length, kKerbX);

    tile.AddWater({sign * (kKerbX + kKerbWidth), stretch.From}, {sign * (kPavementX - kRimWidth), stretch.To}, 0.1f);
    for (const float z : {stretch.From, stretch.To}) {
        // A slab closes the gutter where the stretch stops inside the tile. At the tile's own ends
        // the gutter stays open.
        if (z <= 0 || z >= kTileLength) continue;
        Scenery end;
        end.Bulk += Block({0.3f, kKerbHeight + 0.02f, kWalk + 0.04f}).Colored(kChalk).At({0, 0, kWalk / 2});
        tile.Line(end, side, z, kKerbX);
    }
}

void PlantGutter(Tile& tile, Side side, Stretch stretch, int seed) {
    constexpr std::array kBanners{kTurquoise, kRed, kGold, kBlue};
    constexpr std::array kBlooms{Rgb(0xF0477E), kGold, kRed, kChalk};
    constexpr float kPitch = kTileLength / 6;
    // The two sides take turns, and no shadow reaches beyond the tile's end.
    const int first = side == kLeftSide ? 0 : 1;
    for (int slot = 0; slot < 6; ++slot) {
        // A shift of 0 to 3 breaks the even spacing, except in the last slot, which stays clear of
        // the tile's end. The seed must not be negative, as it also picks from the arrays below.
        const float z = 1 + slot * kPitch + (slot < 5 ? (seed * 7 + slot * 3) % 4 : 0);
        if (z < stretch.From || z > stretch.To) continue;
        if (slot % 2 == first) {
            tile.Line(PlaneTree(seed * 12 + slot), side, z, kGutterX);
            continue;
        }
        // The three slots without a tree have `slot / 2` at 0, 1 and 2 on either side. The middle
        // one gets the charity box and no lamp.
        if (slot / 2 != 1) tile.Line(StreetLamp(kBanners[seed % 4]), side, z, kPavementX);
        tile.Line(slot / 2 == 1 ? CharityBox() : FlowerBed(kBlooms[(seed + slot / 2) % 4]), side, z + 2.2f,
                  kPavementX + 0.35f);
    }
}

void BuildRow(Tile& tile, Side side, float z, const std::vector<Plot>& plots, int seed) {
    // Turned to the road, +x points at the rider on the right side and away from him on the left.
    const float towardsRider = side;
    for (const Plot& plot : plots) {
        const float width = std::visit([](const auto& kind) { return kind.Width; }, plot);
        const House* house = std::get_if<House>(&plot);
        // `Tile::Line` takes the middle of a plot, while `z` is its start: plots of 10 and 14 from
        // z = 0 are centred at 5 and 17. Only houses use up a seed, so putting a landmark in a
        // house's place changes the looks of the houses after it.
        tile.Line(house ? Building(*house, towardsRider, seed++) : std::get<Landmark>(plot).Build(width, towardsRider),
                  side, z + width / 2, kFacadeX);
        z += width;
    }
}

}  // namespace game::art
