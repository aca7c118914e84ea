/*
 * Builds the two kinds of tile that have a side opening, an alley with a car that can back out and
 * a crossroads with working signals. For each, a `Compose` function fills a `Tile` with the fixed
 * scenery of one variant, and the `Build` function then adds child nodes for what moves or must be
 * found later. Both halves rely on the same constants for the opening, the stop line and the
 * signals, so drawing and behaviour stay in step. The structs returned hand those positions and
 * the animators to the caller.
 */
#include "art/cars/car.h"
#include "art/city/furniture.h"
#include "art/city/landmarks.h"
#include "art/city/roadway.h"
#include "art/city/street.h"
#include "engine/animation/animator.h"

namespace game::art {

using engine::Clip;

namespace {

using enum Style;
using enum Trade;

// Also colours the bars at the alley's mouth and the middle line of the cross street.
constexpr Color kKerbPaint = Rgb(0xE9B62C);

/// A blue name plate on a pole, read from down the street.
Scenery NamePost(Board name) {
    Scenery post;
    post.Bulk += Post(Vec3(0), 3.7f, 0.09f, kSteel) + Box({2.2f, 0.55f, 0.06f}).Colored(kSteel).At({0, 3.4f, -0.08f});
    post.Signs += BoardPlate(name, 2.2f).At({0, 3.4f, -0.14f});
    return post;
}

// Alleys

constexpr Stretch kAlley{26, 32};
// The alley is as deep as the houses beside it, and one more house closes it there.
constexpr float kAlleyEnd = kFacadeX + kHouseDepth;

// The scenery and the parked car both ask here, which keeps the car in the mouth that was drawn.
Side AlleySide(int variant) { return variant == 0 ? kRightSide : kLeftSide; }

// A `Side` has the value 1 or -1, so it can be negated for the opposite pavement and used as a
// factor on x. The pavement on the alley's side is laid in two pieces, which leaves the opening
// from 26 to 32 free.
void ComposeAlley(Tile& tile, int variant) {
    const Side side = AlleySide(variant), other = static_cast<Side>(-side);
    const float sign = side;
    LayAsphalt(tile, 20 + variant);
    PaintLanes(tile, {0, kTileLength});
    LayPavement(tile, other, {0, kTileLength}, kKerbPaint);
    PlantGutter(tile, other, {0, kTileLength}, 20 + variant);
    LayPavement(tile, side, {0, kAlley.From}, kKerbPaint);
    LayPavement(tile, side, {kAlley.To, kTileLength}, kKerbPaint);
    PlantGutter(tile, side, {0, 12}, 22 + variant);
    PlantGutter(tile, side, {kAlley.To + 4, kTileLength}, 22 + variant);

    Scenery mouth;
    mouth.Pave({sign * kKerbX, kAlley.From}, {sign * kAlleyEnd, kAlley.To}, engine::kWhite, 0, true);
    // Slanted bars, one per unit of z. The last starts at 31 and its far end reaches 32, the edge
    // of the mouth; stopping half a unit early keeps rounding from adding another.
    for (float z = kAlley.From; z < kAlley.To - 0.5f; z += 1) {
        mouth.Ground.push_back(
            {{{sign * 5.3f, z}, {sign * 5.3f, z + 0.4f}, {sign * 6.3f, z + 1}, {sign * 6.3f, z + 0.6f}},
             kKerbPaint,
             2});
    }
    tile.Add(mouth);
    tile.Add(NamePost(Board::Alley).Placed({sign * (kPavementX + 0.4f), 0, kAlley.To + 0.5f}));
    // Centred on the alley at z = 29 and 14 wide, it reaches from 22 to 36, so its ends are hidden
    // behind the neighbours.
    tile.Line(Building({14, Brick, 3}, sign, 3), side, kAlley.From + 3, kAlleyEnd);

    if (variant == 0) {
        // Widths in a row must add up. Here 13 + 13 ends at 26, where the alley opens; the next
        // row starts at 32 and its 18 end at 50, as does the row across the street with 16 + 17 +
        // 17.
        BuildRow(tile, side, 0, {House{13, Plaster, 3, {Garage, Grocer}}, Landmark{13, WalledGarden}}, 1);
        BuildRow(tile, side, kAlley.To, {House{18, Brick, 4, {Bakery, Fruit, Tea}, Mural::Pomegranates}}, 4);
        BuildRow(tile, other, 0,
                 {House{16, Stone, 3, {Books, Bank, Juice}}, House{17, Plaster, 4, {Kebab, Nuts, Barber}},
                  House{17, Modern, 3, {Phones, Photos, Clothes}}},
                 7);
    } else {
        BuildRow(tile, side, 0, {House{14, Stone, 4, {Estate, Sweets}}, House{12, Brick, 3, {Diner, Garage}}}, 3);
        BuildRow(tile, side, kAlley.To, {House{18, Plaster, 4, {Grocer, Flowers, Pharmacy}, Mural::Kites}}, 6);
        BuildRow(tile, other, 0,
                 {House{17, Brick, 3, {Carpets, Tea, Fruit}}, Landmark{16, WalledGarden},
                  House{17, Stone, 5, {Clothes, Juice, Bakery}, Mural::Tea}},
                 10);
    }
}

// Crossroads

constexpr Stretch kCrossStreet{22, 34};
constexpr float kCornerWidth = 4;  ///< Of the pavement along the cross street.
constexpr float kStopLineZ = 16;
constexpr float kCrossReach = 44;

/// Where the signals hang: two over the road and one on each pole.
constexpr float kSignalZ = kCrossStreet.From - 0.8f, kPoleX = kKerbX + 0.4f, kSignalScale = 1.25f;
constexpr std::array<Vec3, 4> kSignals{{{-2.5f, 6, kSignalZ - 0.25f},
                                        {2.5f, 6, kSignalZ - 0.25f},
                                        {-kPoleX, 3, kSignalZ - 0.3f},
                                        {kPoleX, 3, kSignalZ - 0.3f}}};
/// By the value of "State": the height of each lamp in its signal, and its colour.
constexpr std::array<std::pair<float, Color>, 3> kLamps{
    {{0.45f, Rgb(0xFF2A1E)}, {-0.45f, Rgb(0x22F066)}, {0, Rgb(0xFFC814)}}};

// Both the dark housings and the lit lamps pass through here, so they always line up. Each round
// scales a fresh copy, and does so before the move, since otherwise the place itself would be
// scaled.
Shape AtEachSignal(const Shape& part) {
    Shape all;
    for (const Vec3& place : kSignals) all += Shape(part).Scaled(kSignalScale).At(place);
    return all;
}

Scenery Signals() {
    Shape signal =
        Box({0.56f, 1.45f, 0.3f}).Colored(kRubber) + Box({0.76f, 1.65f, 0.05f}).Colored(kGold).At({0, 0, 0.1f});
    for (const auto& [y, color] : kLamps) {
        // An unlit lamp, always visible. The lit disc is larger (0.25 against 0.19) and a little
        // further forward, so it covers this one.
        signal += Plate(Ellipse(Vec2(0.19f), 8), color.Shaded(0.25f)).At({0, y, -0.17f});
    }
    Scenery signals;
    signals.Bulk += AtEachSignal(signal);
    signals.Bulk +=
        Tube({{kPoleX, 0, kSignalZ}, {kPoleX, 5.4f, kSignalZ}, {kPoleX - 1, 6.3f, kSignalZ}, {2, 6.4f, kSignalZ}},
             0.11f, 5)
            .Colored(kCharcoal)
            .Mirrored();
    signals.Signs += BoardPlate(Board::Avenue, 2.7f).At({4.5f, 6.35f, kSignalZ - 0.2f});
    return signals;
}

// One mesh holds the lit lamps of all signals. The four discs of a state share one bone, so
// scaling that bone switches them all together.
Shape LitLamps() {
    Shape lamps;
    for (int state = 0; state < 3; ++state) {
        const auto [y, color] = kLamps[state];
        lamps += AtEachSignal(Plate(Ellipse(Vec2(0.25f), 10), color).At({0, y, -0.2f})).OnBone(state);
    }
    return std::move(lamps.Glowing());
}

void PaintCrossing(Tile& tile) {
    Scenery paint;
    paint.Pave({-5.1f, kStopLineZ - 0.5f}, {5.1f, kStopLineZ}, kRoadPaint, 2);
    // Stripes from z = 17.8 to 21 and from 34.8 to 38, on either side of the cross street. Along x
    // there are eleven bars, from -5.8 to 5.8.
    for (const float z : {kCrossStreet.From - 4.2f, kCrossStreet.To + 0.8f}) {
        for (float x = -5.8f; x < 6; x += 1.1f) paint.Pave({x, z}, {x + 0.6f, z + 3.2f}, kRoadPaint, 2);
    }
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const float x = LaneX(lane), z = kStopLineZ - 6;
        paint.Pave({x - 0.1f, z}, {x + 0.1f, z + 2.2f}, kRoadPaint, 2);
        paint.Ground.push_back({{{x - 0.42f, z + 2.2f}, {x, z + 3.8f}, {x + 0.42f, z + 2.2f}}, kRoadPaint, 2});
    }
    const float middle = (kCrossStreet.From + kCrossStreet.To) / 2;
    // The line starts at the house fronts on each side, so the junction itself stays clear of it.
    for (const float side : kSides) {
        paint.Pave({side * kFacadeX, middle - 0.1f}, {side * kCrossReach, middle + 0.1f}, kKerbPaint, 2);
    }
    tile.Add(paint);
}

/// The cross street on one side, with the row of houses that the rider looks at.
void LayCrossStreet(Tile& tile, Side side, int seed) {
    const float sign = side, beyond = kCrossStreet.To + kCornerWidth;
    Scenery street;
    street.Pave({sign * kKerbX, kCrossStreet.From}, {sign * kCrossReach, kCrossStreet.To}, engine::kWhite, 0, true);
    // Each pair runs from the kerb to the wall, away from the cross street: 22 to 18 on the near
    // side, 34 to 38 on the far side.
    for (const auto& [kerb, wall] :
         {std::pair{kCrossStreet.From, kCrossStreet.From - kCornerWidth}, {kCrossStreet.To, beyond}}) {
        street.Pave({sign * kKerbX, kerb}, {sign * kCrossReach, wall}, kPaving);
        street.Bulk +=
            BoxBetween({sign * kFacadeX, 0, kerb - 0.1f}, {sign * kCrossReach, 0.16f, kerb + 0.1f}).Colored(kChalk);
    }
    tile.Add(street);

    // The row starts where the corner house ends in depth, and fills the rest up to `kCrossReach`.
    const float first = kFacadeX + kHouseDepth, width = kCrossReach - first;
    const std::vector shops =
        side == kLeftSide ? std::vector{Bakery, Books, Juice, Estate} : std::vector{Fruit, Barber, Diner, Photos};
    // This row runs along x and keeps its front towards -z. The rider comes from the middle of the
    // street, which is the end nearer x = 0, hence `-sign`. Seeds are 2 and 4 in the first
    // variant, giving brick, and 5 and 7 in the second, giving plaster.
    tile.Add(Building({width, seed % 2 ? Plaster : Brick, 3, shops}, -sign, seed)
                 .Placed({sign * (first + width / 2), 0, beyond}));
    tile.Add(PlaneTree(seed).Placed({sign * (first + 1), 0, kCrossStreet.To + 0.8f}));
    // Closes the view at the far end of the cross street.
    tile.Line(Building({22, Stone, 4}, sign, seed), side, (kCrossStreet.From + kCrossStreet.To) / 2, kCrossReach);
}

// The corner pavements take 4 on each side of the cross street, so the rows stop at 18 and resume
// at 38. Houses before the crossing must therefore add up to 18. Those after it have shops around
// the corner too, because their side wall faces the oncoming rider.
void ComposeCrossroad(Tile& tile, int variant) {
    const Stretch before{0, kCrossStreet.From - kCornerWidth}, after{kCrossStreet.To + kCornerWidth, kTileLength};
    LayAsphalt(tile, 30 + variant);
    // Lanes end at 15.5, where the stop line begins.
    PaintLanes(tile, {0, kStopLineZ - 0.5f});
    PaintLanes(tile, {after.From + 1, kTileLength});
    PaintCrossing(tile);
    tile.Add(Signals());
    for (const Side side : kSides) {
        LayPavement(tile, side, before, kKerbPaint);
        LayPavement(tile, side, after, kKerbPaint);
        PlantGutter(tile, side, {0, 8}, 30 + variant);
        LayCrossStreet(tile, side, 3 + variant * 3 + side);
    }
    if (variant == 0) {
        BuildRow(tile, kLeftSide, 0, {House{18, Brick, 3, {Tea, Nuts, Flowers}}}, 2);
        BuildRow(tile, kRightSide, 0, {House{18, Plaster, 3, {Phones, Clothes, Grocer}}}, 1);
        BuildRow(tile, kLeftSide, after.From, {House{12, Stone, 4, {Bank, Photos}, {}, {Pharmacy, Sweets}}}, 0);
        BuildRow(tile, kRightSide, after.From, {House{12, Brick, 4, {Books, Carpets}, {}, {Kebab, Juice}}}, 1);
    } else {
        BuildRow(tile, kLeftSide, 0, {House{18, Stone, 3, {Estate, Diner, Barber}}}, 3);
        BuildRow(tile, kRightSide, 0, {House{18, Modern, 3, {Garage, Sweets, Pharmacy}}}, 2);
        BuildRow(tile, kLeftSide, after.From, {House{12, Plaster, 5, {Tea, Nuts}, {}, {Flowers, Grocer}}}, 2);
        BuildRow(tile, kRightSide, after.From, {House{12, Modern, 5, {Clothes, Phones}, {}, {Bank, Carpets}}}, 0);
    }
}

// Gives the lit mesh one child node per state as its bones, and an animator that shows one at a
// time. The order of `kNames` must match `kLamps`, as the index is at once the bone, the lamp and
// the value of "State".
Animator& AddLights(Node& tile) {
    Node& node = tile.AddChild("Lights");
    MeshRenderer& renderer = AddModel(node, "city/lit lamps", LitLamps, engine::MakeMaterial({.Hazed = false}));
    renderer.CullDistance = 120;
    renderer.CastsShadow = false;
    constexpr std::array kNames{"Red", "Green", "Yellow"};
    for (const char* name : kNames) renderer.Bones.emplace_back(&node.AddChild(name));

    auto& animator = node.Add<Animator>();
    for (int state = 0; state < 3; ++state) {
        Clip lit = Clip::Once(0.1f);
        // Every clip sets all three scales, so entering a state also puts out the lamp of the one
        // before.
        for (int lamp = 0; lamp < 3; ++lamp) lit.Scale(*renderer.Bones[lamp], {{0, lamp == state ? 1.f : 0.f}});
        animator.AddState(kNames[state], std::move(lit));
        animator.AddTransition(Animator::kAnyState, kNames[state]).When("State", state);
    }
    return animator;
}

}  // namespace

