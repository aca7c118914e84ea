/*
 * Builds a tile of the street from a numbered plan. PlanOf lists the plots of both sides, the
 * kerb's colour and up to two extras, which are kept as pointers to the functions that make them.
 * Compose lays the ground first, then adds trees, extras and the two rows of buildings to the same
 * tile. BuildStreetTile and HasFootbridge wrap the number in the same way, so both speak of the
 * same plan.
 */
#include "art/city/street.h"

#include "art/city/furniture.h"
#include "art/city/landmarks.h"
#include "art/city/roadway.h"

namespace game::art {

namespace {

using enum Style;
using enum Trade;

/// The plots of each side add up to the tile's length.
struct Plan {
    // The order matters as well as the sum: HasMosque looks only at the last plot.
    std::vector<Plot> Left;
    std::vector<Plot> Right;
    Color Kerb;
    // Null leaves the tile without one. HasFootbridge compares this pointer to tell what the plan
    // holds.
    Scenery (*Overhead)() = nullptr;
    // A plan that has only this one must still write nullptr for Overhead, as the values are given
    // in order.
    Scenery (*OnPavement)() = nullptr;
};

// Fixes the arguments of Footbridge, so that the result fits the pointer in Plan. A further
// footbridge must also be named in HasFootbridge.
Scenery BlueFootbridge() { return Footbridge(Rgb(0x2A86C9), Board::Safety); }
Scenery RedFootbridge() { return Footbridge(Rgb(0xD9553A), Board::Welcome); }
Scenery Routes() { return RouteGantry(Board::Azadi, Board::Tajrish); }
Scenery Festival() {
    Scenery lines = Bunting();
    // The second bunting is 9 from the first towards -z; Compose then moves both together by
    // kOverheadZ.
    lines += Bunting().Placed({0, 0, -9}, 17);
    return lines;
}

// The first number of each plot is its width, and in these plans each side comes to 50. Trades
// stand by their bare names, but murals are spelled out because Tea is in both enums. Boards are
// spelled out too, since Park, Cinema, Bazaar and Kiosk are also names of builders used here.
Plan PlanOf(int variant) {
    constexpr Color kGreenKerb = Rgb(0x2E9A5A), kBlueKerb = Rgb(0x2F76C4), kBlackKerb = Rgb(0x3A3D46);
    switch (variant) {
        // On the left 11 + 13 + 12 + 14 = 50, on the right 12 + 11 + 14 + 13 = 50. A plot made
        // wider must take the difference from another on its side.
        case 0:
            return {
                {House{11, Brick, 3, {Fruit, Bakery}}, House{13, Stone, 4, {Pharmacy, Books}},
                 House{12, Plaster, 3, {Juice, Barber}}, House{14, Modern, 5, {Bank, Phones}, Mural::Kites}},
                {House{12, Plaster, 3, {Flowers, Grocer}}, House{11, Brick, 3, {Kebab, Tea}},
                 House{14, Stone, 5, {Carpets, Sweets}, Mural::Pomegranates}, House{13, Plaster, 3, {Nuts, Clothes}}},
                kGreenKerb,
                nullptr,
                Kiosk};
        case 1:
            return {{House{14, Plaster, 3, {Diner, Estate}}, House{10, Brick, 4, {Garage}},
                     House{13, Stone, 3, {Photos, Sweets}}, House{13, Plaster, 4, {Grocer, Fruit}}},
                    {House{11, Brick, 3, {Books, Bakery}}, Landmark{18, Park}, Landmark{21, Mosque}},
                    kGreenKerb};
        // The empty braces give a house without any shops; its width still counts towards the
        // side.
        case 2:
            return {{Landmark{26, Park}, House{12, Stone, 5, {Juice, Flowers}, Mural::Goldfish},
                     House{12, Brick, 3, {Tea, Nuts}}},
                    {House{13, Modern, 4, {Phones, Clothes}}, House{12, Brick, 3, {Bakery, Diner}},
                     House{11, Plaster, 4, {}}, House{14, Stone, 3, {Bank, Pharmacy}}},
                    kBlueKerb,
                    nullptr,
                    BusStop};
        case 3:
            return {{House{12, Stone, 3, {Clothes, Photos}}, House{14, Plaster, 4, {Kebab, Grocer}},
                     House{11, Brick, 3, {}}, House{13, Modern, 4, {Estate, Barber}}},
                    {House{13, Brick, 4, {Fruit, Juice}}, House{11, Modern, 3, {Garage, Phones}},
                     House{13, Stone, 4, {}}, House{13, Plaster, 5, {Sweets, Books}, Mural::Tea}},
                    kBlackKerb,
                    BlueFootbridge};
        case 4:
            return {{House{12, Brick, 3, {Nuts, Carpets}}, House{12, Plaster, 3, {Bakery, Flowers}},
                     House{12, Brick, 4, {Diner, Tea}, Mural::Carpet}, House{14, Stone, 3, {Clothes, Fruit}}},
                    {Landmark{26, Bazaar}, House{12, Brick, 4, {Kebab, Juice}, Mural::Tiles},
                     House{12, Plaster, 3, {Barber, Grocer}}},
                    kGreenKerb,
                    Festival};
        case 5:
            return {{House{13, Modern, 3, {Pharmacy, Phones}}, Landmark{15, Cinema},
                     House{10, Plaster, 3, {Juice, Sweets}}, House{12, Stone, 4, {Books, Photos}}},
                    {House{12, Stone, 3, {Estate, Flowers}}, House{14, Modern, 6, {Bank, Clothes}, Mural::Kites},
                     House{12, Brick, 3, {Grocer, Diner}}, House{12, Plaster, 4, {Fruit, Bakery}}},
                    kBlackKerb,
                    Routes};
        case 6:
            return {{House{12, Plaster, 4, {Garage, Tea}}, Landmark{14, WalledGarden},
                     House{12, Stone, 4, {Kebab, Nuts}, Mural::Pomegranates}, House{12, Brick, 3, {Grocer, Barber}}},
                    {Landmark{28, Park}, House{11, Plaster, 5, {Juice, Photos}, Mural::Goldfish},
                     House{11, Brick, 3, {Flowers, Books}}},
                    kGreenKerb};
        case 7:
            return {{House{13, Stone, 3, {Sweets, Bank}}, House{11, Brick, 4, {Bakery, Fruit}},
                     House{13, Plaster, 3, {}}, House{13, Modern, 5, {Phones, Pharmacy}}},
                    {House{12, Plaster, 3, {Estate, Garage}}, Landmark{14, BuildingSite},
                     House{12, Brick, 3, {Diner, Grocer}}, House{12, Stone, 4, {Carpets, Clothes}}},
                    kBlueKerb,
                    nullptr,
                    Kiosk};
        // The mosque has to stay last on its side, as in plan 1, for the trees to be kept away
        // from it.
        case 8:
            return {{House{11, Plaster, 3, {Nuts, Sweets}}, Landmark{18, Park}, Landmark{21, Mosque}},
                    {House{11, Brick, 3, {Tea, Books}}, House{13, Plaster, 4, {Pharmacy, Fruit}},
                     House{12, Stone, 3, {Barber, Kebab}}, House{14, Brick, 5, {Bakery, Carpets}, Mural::Carpet}},
                    kGreenKerb};
        case 9:
            return {{House{14, Modern, 4, {Clothes, Bank}}, House{12, Stone, 6, {Photos, Juice}, Mural::Tea},
                     House{11, Plaster, 3, {}}, House{13, Brick, 4, {Flowers, Grocer}}},
                    {House{12, Stone, 4, {Sweets, Phones}}, House{13, Plaster, 3, {Kebab, Estate}},
                     House{12, Modern, 5, {}}, House{13, Brick, 3, {Garage, Nuts}}},
                    kBlueKerb,
                    RedFootbridge};
        // The one plan with both extras, so its list runs to the end of Plan.
        case 10:
            return {{Landmark{25, Bazaar}, House{13, Plaster, 4, {Fruit, Diner}, Mural::Kites},
                     House{12, Stone, 3, {Estate, Pharmacy}}},
                    {House{11, Plaster, 3, {Grocer, Barber}}, House{12, Brick, 3, {Flowers, Bakery}},
                     Landmark{15, Cinema}, House{12, Modern, 3, {Juice, Photos}}},
                    kBlackKerb,
                    Festival,
                    BusStop};
        // Takes 11 and also any number without a case of its own, negative ones included, so
        // PlanOf always returns a full plan.
        default:
            return {{House{11, Brick, 3, {Books, Kebab}}, House{12, Plaster, 3, {Phones, Sweets}},
                     Landmark{14, BuildingSite}, House{13, Stone, 4, {Tea, Clothes}}},
                    {House{13, Stone, 3, {Nuts, Fruit}}, Landmark{13, WalledGarden},
                     House{12, Modern, 4, {Pharmacy, Bank}, Mural::Goldfish}, House{12, Plaster, 3, {Diner, Carpets}}},
                    kBlueKerb,
                    Routes};
    }
}

/// Trees before it would hide the dome.
bool HasMosque(const std::vector<Plot>& plots) {
    // The list must not be empty, as back() needs an element. A house in the last place gives null
    // here, and so false.
    const Landmark* last = std::get_if<Landmark>(&plots.back());
    return last && last->Build == Mosque;
}

// The variant picks the plan and is also handed on to the asphalt, the trees and the rows, so
// tiles that shared a plan would still pass different numbers there.
void Compose(Tile& tile, int variant) {
    constexpr Stretch kWhole{0, kTileLength};
    const Plan plan = PlanOf(variant);
    LayAsphalt(tile, variant);
    PaintLanes(tile, kWhole);
    for (const Side side : kSides) {
        LayPavement(tile, side, kWhole, plan.Kerb);
        // Each side is judged by its own plots. In plan 8 the left gutter is planted only from 0
        // to 5, while the right one is planted along the whole tile.
        PlantGutter(tile, side, {0, HasMosque(side == kLeftSide ? plan.Left : plan.Right) ? 5 : kTileLength}, variant);
    }
    // The pointer is checked first, since plans such as 1 and 6 leave it null and calling it would
    // crash.
    if (plan.Overhead) tile.Add(plan.Overhead().Placed({0, 0, kOverheadZ}));
    if (plan.OnPavement) tile.Line(plan.OnPavement(), kRightSide, 31, kPavementX + 1.1f);
    // The last numbers differ for every row: variant 3 gives 33 on the left and 40 on the right.
    // No left number can equal a right one, because 7 is not a multiple of 11.
    BuildRow(tile, kLeftSide, 0, plan.Left, variant * 11);
    BuildRow(tile, kRightSide, 0, plan.Right, variant * 11 + 7);
}

}  // namespace

void BuildStreetTile(Node& node, int variant) {
    // Wrapped before it goes into the name and the plan, so numbers kStreetTileCount apart ask for
    // the same tile under the same name.
    variant %= kStreetTileCount;
    // The variant is captured by value, so the function does not depend on this call's parameter
    // still being alive.
    Tile::Show(node, "street " + std::to_string(variant), [variant](Tile& tile) { Compose(tile, variant); });
}

// Calls no builder: the plan holds only pointers, and comparing them is enough. Among the plans
// above it is true for 3 and 9.
bool HasFootbridge(int variant) {
    const auto overhead = PlanOf(variant % kStreetTileCount).Overhead;
    return overhead == BlueFootbridge || overhead == RedFootbridge;
}

}  // namespace game::art
