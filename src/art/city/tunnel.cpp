/*
 * Builds the metro tunnel and the gate at its end. A tile is four equal bays in a row: `Bay` gives
 * the vault, platforms and tracks, and `Compose` lines both walls with station furniture, a parked
 * train or cables, as the variant asks. `Tile::Show` bakes the result once for each variant and
 * detail level. The gate is made of separate cached models instead, and shares only the measures
 * and the wall colour with the bays.
 */
#include <cmath>

#include "art/city/furniture.h"
#include "art/city/street.h"
#include "art/city/tile.h"

namespace game::art {

namespace {

constexpr float kWallX = 9.4f, kPlatformX = 5.7f, kPlatformY = 0.7f, kCeilingY = 7.2f;
// `Compose` sets four bays end to end, 4 * 12.5 = 50, so this divisor and its loop must change
// together.
constexpr float kBay = kTileLength / 4;
constexpr Color kWallTile = Rgb(0xF2EAD3);
constexpr Color kStripLight = Rgb(0xF4FBFF);

/// The right half of the vault, from the platform up. All tiles share it, so any two join.
constexpr std::array<Vec2, 9> kVault{{{kWallX, 0},
                                      {kWallX, 1.5f},
                                      {kWallX, 1.9f},
                                      {kWallX, 3.5f},
                                      {kWallX, 4},
                                      {8.4f, 5.4f},
                                      {6.2f, 6.5f},
                                      {3.2f, 7.05f},
                                      {0, kCeilingY}}};

/// A face of the right half that looks inwards, between two points of a cross-section.
void AddStrip(Shape& shape, Vec2 low, Vec2 high, float from, float to, Color color) {
    // The order of the points decides which side shows. A line that climbs faces the road and one
    // that runs outwards faces up, so `Bay` can use this for the platform's edge and top too.
    // Swapping `low` and `high` turns the face away.
    shape.Face({{low, to}, {high, to}, {high, from}, {low, from}}, color);
}

/// One bay of the vault. It is brightest in the middle, under its lamps.
Shape Vault(Color band) {
    constexpr int kSlices = 6;
    const std::array<Color, kVault.size() - 1> colors{band.Shaded(0.6f), band,          kWallTile,     band,
                                                      kWallTile,         Rgb(0xB9C2CC), Rgb(0x8E9BAD), Rgb(0x74839A)};
    Shape vault;
    for (int slice = 0; slice < kSlices; ++slice) {
        for (std::size_t i = 1; i < kVault.size(); ++i) {
            // Chequers the five lowest strips. With an even number of slices the pattern also
            // alternates across the joint of two bays.
            const float tone = i < 6 && (slice + i) % 2 ? 0.94f : 1;
            AddStrip(vault, kVault[i - 1], kVault[i], kBay * slice / kSlices, kBay * (slice + 1) / kSlices,
                     colors[i - 1].Shaded(tone));
        }
    }
    vault.Glowing(0.6f).Edited([](engine::Vertex& vertex) {
        // The factor is 0.78 at both ends of a bay, so neighbours meet without a jump, and 1.05 at
        // z 6.25. Colour is held by the vertices, so the slices are what gives the curve its
        // steps. It reads z within the bay and has to run before the bay is placed.
        vertex.SetColor(vertex.GetColor().Shaded(0.78f + 0.27f * std::sin(vertex.Position.z / kBay * engine::kPi)));
    });
    return vault;
}

/// The arch between two bays.
Shape Rib(Color color) {
    Shape rib;
    const auto inner = [](Vec2 p) { return p * Vec2(0.95f, 0.94f); };
    for (std::size_t i = 4; i < kVault.size(); ++i) {
        // The first five points stand in one upright line at `kWallX`, so a single piece from
        // point 0 to point 4 covers them. `inner` takes (9.4, 4) to (8.93, 3.76), which is how far
        // the arch juts out.
        const Vec2 low = kVault[i == 4 ? 0 : i - 1], high = kVault[i];
        rib.Face({{inner(low), 0}, {inner(high), 0}, {high, 0}, {low, 0}}, color);
        AddStrip(rib, inner(low), inner(high), 0, 0.6f, color.Shaded(0.8f));
    }
    return std::move(rib.Glowing(0.4f));
}

Scenery Bay(Color band, bool platforms) {
    Scenery bay;
    Shape half = Vault(band) + Rib(band);
    half += BoxBetween({3.3f, 6.6f, 2.5f}, {3.7f, 6.75f, kBay - 2}).Colored(kStripLight).Glowing();
    half += BoxBetween({kWallX - 0.35f, 4.05f, 3.5f}, {kWallX - 0.1f, 4.25f, kBay - 3}).Colored(kHeadLamp).Glowing();
    const float top = platforms ? kPlatformY : 0.15f;
    AddStrip(half, {kPlatformX, 0}, {kPlatformX, top}, 0, kBay, kIron);
    AddStrip(half, {kPlatformX, top}, {kPlatformX + 0.45f, top}, 0, kBay, kGold);
    AddStrip(half, {kPlatformX + 0.45f, top}, {kWallX, top}, 0, kBay, platforms ? Rgb(0xCFC6B8) : kIron);
    // Closes the end of the platform at the bay's start. It shows where a station, 0.7 high,
    // follows a tile whose walkway is only 0.15 high.
    AddPanel(half, {kPlatformX, kWallX, 0, top}, 0, kIron);
    // Up to here there is only the right half; mirroring adds the left one, with its own row of
    // lamps.
    bay.Bulk += half.Mirrored();

    bay.Pave({-kPlatformX, 0}, {kPlatformX, kBay}, Rgb(0x767B88));
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const float x = LaneX(lane);
        // The levels stack the track: bed 1, sleepers 2, rails 3. `BakeGround` lifts each by
        // 0.004, which puts the rails at 0.012, so that they don't flicker against each other. At
        // low detail it leaves out level 1, and with it the beds.
        bay.Pave({x - 1.05f, 0}, {x + 1.05f, kBay}, Rgb(0x4A4E5A), 1);
        for (int sleeper = 0; sleeper < 8; ++sleeper) {
            // Sleepers are 1.5625 apart. The last starts at 10.94 and the next bay's first at
            // 12.5, so the spacing runs on over the joint.
            const float z = sleeper * kBay / 8;
            bay.Pave({x - 0.95f, z}, {x + 0.95f, z + 0.4f}, Rgb(0x6E6257), 2);
        }
        for (const float rail : {x - 0.68f, x + 0.68f}) bay.Pave({rail - 0.05f, 0}, {rail + 0.05f, kBay}, kSteel, 3);
    }
    return bay;
}

/// What a passenger on the platform sees of one bay; its origin is at the foot of the wall.
Scenery StationWall(int bay) {
    // One for each bay of the tile; `bay` must be 0 to 3.
    constexpr std::array kMurals{Mural::Tiles, Mural::Goldfish, Mural::Carpet, Mural::Pomegranates};
    Scenery wall = Bench().Placed({-2.4f, kPlatformY, -0.5f});
    wall.Signs += BoardPlate(Board::Station, 4.4f).At({-2.4f, 2.75f, -0.05f});
    wall.Signs += MuralPlate(kMurals[bay], 1.7f).At({1.6f, 2.55f, -0.05f}).Repeated(2, {2, 0, 0});
    // `Line` turns the wall's front to the road, so -z leads towards the tracks: this pillar
    // stands at x 7.4, on the platform between 5.7 and 9.4.
    wall.Bulk += Cylinder(0.32f, 5.3f, 6).Colored(kChalk).Glowing(0.4f).At({0, kPlatformY, -2});
    return wall;
}

Scenery Carriage() {
    // A little short of a bay, so that carriages in neighbouring bays are 0.3 apart.
    constexpr float kLength = kBay - 0.3f;
    Scenery carriage;
    carriage.Bulk += Box({kLength, 3, 2.5f}, 0.35f).Colored(kChalk).Glowing(0.55f).At({0, 2, 1.25f});
    carriage.Bulk += Box({kLength - 1, 0.5f, 2}).Colored(kRubber).At({0, 0.35f, 1.25f});
    AddPanel(carriage.Bulk, Area::Around(0, kLength - 0.7f, 1.15f, 0.4f), 0.02f, kRed);
    Shape windows;
    for (int i = 0; i < 7; ++i) {
        const float x = (i - 3) * 1.5f;
        // Doors come at i 1 and 5, which is x -3 and 3. Band, doors and windows lie 0.02, 0.04 and
        // 0.06 out, so that none shares a plane with another.
        if (i % 4 == 1) AddPanel(carriage.Bulk, Area::Around(x, 1.3f, 0.85f, 2.2f), 0.04f, kBlue);
        AddPanel(windows, Area::Around(x, 1.05f, 1.85f, 0.95f), 0.06f, Rgb(0xFFE9A8));
    }
    carriage.Bulk += windows.Glowing();
    Shape cab;
    AddPanel(cab, Area::Around(0, 1.7f, 1.9f, 1.05f), kLength / 2 + 0.02f, kGlass);
    AddPanel(cab, Area::Around(0, 1.8f, 1.15f, 0.4f), kLength / 2 + 0.02f, kRed);
    // The cab's front is drawn half a length from the middle, set twice around the upright axis
    // for both ends, and turned to look along the carriage.
    carriage.Bulk += cab.Around(kUp, 2).Turned({0, 90, 0}).At({0, 0, 1.25f});
    return carriage;
}

Scenery Cables() {
    constexpr std::array kColors{kRed, kCharcoal, kGold};
    Scenery cables;
    for (int i = 0; i < 3; ++i) AddLedge(cables.Bulk, Area::Around(0, kBay, 2.3f + i * 0.3f, 0.1f), 0.15f, kColors[i]);
    // As trim this is missing from the far mesh, while the cables and the signal, being bulk, stay
    // in it.
    AddLedge(cables.Trim, Area::Around(2, 1.1f, 0.15f, 1.9f), 0.6f, kSteel);
    cables.Bulk +=
        Post({-3, 0, -2.8f}, 2.4f, 0.1f, kCharcoal) + Box({0.3f, 0.9f, 0.45f}).Colored(kRubber).At({-3, 2.7f, -2.8f});
    cables.Bulk += Box({0.36f, 0.26f, 0.26f}).Colored(Rgb(0x22F066)).Glowing().At({-3, 2.55f, -2.8f});
    return cables;
}

void Compose(Tile& tile, int variant) {
    enum Variant { kLine, kStation, kSiding };
    constexpr std::array kBands{Rgb(0x1FA9B8), Rgb(0xD9453A), Rgb(0x2F6FC4)};
    for (int bay = 0; bay < 4; ++bay) {
        tile.Add(Bay(kBands[variant], variant == kStation).Placed({0, 0, bay * kBay}));
        const float middle = (bay + 0.5f) * kBay;
        for (const Side side : kSides) {
            // Only the right side has the train. Its front is at x 6.3 and it is 2.5 deep, which
            // leaves 0.6 to the wall.
            if (variant == kSiding && side == kRightSide) {
                tile.Line(Carriage(), side, middle, kPlatformX + 0.6f);
            } else {
                tile.Line(variant == kStation ? StationWall(bay) : Cables(), side, middle, kWallX);
            }
        }
    }
    if (variant != kStation) return;
    Scenery name;
    name.Signs += BoardPlate(Board::Station, 5).At({0, 6.1f, -0.05f});
    tile.Add(name.Placed({0, 0, kBay}));
}

// The gate is 11.2 wide. The outer lanes end at x 5, so all four lead through it.
constexpr float kGateX = 5.6f, kGateY = 5.2f;

Shape ExitWall() {
    Shape wall;
    AddPanel(wall, {kGateX, kWallX, 0, kCeilingY}, 0, kWallTile.Shaded(0.7f));
    AddPanel(wall, {0, kGateX, kGateY, kCeilingY}, 0, kWallTile.Shaded(0.7f));
    AddLedge(wall, {kGateX, kGateX + 0.5f, 0, kGateY}, 0.4f, kGreen);
    AddLedge(wall, {0, kGateX + 0.5f, kGateY, kGateY + 0.4f}, 0.4f, kGreen);
    return std::move(wall.Mirrored().Glowing(0.5f));
}

/// The ramp to the street as it is seen from below, and the light that it throws on the floor.
Shape Daylight() {
    Shape light;
    // The upper colour here is the lower one of the next panel, so no seam shows at 2.2.
    AddPanel(light, {-kGateX, kGateX, 0, 2.2f}, 0, Rgb(0xF5D9A0), Rgb(0xFFFBEA));
    AddPanel(light, {-kGateX, kGateX, 2.2f, kGateY}, 0, Rgb(0xFFFBEA), Rgb(0x8FCDF5));
    for (int lane = 0; lane < kLaneCount; ++lane) {
        light += Plate({{0, 1.7f}, {0.7f, 0.9f}, {0.7f, 0.45f}, {0, 1.2f}, {-0.7f, 0.45f}, {-0.7f, 0.9f}}, kGreen)
                     .At({LaneX(lane), 0, -0.1f});
    }
    return light;
}

}  // namespace

void BuildTunnelTile(Node& node, int variant) {
    // 4 becomes 1, a station. The remainder of a negative number stays negative, so `variant` must
    // be 0 or more.
    variant %= kTunnelTileCount;
    // The name is the key of the baked tile, so whatever `Compose` depends on, apart from the
    // detail level, has to be in it.
    Tile::Show(node, "tunnel " + std::to_string(variant), [variant](Tile& tile) { Compose(tile, variant); });
}

void BuildTunnelExit(Node& node) {
    AddModel(node, "city/exit wall", ExitWall);
    // Without light and haze the gate stays bright from afar. This material is not among
    // `SceneryMaterials`, so tinting those leaves it as it is.
    AddModel(node, "city/daylight", Daylight, engine::MakeMaterial({.Lit = false, .Hazed = false}));
    AddModel(
        node, "city/exit sign",
        [] {
            return BoardPlate(Board::Exit, 5).At({0, kGateY + 0.5f, -0.5f});
        },
        SignMaterial());
}

}  // namespace game::art
