// The houses and shops that line the street. Each has its front at z = 0, centred on x = 0; see scenery.h.
#pragma once

#include <optional>
#include <vector>

#include "art/city/scenery.h"
#include "art/city/sign_sheet.h"

namespace game::art {

inline constexpr float kHouseDepth = 12;
inline constexpr float kShopHeight = 4.4f;

enum class Style {
    Brick,    ///< Old Tehran: pointed arches and a band of tiles.
    Stone,    ///< Pale, with pilasters and cornices.
    Plaster,  ///< Painted flats with balconies.
    Modern,   ///< Ribbons of glass and a coloured fin.
};

struct House {
    float Width;
    Style Look;
    int Floors;
    std::vector<Trade> Shops;         ///< From left to right. With none, it has a door and a garage gate.
    std::optional<Mural> Painting;    ///< On the side wall that the rider sees.
    std::vector<Trade> AroundCorner;  ///< With these, that wall is a second front.
};

/// `towardsRider` is the sign of x at the end that the rider comes from. `seed` picks colours and small things; houses
/// whose seeds follow one another differ in colour.
Scenery Building(const House& house, float towardsRider, int seed);

/// A shop from the ground up to `kShopHeight`, to stand before a wall.
Scenery ShopFront(Trade trade, float width, float towardsRider, engine::RandomSource& random);

}  // namespace game::art
