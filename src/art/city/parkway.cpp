/*
 * Models one tile of road, pavements, houses and gardens as a single shape. `BuildParkwayTile`
 * takes two halves from `Side`, built from different seeds, and flips the second over x = 0.
 * `Side` lays the ground in strips from the middle outwards, then sets three plots, each a `House`
 * or a `Garden`. One random source per half is handed down through these functions, so the order
 * of the draws decides how the tile looks.
 */
#include "art/city/parkway.h"

#include "art/kit/kit.h"

namespace game::art {
namespace {

constexpr float kHalf = kParkwayLength / 2;
constexpr float kLanesEdge = 3.1f;
constexpr float kRoadEdge = 6;
constexpr float kPlotsEdge = 8.4f;
constexpr float kPlotWidth = 9;

constexpr Color kLawn = Rgb(0x86B85C);
constexpr std::array kLeaves{Rgb(0x5DA043), Rgb(0x79B544), Rgb(0x4B8F4A), Rgb(0xF0A3C0)};
constexpr std::array kWalls{Rgb(0xC9825A), Rgb(0xE8D3AE), Rgb(0xD9A878), Rgb(0xEFE6D4)};
constexpr std::array kCloths{kRed, kBlue, kGold, kTurquoise};

/// A flat strip along the whole tile.
Shape Strip(float fromX, float toX, float y, Color color) {
    // With `fromX` below `toX` the corners run anticlockwise as seen from above, so the face looks
    // up. Swapped, it would look down.
    Shape strip;
    return strip.Face({{fromX, y, -kHalf}, {fromX, y, kHalf}, {toX, y, kHalf}, {toX, y, -kHalf}}, color);
}

Shape Tree(engine::RandomSource& random, Color ground) {
    const float size = random.Range(1.1f, 1.6f);
    Shape tree = Cylinder(0.16f, 2, 5).Colored(kWood);
    tree += Lump({size, size * 0.8f, size}, random.Int(0, 99), true).Colored(random.Pick(kLeaves)).At({0, 2.5f, 0});
    // A shadow painted as a flat disc in a darker shade of the ground, so the caller must pass the
    // colour that lies under the tree.
    return tree += Cylinder(size * 0.8f, 0.02f, 10).Colored(ground.Shaded(0.72f)).At({0.4f, 0, 0.5f});
}

Shape Carpet(Color field) {
    Shape carpet = Block({2, 0.04f, 3}).Colored(kNavy);
    carpet += Block({1.65f, 0.06f, 2.65f}).Colored(field);
    // Each layer is 0.02 taller than the one around it, or it would be hidden. The turn comes
    // before the stretch, so that the stretch follows the carpet's long side.
    return carpet += Cylinder(0.55f, 0.08f, 4).Colored(kCream).Turned({0, 45, 0}).Scaled({1, 1, 1.5f});
}

/// With its front towards -x.
Shape House(engine::RandomSource& random) {
    const float height = random.Range(2.3f, 3);
    const Color wall = random.Pick(kWalls);
    Shape house = Block({7.6f, height, 10.6f}).Colored(wall).ShadedNearGround(2);
    // The parapets are flush with the walls: 3.65 + 0.15 = 3.8 and 5.15 + 0.15 = 5.3. Between them
    // remain 7 by 10, the size of the roof slab, so these numbers change together.
    house += Block({0.3f, 0.4f, 10.6f}).Colored(wall.Shaded(1.08f)).At({3.65f, height, 0}).Mirrored();
    house += Block({7.6f, 0.4f, 0.3f}).Colored(wall.Shaded(1.08f)).At({0, height, 5.15f}).Around(kUp, 2);
    house += Block({7, 0.05f, 10}).Colored(Rgb(0xC4BDB2)).At({0, height, 0});
    house += Box({0.1f, 1, 1.3f}).Colored(kGlass).At({-3.8f, height - 1.2f, -3.6f}).Repeated(4, {0, 0, 2.4f});
    house += Box({1.3f, 1, 0.1f}).Colored(kGlass).At({-2.3f, height - 1.2f, -5.3f}).Repeated(3, {2.3f, 0, 0});
    house +=
        Box({1.4f, 0.08f, 4}).Colored(random.Pick(kCloths)).Turned({0, 0, 20}).At({-4.4f, 1.7f, random.Range(-2, 2)});

    Shape roof =
        (Block({1.1f, 0.9f, 1.1f}, 0.08f).Colored(kChalk) + Block({1.14f, 0.5f, 0.7f}).Colored(kBlue).At({0, 0.2f, 0}))
            .At({-2, 0, -3.6f})
            .Repeated(random.Int(1, 3), {1.6f, 0, 0});
    roof += Cylinder(0.7f, 1.3f, 10).Colored(kChrome).Smooth().At({2, 0, 3.4f});
    roof += Cone(0.05f, 0.6f, 0.25f, 10).Colored(kChalk).Turned({-35, 0, 0}).At({-2.2f, 0.4f, 3.6f});
    roof += Carpet(random.Pick(kCloths)).Turned({0, random.Range(-15, 15), 0}).At({random.Range(-1.5f, 1), 0.05f, 0});
    return house += roof.At({0, height, 0});
}

Shape Garden(engine::RandomSource& random) {
    Shape garden =
        Block({1.4f, 0.03f, kParkwayLength}).Colored(kCream) + Block({kPlotWidth, 0.03f, 1.4f}).Colored(kCream);
    // The water stands 0.02 above the rim, whose flat top would otherwise cover it.
    garden += Cylinder(2.1f, 0.3f, 8).Colored(kChalk) + Cylinder(1.8f, 0.32f, 8).Colored(Rgb(0x3CC4D8)).Glowing(0.3f);
    garden += Ball({0.12f, 0.03f, 0.28f}, 5, 2).Colored(kOrange).At({0.9f, 0.33f, 0}).Around(kUp, 3);
    garden += Lump(Vec3(0.4f), 1)
                  .Colored(random.Pick(kCloths))
                  .At({1.3f, 0.2f, 3})
                  .Repeated(3, {0, 0, 1})
                  .Mirrored()
                  .Around(kUp, 2);
    for (const Vec2& corner : {Vec2(-3, -4), Vec2(3, -4), Vec2(-3, 4), Vec2(3, 4)})
        garden += Tree(random, kLawn).At({corner.x, 0, corner.y});
    return garden;
}

/// The right half of a tile.
Shape Side(int seed) {
    engine::RandomSource random(seed);
    Shape side = Strip(0, kLanesEdge, 0, Rgb(0x5E6070)) + Strip(kLanesEdge, kRoadEdge, 0, Rgb(0x74747F));
    side += Strip(kLanesEdge - 0.08f, kLanesEdge + 0.08f, 0.02f, kGold);
    side += Block({0.08f, 0.02f, 2}).Colored(kChalk).At({0.04f, 0, -4}).Repeated(3, {0, 0, 4});
    // Eight stones of 1.5 fill the tile from z = -6 to 6. It begins with chalk and ends with
    // turquoise, so the pattern runs on into the next tile.
    side += Block({0.35f, 0.2f, 1.5f}).Colored(kChalk).At({kRoadEdge, 0, -5.25f}).Repeated(4, {0, 0, 3});
    side += Block({0.35f, 0.2f, 1.5f}).Colored(kTurquoise).At({kRoadEdge, 0, -3.75f}).Repeated(4, {0, 0, 3});
    const Color paving = Rgb(0xDCC9A8);
    side += Strip(kRoadEdge, kPlotsEdge, 0, paving) + Strip(kPlotsEdge, 45, 0, kLawn);
    side += Tree(random, paving).Scaled(0.8f).At({7.6f, 0, -3}) + Tree(random, paving).Scaled(0.8f).At({7.6f, 0, 3});
    for (int plot = 0; plot < 3; ++plot) {
        const float x = kPlotsEdge + kPlotWidth * (static_cast<float>(plot) + 0.55f);
        // Of three successive numbers exactly one divides by 3, so a side gets one garden and two
        // houses.
        side += ((seed + plot) % 3 == 0 ? Garden(random) : House(random)).At({x, 0, 0});
    }
    return side;
}

}  // namespace

void BuildParkwayTile(Node& node, int variant) {
    AddModel(node, "parkway/" + std::to_string(variant), [variant] {
        // Adding 7 also shifts the garden by one plot, so the two sides never have it at the same
        // distance: variant 0 has plot 0 on the right and plot 2 on the left.
        return Side(variant) + Side(variant + 7).Scaled({-1, 1, 1});
    });
}

}  // namespace game::art