// `variant` wraps at the number of alley tiles and must not be negative, since the remainder would
// then be negative too.
AlleyTile BuildAlleyTile(Node& node, int variant) {
    variant %= kAlleyTileCount;
    Tile::Show(node, "alley " + std::to_string(variant), [variant](Tile& tile) { ComposeAlley(tile, variant); });

    const float sign = AlleySide(variant), z = (kAlley.From + kAlley.To) / 2;
    const Vec3 parked(sign * 8.4f, 0, z), out(sign * 4.85f, 0, z);
    // The holder carries the movement and the car hangs below it, so the clips never touch the
    // car's own node.
    Node& holder = node.AddChild("Parked car", parked);
    holder.SetLocalEuler({0, sign * 90, 0});
    const ObstacleCarType type = variant == 0 ? ObstacleCarType::Pride : ObstacleCarType::Pegout206;
    const Car car = BuildCar(holder.AddChild("Car"), type);
    Repaint(car, type, 3);

    auto& animator = holder.Add<Animator>();
    animator.AddState("Parked", Clip::Once(0.1f).Move(holder, {{0, parked}}));
    animator.AddState("Backing", Clip::Once(1.1f).Move(holder, {{0, parked}, {1.1f, out}}));
    // There is no way back to "Parked" by a transition: the trigger works once, until the animator
    // is reset.
    animator.AddTransition("Parked", "Backing").OnTrigger("Go");
    // The last value is 29 - 45 = -16, which lies before the start of the tile.
    return {holder, car.Size, animator, z - 45};
}

CrossroadTile BuildCrossroadTile(Node& node, int variant) {
    variant %= kCrossroadTileCount;
    Tile::Show(node, "crossroad " + std::to_string(variant),
               [variant](Tile& tile) { ComposeCrossroad(tile, variant); });

    // The spot changes pavement with the variant, and its angles of 210 and 150 mirror each other
    // about 180.
    Node& spot = node.AddChild("Holiday spot", {(variant == 0 ? 1 : -1) * (kKerbX + 0.9f), 0, kCrossStreet.From - 3});
    spot.SetLocalEuler({0, variant == 0 ? 210 : 150, 0});
    return {AddLights(node), kStopLineZ, kCrossStreet.From + 3, kCrossStreet.To - 3, kCrossReach, spot};
}

}  // namespace game::art
