/*
 * Builds the four parcels from simple solids, each standing on its node's origin, and picks one by
 * number.
 */
#include "art/props/parcels.h"

#include "art/kit/kit.h"

namespace game::art {
namespace {

constexpr Color kTwine = Rgb(0xF6E7C1);

Shape Carton() {
    Shape carton = Block({0.52f, 0.38f, 0.4f}, 0.02f).Colored(Rgb(0xD09A55));
    carton += Block({0.06f, 0.39f, 0.41f}).Colored(kTwine);
    carton += Block({0.53f, 0.39f, 0.06f}).Colored(kTwine);
    return carton;
}

Shape Sack() {
    const Outline profile{{0, 0},        {0.2f, 0},      {0.27f, 0.12f}, {0.26f, 0.28f},
                          {0.19f, 0.4f}, {0.06f, 0.48f}, {0.13f, 0.58f}, {0, 0.55f}};
    Shape sack = Lathe(profile).ColoredBy(
        [](Vec3 centre, Vec3) { return centre.y > 0.12f && centre.y < 0.28f ? Rgb(0x2E9E5B) : Rgb(0xF1E6CC); });
    sack += Torus(0.07f, 0.025f, 8, 4).Colored(kRed).At({0, 0.48f, 0});
    return sack;
}

Shape MelonCrate() {
    Shape crate = Block({0.6f, 0.07f, 0.38f}).Colored(kWood).Repeated(2, {0, 0.11f, 0});
    const auto stripes = [](Vec3 centre, Vec3) {
        // Splits the melon into ten sectors of 36 degrees. Half of the sector numbers are
        // negative, and -3 % 2 is -1, which still counts as true, so the two greens alternate all
        // the way round.
        return static_cast<int>(std::floor(std::atan2(centre.x, centre.z) / glm::radians(36.0f))) % 2 ? Rgb(0x1F7A3A)
                                                                                                      : Rgb(0x7CC65A);
    };
    crate += Ball(0.16f, 10).ColoredBy(stripes).Turned({90, 0, 0}).At({0.145f, 0.25f, 0}).Mirrored();
    return crate;
}

Shape Carpet() {
    Shape roll;
    constexpr Color kBands[] = {kTwine, kNavy, kRed, kGold, kRed, kNavy, kTwine};
    constexpr float kBand = 0.13f;
    float along = 0;
    for (const Color& color : kBands) {
        roll += Cylinder(0.15f, kBand, 10).Colored(color).At({0, along, 0});
        along += kBand;
    }
    // The roll is built upright, 7 * 0.13 = 0.91 long. It is centred before the turn and then
    // raised by its radius of 0.15 to rest on the ground.
    return roll.At({0, -along / 2, 0}).Turned({0, 0, 90}).At({0, 0.15f, 0});
}

}  // namespace

void BuildParcel(Node& node, int kind) {
    // `kind` is not checked and must be from 0 to 3. The order is the one given beside
    // `kParcelKinds`.
    constexpr Shape (*kShapes[kParcelKinds])() = {Carton, Sack, MelonCrate, Carpet};
    AddModel(node, "parcel/" + std::to_string(kind), kShapes[kind]);
}

}  // namespace game::art
