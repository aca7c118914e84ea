/*
 * Builds the special plots that stand in a row in place of a house: places of worship and leisure,
 * a market and a site under construction. Each function works in the frame of a house, with its
 * front at z = 0, centred on x = 0, and fills whatever width it is given. `towardsRider` is 1 or
 * -1 and multiplies x and turning angles, so that side walls worth seeing face the rider and tall
 * parts take a chosen end. Small helpers supply walls, arches and domes, and `Building` supplies
 * the houses behind open plots.
 */
#include "art/city/landmarks.h"

#include "art/city/buildings.h"
#include "art/city/furniture.h"

namespace game::art {

namespace {

constexpr Color kOldBrick = Rgb(0xE4B872);
constexpr Color kTileBlue = Rgb(0x1FB5C4);
constexpr Color kLapis = Rgb(0x1B4AA3);
constexpr Color kLawn = Rgb(0x6DB54A);

/// A plain mass of masonry between two corners, with its shadow.
void AddMass(Scenery& scenery, Vec3 a, Vec3 b, Color color) {
    // The underside is left out because every mass here starts at y = 0, where it can't be seen.
    scenery.Bulk += BoxBetween(a, b).Without(-kUp).Colored(color).ShadedNearGround(3, 0.25f);
    scenery.CastBox(a, b);
}

Shape OnionDome(float radius) {
    const Outline profile{{0.86f, 0},    {0.98f, 0.25f}, {1, 0.48f},    {0.92f, 0.76f},
                          {0.7f, 1.04f}, {0.36f, 1.3f},  {0.1f, 1.48f}, {0, 1.62f}};
    Shape dome = Lathe(profile, 14).Colored(kTileBlue).Graded({0.85f, 0.9f, 0.95f}, {1.3f, 1.15f, 1.1f}).Glossy(0.4f);
    dome += Lathe({{0.86f, -0.7f}, {0.86f, -0.38f}}, 14).Colored(kOldBrick);
    dome += Lathe({{0.88f, -0.38f}, {0.88f, -0.08f}}, 14).Colored(kLapis);
    dome += Lathe({{0.9f, -0.08f}, {0.9f, 0.02f}}, 14).Colored(kCream);
    dome += Lathe({{0.02f, 1.55f}, {0.08f, 1.7f}, {0.02f, 1.8f}, {0, 2.1f}}, 4).Colored(kGold);
    return std::move(dome.Glowing(0.25f).Scaled(radius));
}

Shape Minaret(float height) {
    const float gallery = height - 3;
    Shape tower;
    tower += Lathe({{0.56f, 0}, {0.5f, gallery - 1.2f}}, 6).Colored(kTileBlue);
    tower += Lathe({{0.54f, gallery - 1.2f}, {0.54f, gallery}}, 6).Colored(kLapis);
    tower += Lathe({{0.52f, gallery}, {0.95f, gallery + 0.5f}, {0.95f, gallery + 1}}, 6).Colored(kCream);
    tower += Lathe({{0.4f, gallery + 1}, {0.4f, height - 1}}, 6).Colored(kLapis);
    tower +=
        Lathe({{0, height - 1}, {0.8f, height - 1}, {0.45f, height - 0.3f}, {0, height + 0.4f}}, 6).Colored(kTileBlue);
    return std::move(tower.Glowing(0.2f));
}

/// Blind arches along a wall `width` wide.
Scenery Arcade(float width, float height, Color niche) {
    Scenery arcade;
    // Rounding down keeps the arches at least 2.3 apart: a width of 12 gives five, 2.4 apart, from
    // -4.8 to 4.8. A wall narrower than 2.3 gets none.
    const int count = static_cast<int>(width / 2.3f);
    for (int i = 0; i < count; ++i) {
        const Area arch = Area::Around((i + 0.5f) * width / count - width / 2, 1.4f, 0.6f, height - 1.6f);
        AddArch(arcade.Bulk, arch, 0.06f, niche);
        // Wider than the niche but 0.03 behind it, so only its edge shows, as a frame.
        AddArch(arcade.Trim, arch.Grown(0.16f), 0.03f, kCream);
    }
    AddLedge(arcade.Bulk, Area::Around(0, width, height - 0.5f, 0.52f), 0.12f, kTileBlue);
    return arcade;
}

/// A low house that closes the view at the back of an open plot.
Scenery Backdrop(float width, float towardsRider, int seed) {
    return Building({width, Style::Plaster, 3}, towardsRider, seed).Placed({0, 0, kHouseDepth});
}

}  // namespace

// The dome takes the end nearer the rider and the portal the far end. Both are set from `edge`, so
// they move apart as the plot widens.
Scenery Mosque(float width, float towardsRider) {
    constexpr float kWall = 5, kPortal = 9.6f;
    const float edge = width / 2;
    Scenery mosque = Arcade(width, kWall, kLapis);
    AddMass(mosque, {-edge, 0, 0}, {edge, kWall, kHouseDepth}, kOldBrick);
    // A second arcade covers the side wall on the rider's end, as long as the house is deep.
    mosque += Arcade(kHouseDepth, kWall, kLapis).Placed({towardsRider * edge, 0, kHouseDepth / 2}, towardsRider * -90);

    // The portal stands at the far end, so that it does not hide the dome.
    Scenery portal;
    AddMass(portal, {-3.2f, 0, -0.6f}, {3.2f, kPortal, 1.6f}, kOldBrick);
    portal.Signs += MuralPlate(Mural::Tiles, 5.9f).At({0, 4.85f, -0.64f});
    // Each arch lies 0.04 in front of the last, over a wall at 0.6 and tiles at 0.64. The smaller
    // ones have to come further forward, or the larger would cover them.
    AddArch(portal.Bulk, Area::Around(0, 4.2f, 0, 7.8f), 0.68f, kCream);
    AddArch(portal.Bulk, Area::Around(0, 3.7f, 0, 7.45f), 0.72f, Rgb(0x14678C));
    AddArch(portal.Bulk, Area::Around(0, 2, 0, 3.6f), 0.76f, kLeather);
    // Three panels one above another, at 2.2, 5.05 and 7.9, on the portal's side that the rider
    // sees.
    portal.Signs += MuralPlate(Mural::Tiles, 1.9f)
                        .Repeated(3, kUp * 2.85f)
                        .Turned({0, towardsRider * -90, 0})
                        .At({towardsRider * 3.24f, 2.2f, 0.5f});
    portal.Bulk += Minaret(6.5f).At({2.6f, kPortal, 0.4f}).Mirrored();
    mosque += portal.Placed({-towardsRider * (edge - 4), 0, 0});

    // The foot of the dome is at 7.3, so its drum reaches down to 4.78 and sinks into the roof at
    // 5.
    const Vec3 dome(towardsRider * (edge - 6.5f), kWall + 2.3f, 3.4f);
    mosque.Bulk += OnionDome(3.6f).At(dome);
    mosque.CastBall(dome + kUp * 2.f, 4);
    return mosque;
}

Scenery Park(float width, float towardsRider) {
    constexpr std::array kCrowns{Rgb(0x6FB842), Rgb(0xF08FC0), Rgb(0x4FA046), Rgb(0xE9B93A)};
    const float edge = width / 2;
    Scenery park = Backdrop(width, towardsRider, 7);
    park.Pave({-edge, 0}, {edge, kHouseDepth}, kLawn);
    // Layer 1 puts the path over the lawn, which covers the same ground.
    park.Pave({-4.6f, 0}, {4.6f, 7.6f}, Rgb(0xEBD9B8), 1);

    const Vec3 pool(0, 0, 3.6f);
    park.Bulk += Lathe({{3, 0}, {3, 0.5f}, {2.7f, 0.5f}, {2.7f, 0.35f}}, 8).Colored(kChalk).At(pool);
    // The water lies 0.03 above the basin's inner floor, which keeps the two from flickering.
    park.Bulk += Lathe({{2.7f, 0.38f}, {0, 0.38f}}, 8).Colored(Rgb(0x35C0E0)).Glowing(0.7f).At(pool);
    park.Trim += Lathe({{0.3f, 0.4f}, {0.2f, 1.1f}, {1, 1.45f}, {0, 1.4f}}, 8).Colored(kTileBlue).At(pool);
    // `Curved` makes seven points out of four with two steps per stretch, one for each of the
    // seven radii. Changing the points or steps means changing the radii too.
    Shape jets = Tube(Curved({{0, 1.4f, 0}, {0.7f, 2.5f, 0}, {1.5f, 1.9f, 0}, {1.9f, 0.4f, 0}}, 2),
                      {0.04f, 0.05f, 0.07f, 0.08f, 0.1f, 0.11f, 0.16f}, 3);
    park.Trim +=
        (jets.Around(kUp, 6) + Cone(0.16f, 0, 2, 4).At(kUp * 1.4f)).Colored(Rgb(0xC4EEFF)).Glowing(0.8f).At(pool);

    // The outer trees stand forward at z = 4 and the inner two back at 9.5, which leaves the
    // middle open for the pool. With a width of 22 they are at x = -9, -3, 3 and 9, each with a
    // cypress 2.2 further in.
    for (int i = 0; i < 4; ++i) {
        const float x = (i - 1.5f) * (width - 4) / 3;
        park += GardenTree(kCrowns[i], i).Placed({x, 0, i % 3 ? 9.5f : 4});
        park += Cypress(6.5f + i % 2).Placed({x + 2.2f * (i < 2 ? 1 : -1), 0, i % 3 ? 10.8f : 7.5f});
    }
    for (const float end : {-1.f, 1.f}) {
        // The first bed is 2.1 wide around x = 6, so it starts at 4.95, just off the path that
        // ends at 4.6. Plots of 14 or less get no beds.
        for (float x = 6; x < edge - 1; x += 2.9f) park += FlowerBed(end < 0 ? kRed : kGold).Placed({end * x, 0, 0.5f});
        // The quarter turn makes both benches face the pool.
        park += Bench().Placed({end * 4, 0, 3.6f}, end * 90);
    }
    Scenery name;
    name.Bulk += Block({3.4f, 1.5f, 0.3f}).Colored(kOldBrick);
    name.Signs += BoardPlate(Board::Park, 3.1f).At({0, 0.95f, -0.19f});
    park += name.Placed({-towardsRider * 5.5f, 0, 1.2f}, towardsRider * -60);
    return park;
}

Scenery WalledGarden(float width, float towardsRider) {
    constexpr float kWall = 3.2f;
    const float edge = width / 2;
    Scenery garden = Arcade(width, kWall, kOldBrick.Shaded(0.8f));
    AddMass(garden, {-edge, 0, 0}, {edge, kWall, 0.4f}, kOldBrick);
    AddMass(garden, {-1.5f, 0, -0.3f}, {1.5f, 4.3f, 0.7f}, kOldBrick);
    AddArch(garden.Bulk, Area::Around(0, 1.9f, 0, 3.5f), 0.35f, Rgb(0x1D8C96));
    garden.Pave({-edge, 0}, {edge, kHouseDepth}, kLawn);
    // The house stands at z = 7, nearer than a `Backdrop`, and so over the back part of the lawn.
    garden += Building({width, Style::Brick, 3}, towardsRider, 2).Placed({0, 0, 7});
    // The tree is raised by 0.9, which brings the bottom of its crown to 3.25, just above the wall
    // of 3.2. The wall hides the lifted foot.
    garden += GardenTree(Rgb(0xEE86BE), 3).Placed({-edge * 0.55f, 0.9f, 1.6f});
    garden += GardenTree(Rgb(0x6FB842), 5).Placed({edge * 0.55f, 0.6f, 2.2f});
    garden += Cypress(9).Placed({0, 0, 3.6f});
    // Jasmine spills over the wall.
    for (const float x : {-edge + 1.2f, edge - 1.6f, edge - 2.9f}) {
        // The whole part of x is the seed, so each bush has its own shape: with a width of 16 the
        // seeds are -6, 6 and 5.
        garden.Trim +=
            Shrub({1.1f, 0.75f, 0.6f}, x < 0 ? kChalk : Rgb(0xF0609F), static_cast<int>(x)).At({x, kWall - 0.1f, 0});
    }
    return garden;
}

Scenery BuildingSite(float width, float towardsRider) {
    constexpr Color kPrimer = Rgb(0xB4472F);
    constexpr int kFloors = 4;
    const float edge = width / 2;
    Scenery site = Backdrop(width, towardsRider, 4);
    site.Pave({-edge, 0}, {edge, kHouseDepth}, kCardboard);
    // The sheets are stretched to fill the width exactly: 20 gives 16 sheets of 1.25 each.
    const int sheets = static_cast<int>(width / 1.2f);
    for (int i = 0; i < sheets; ++i) {
        AddPanel(site.Bulk, {width * i / sheets - edge, width * (i + 1) / sheets - edge, 0, 2.4f}, 0,
                 i % 2 ? kGold : kBlue);
    }
    site.Signs += BoardPlate(Board::Works, 4.4f).At({0, 1.6f, -0.05f});

    const float inner = edge - 0.7f;
    // Three posts across, then the whole row again 7 further back, which makes six.
    site.Bulk +=
        Post({-inner, 0, 1}, kFloors * 3.2f + 1.5f, 0.3f, kPrimer).Repeated(3, {inner, 0, 0}).Repeated(2, {0, 0, 7});
    for (int floor = 1; floor <= kFloors; ++floor) {
        const float y = floor * 3.2f;
        site.Bulk += BoxBetween({-inner - 0.2f, y - 0.3f, 0.8f}, {inner + 0.2f, y, 8.2f}).Colored(kConcrete);
        // Crossed braces fill only the right half of the front; the left half holds the walls
        // added below.
        site.Trim += Wire({0, y - 3.2f, 1}, {inner, y, 1}, 0.09f, kPrimer) +
                     Wire({0, y, 1}, {inner, y - 3.2f, 1}, 0.09f, kPrimer);
        // Walls stand on the two lowest slabs only, 2.9 high on the first and 1.45 on the second,
        // as if still being laid. The depths put them from z = 1.1 to 8.
        if (floor < 3) AddLedge(site.Bulk, {-inner, 0, y, y + 2.9f / floor}, -1.1f, Rgb(0xD98850), -8);
    }
    site.CastBox({-inner, 0, 1}, {inner, kFloors * 3.2f, 8});

    // The crane swings its jib over the street.
    constexpr float kJib = 19;
    // The mast stands at the rider's end. Its jib runs from z = 8 to -8, so the weight at 7.2
    // hangs over the plot and the load at -5 over the street.
    const float x = towardsRider * (edge - 2);
    site.Bulk += Post({x, 0, 3}, kJib + 3, 0.6f, kGold);
    site.Bulk += Beam({x, kJib, 8}, {x, kJib, -8}, {0.5f, 0.5f}).Colored(kGold);
    site.Bulk += Box({1, 1.3f, 1.8f}).Colored(kConcrete).At({x, kJib - 0.6f, 7.2f});
    for (const float z : {-6.f, 7.5f}) site.Bulk += Wire({x, kJib + 3, 3}, {x, kJib, z}, 0.06f, kCharcoal);
    site.Bulk +=
        Wire({x, kJib, -5}, {x, 13, -5}, 0.05f, kCharcoal) + Box({3, 0.35f, 0.5f}).Colored(kPrimer).At({x, 13, -5});
    return site;
}

Scenery Cinema(float width, float towardsRider) {
    constexpr float kHeight = 12.5f;
    constexpr std::array kFilms{Mural::Kites, Mural::Goldfish, Mural::Pomegranates};
    const float edge = width / 2;
    Scenery cinema;
    AddMass(cinema, {-edge, 0, 0}, {edge, kHeight, kHouseDepth}, Rgb(0xF3DDB5));
    AddLedge(cinema.Bulk, Area::Around(0, width, kHeight - 0.5f, 0.55f), 0.4f, kRed);
    AddPanel(cinema.Bulk, Area::Around(0, width - 3, 0, 3.2f), 0.04f, Rgb(0x5A1E28), Rgb(0xE8A04A));
    // Each bay shows its film twice, large above the canopy and small beside the door. The gold
    // pillars end at 3.4, where the canopy begins.
    for (int i = 0; i < 3; ++i) {
        const float x = (i - 1) * width * 0.3f;
        AddLedge(cinema.Bulk, Area::Around(x, 3.3f, 5.9f, 4.8f), 0.2f, kNavy);
        cinema.Signs += MuralPlate(kFilms[i], 3).At({x, 8.3f, -0.24f});
        AddLedge(cinema.Trim, Area::Around(x, 0.4f, 0, 3.4f), 0.3f, kGold);
        cinema.Signs += MuralPlate(kFilms[i], 1.2f).At({x + 1, 1.7f, -0.08f});
        AddPanel(cinema.Trim, Area::Around(x - 0.95f, 1.1f, 0, 2.5f), 0.08f, Rgb(0x3B4A58), Rgb(0x86B4CC));
    }

    // A canopy with the name on all three sides.
    const float reach = edge - 1.5f;
    AddLedge(cinema.Bulk, {-reach, reach, 3.4f, 4.5f}, 3, Rgb(0xB3202C));
    cinema.Signs += BoardPlate(Board::Cinema, 4.2f).At({0, 3.95f, -3.04f});
    // `Around` and the turn place one board at each end of the canopy, just beyond `reach`. The
    // last move has to follow them, and brings both to the middle of its depth of 3.
    cinema.Signs += BoardPlate(Board::Cinema, 2.9f)
                        .At({0, 3.95f, -reach - 0.04f})
                        .Around(kUp, 2)
                        .Turned({0, 90, 0})
                        .At({0, 0, -1.5f});
    // Eleven gaps of `reach / 5.5` make `2 * reach`, so the twelve bulbs run exactly from end to
    // end.
    cinema.Trim +=
        Ball(0.11f, 4, 2).Colored(kHeadLamp).Glowing().At({-reach, 3.35f, -3}).Repeated(12, {reach / 5.5f, 0, 0});
    cinema.Signs +=
        MuralPlate(Mural::Tea, 4.6f).Turned({0, towardsRider * -90, 0}).At({towardsRider * (edge + 0.05f), 8.2f, 3});
    return cinema;
}

Scenery Bazaar(float width, float towardsRider) {
    constexpr std::array kStalls{Trade::Carpets, Trade::Nuts, Trade::Tea, Trade::Sweets};
    constexpr float kHeight = 5.6f, kGate = 5;
    const float edge = width / 2, stall = (width - kGate) / 4;
    // The fixed seed makes the bazaar the same each time. The stalls draw from this one source in
    // turn, so their order affects their look.
    engine::RandomSource random(3);
    Scenery bazaar;
    AddMass(bazaar, {-edge, 0, 0}, {edge, kHeight, kHouseDepth}, kOldBrick);
    AddLedge(bazaar.Bulk, Area::Around(0, width, kHeight - 0.7f, 0.45f), 0.12f, kTileBlue);
    for (int i = 0; i < 4; ++i) {
        // The gate splits the row, and each half is pushed out by half its width. With a width of
        // 25 the stalls are 5 wide, at -10, -5, 5 and 10.
        const float x = (i - 1.5f) * stall + (i < 2 ? -kGate : kGate) / 2;
        bazaar += ShopFront(kStalls[i], stall, towardsRider, random).Placed({x, 0, 0});
        bazaar.Bulk +=
            Lathe({{2.1f, 0}, {1.8f, 1.1f}, {1, 1.85f}, {0, 2.2f}}, 8).Colored(kOldBrick).At({x, kHeight, 2.3f});
    }
    AddMass(bazaar, {-kGate / 2, 0, -0.6f}, {kGate / 2, 8.4f, 2}, kOldBrick);
    bazaar.Signs += BoardPlate(Board::Bazaar, 4.6f).At({0, 7.4f, -0.64f});
    AddArch(bazaar.Bulk, Area::Around(0, 4.2f, 0, 6.5f), 0.64f, kTileBlue);
    // The vaults of the lane behind it, ever smaller and nearer to its lamps.
    Shape vaults;
    for (int i = 0; i < 4; ++i) {
        const Color lit = engine::Lerp(Rgb(0x5A3622), Rgb(0xF2B35A), i / 3.f);
        // Each arch is smaller, brighter and 0.02 further forward than the last, so flat shapes in
        // front of the gate look like a lane that leads inwards.
        AddArch(vaults, Area::Around(0, 3.4f - i * 0.7f, 0, 5.9f - i * 0.95f), 0.68f + i * 0.02f, lit);
    }
    bazaar.Bulk += vaults.Glowing(0.7f);

    Scenery vents;
    for (const float x : {-0.7f, 0.f, 0.7f}) AddArch(vents.Bulk, Area::Around(x, 0.42f, 9.4f, 2.8f), 1.24f, kLeather);
    // Copies the three slits to all four sides. It turns everything in `Bulk`, so the tower and
    // its cap must be added afterwards.
    vents.Bulk.Around(kUp, 4);
    AddMass(vents, {-1.2f, 0, -1.2f}, {1.2f, 12.6f, 1.2f}, kOldBrick);
    vents.Bulk += Box({2.8f, 0.3f, 2.8f}).Colored(kCream).At({0, 12.7f, 0});
    bazaar += vents.Placed({-towardsRider * (edge - 1.6f), 0, 2.5f});
    return bazaar;
}

}  // namespace game::art
