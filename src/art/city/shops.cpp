/*
 * Builds the ground floor of a shop: opening, door, window, name board, emblem, and perhaps an
 * awning and wares. `ShopFront` sets the sizes and calls the helpers, which add to the same
 * `Scenery` and sort their faces by the distance at which they matter. Everything is measured from
 * the wall at z = 0 towards -z, and flat things lie a few hundredths apart so that they do not
 * flicker through one another. The random source is shared with the caller, so the number of draws
 * made here affects what the caller draws next.
 */
#include <algorithm>

#include "art/city/buildings.h"

namespace game::art {

namespace {

constexpr float kOpeningTop = 2.85f;

void AddAwning(Scenery& shop, float width, Color color) {
    constexpr float kOut = 1.45f, kHigh = 3.0f, kLow = 2.45f, kHem = 2.22f;
    // Always odd, so that both outer stripes have the shop's colour and match the ends. A width of
    // 5.3 gives 4 * 2 + 1 = 9 stripes.
    const int stripes = static_cast<int>(width / 1.1f) * 2 + 1;
    const float edge = width / 2;
    Shape cloth;
    for (int i = 0; i < stripes; ++i) {
        const float left = width * i / stripes - edge, right = left + width / stripes;
        const Color stripe = i % 2 ? kCream : color;
        cloth.Face({{left, kLow, -kOut}, {left, kHigh, 0}, {right, kHigh, 0}, {right, kLow, -kOut}}, stripe);
        AddPanel(cloth, {left, right, kHem, kLow}, kOut, stripe);
    }
    Shape ends;
    ends.Face({{edge, kHem, -kOut}, {edge, kLow, -kOut}, {edge, kHigh, 0}, {edge, kHem, 0}}, color);
    ends.Mirrored().Glowing(0.25f);
    shop.Trim += cloth.Glowing(0.25f);
    // The underside is the slope again with its corners in the opposite order, so that it faces
    // down. It is added after the cloth has been made to glow and stays dark itself.
    shop.Trim.Face({{-edge, kLow, -kOut}, {edge, kLow, -kOut}, {edge, kHigh, 0}, {-edge, kHigh, 0}},
                   color.Shaded(0.8f));
    shop.Bulk += ends;
    // One slanted face from the hem to the wall replaces all stripes from afar, in a blend of the
    // two colours.
    shop.Coarse.Face({{-edge, kHem, -kOut}, {-edge, kHigh, 0}, {edge, kHigh, 0}, {edge, kHem, -kOut}},
                     engine::Lerp(color, kCream, 0.4f));
    // Both corners have the same height, so the shadow is that of a flat sheet.
    shop.CastBox({-edge, kLow, -kOut}, {edge, kLow, 0.5f});
}

/// A sign that stands out from the wall, so that it is read from down the street.
void AddEmblem(Scenery& shop, Trade trade, float x, float y) {
    constexpr float kWidth = 1.7f, kHeight = kWidth * 0.75f, kGap = 0.25f;
    // The board runs from 0.19 to 2.01 before the wall, 0.06 beyond the plate at either end.
    AddLedge(shop.Bulk, Area::Around(x, 0.14f, y - 0.06f, kHeight + 0.12f), kGap + kWidth + 0.06f, kChalk,
             kGap - 0.06f);
    AddLedge(shop.Trim, Area::Around(x, 0.06f, y + kHeight / 2, 0.08f), kGap, kIron);
    // The plate is moved off the axis before it is doubled by a half turn, so the two copies lie
    // back to back, 0.1 from the middle. The board is 0.07 thick on each side, which leaves them
    // 0.03 in front of it.
    shop.Signs += EmblemPlate(trade, kWidth)
                      .At({0, 0, -0.1f})
                      .Around(kUp, 2)
                      .Turned({0, 90, 0})
                      .At({x, y + kHeight / 2, -kGap - kWidth / 2});
}

/// Two steps of crates, each heaped with one of `colors`.
void AddStall(Scenery& shop, float width, std::span<const Color> colors) {
    const int count = static_cast<int>(width / 0.8f);
    for (int step = 0; step < 2; ++step) {
        // The lower step reaches from 1.3 to 0.68 before the wall and the upper from 0.68 to 0.06,
        // so they meet without a gap.
        const float top = 0.5f + step * 0.4f, out = 1.3f - step * 0.62f;
        AddLedge(shop.Props, Area::Around(0, count * 0.8f, 0, top), out, kWood, out - 0.62f);
        // The faces at the bottom of the heap are left out, as they would be inside the crate.
        Shape heap = Lump({0.42f, 0.3f, 0.32f}, step).WithoutWhere([](Vec3 centre, Vec3) { return centre.y < -0.08f; });
        heap.Glowing(0.3f);
        AddPanel(shop.Props, Area::Around(0, count * 0.8f, top - 0.14f, 0.14f), out + 0.02f, kCardboard);
        for (int i = 0; i < count; ++i) {
            // The upper step starts two colours further on, so that it does not repeat the one
            // below. `colors` must not be empty.
            const Color color = colors[(i + step * 2) % colors.size()];
            // Each crate colours its own copy of the heap. The crates are centred on x = 0: five
            // of them stand from -1.6 to 1.6.
            shop.Props += Shape(heap).Colored(color).At({(i - (count - 1) / 2.f) * 0.8f, top, 0.31f - out});
        }
    }
}

void AddWares(Scenery& shop, Trade trade, float width) {
    constexpr std::array kFruit{kOrange, kRed, Rgb(0x7CC142), Rgb(0xFFD93B), Rgb(0x7B3FA0)};
    constexpr std::array kBlooms{Rgb(0xFF6FA5), Rgb(0xFFD93B), kRed, kChalk, Rgb(0xA86BE0)};
    constexpr std::array kNuts{Rgb(0xA8C256), kCardboard, Rgb(0xA3402B), Rgb(0xF0C987)};
    switch (trade) {
        case Trade::Fruit: AddStall(shop, width - 0.8f, kFruit); break;
        case Trade::Flowers: AddStall(shop, width - 1.6f, kBlooms); break;
        case Trade::Nuts: AddStall(shop, width - 1.6f, kNuts); break;
        case Trade::Carpets:
            for (const float x : {-width / 4, width / 4}) {
                shop.Signs += MuralPlate(Mural::Carpet, 1.5f).Turned({10, 0, 0}).At({x, 1.15f, -0.4f});
            }
            break;
        case Trade::Grocer:
            AddLedge(shop.Props, Area::Around(width / 2 - 0.9f, 0.9f, 0, 1.9f), 0.8f, kRed);
            AddPanel(shop.Props, Area::Around(width / 2 - 0.9f, 0.7f, 0.4f, 1.3f), 0.82f, Rgb(0xBFE6F2));
            AddLedge(shop.Props, Area::Around(1 - width / 2, 1.2f, 0, 0.6f), 0.9f, kBlue);
            AddLedge(shop.Props, Area::Around(1 - width / 2, 0.7f, 0.6f, 0.45f), 0.7f, kGold);
            break;
        case Trade::Garage:
            shop.Props += Lathe({{0.3f, 0}, {0.42f, 0.12f}, {0.3f, 0.26f}, {0, 0.1f}}, 7)
                              .Colored(kRubber)
                              .Repeated(4, kUp * 0.25f)
                              .At({width / 2 - 0.8f, 0, -0.6f});
            break;
        case Trade::Tea:
        case Trade::Kebab:
            AddLedge(shop.Props, Area::Around(0, 2.2f, 0, 0.45f), 1.2f, kWood);
            AddLedge(shop.Props, Area::Around(0, 2, 0.45f, 0.06f), 1.23f, Rgb(0xB3242E));
            AddLedge(shop.Props, Area::Around(0, 1.9f, 0.5f, 0.45f), 0.4f, Rgb(0x8E1C2C));
            break;
        default: break;
    }
}

}  // namespace

Scenery ShopFront(Trade trade, float width, float towardsRider, engine::RandomSource& random) {
    Scenery shop;
    const Color color = ColorOf(trade);
    const float inner = width - 0.7f;

    const Area opening = Area::Around(0, inner, 0, kOpeningTop);
    AddPanel(shop.Bulk, opening, 0.03f, color.Shaded(0.45f));
    // The door goes to the end away from the rider and the window to his end. With `width` 6 and
    // `towardsRider` 1, `inner` is 5.3: the door spans -2.475 to -1.525 and the window -1.375 to
    // 2.475, with 0.175 left over at both ends.
    const float doorX = towardsRider * (0.65f - inner / 2);
    AddPanel(shop.Trim, Area::Around(doorX, 0.95f, 0.1f, 2.5f), 0.06f, Rgb(0x3B4A58), Rgb(0x86B4CC));
    shop.Signs += WindowPlate(trade, {inner - 1.45f, 2.1f}).At({towardsRider * 0.55f, 1.55f, -0.07f});

    const float nameWidth = std::min(inner, 4.8f);
    // The board starts at 3.05, just above the awning's upper edge at 3.0, so the cloth hangs
    // below it.
    AddLedge(shop.Bulk, Area::Around(0, width - 0.3f, 3.05f, 1.25f), 0.3f, color);
    shop.Signs += FasciaPlate(trade, nameWidth).At({0, 3.67f, -0.34f});
    AddEmblem(shop, trade, towardsRider * (0.4f - width / 2), random.Range(3.25f, 3.6f));

    // Three shops in four get an awning. A bank or a garage has none, and does not draw a number
    // for it either.
    if (trade != Trade::Bank && trade != Trade::Garage && random.Value() < 0.75f) AddAwning(shop, inner, color);
    AddWares(shop, trade, inner);
    return shop;
}

}  // namespace game::art
