// All the writing and painting in the street lies on one picture, so that a tile's signs are one draw call.
#pragma once

#include "art/kit/shape.h"

namespace game::art {

enum class Trade {
    Bakery,
    Grocer,
    Kebab,
    Fruit,
    Pharmacy,
    Flowers,
    Carpets,
    Tea,
    Juice,
    Barber,
    Phones,
    Books,
    Bank,
    Sweets,
    Garage,
    Nuts,
    Estate,
    Clothes,
    Diner,
    Photos,
};

/// Public signs, four times as wide as high.
enum class Board {
    Tajrish,
    Azadi,
    Avenue,
    Alley,
    Welcome,
    Safety,
    Cinema,
    Bazaar,
    Park,
    Bus,
    Kiosk,
    Metro,
    Station,
    Exit,
    Post,
    Works,
};

/// Paintings, 2 wide to 3 high.
enum class Mural { Kites, Pomegranates, Goldfish, Carpet, Tiles, Tea };

/// The colour of a trade's signs, and of its awning.
Color ColorOf(Trade trade);

// Each is a rectangle `width` wide around the origin, seen from -z, to be drawn with `SignMaterial`.
Shape FasciaPlate(Trade trade, float width);  ///< The shop's name; 4:1.
Shape EmblemPlate(Trade trade, float width);  ///< Its picture and one word; 4:3.
Shape WindowPlate(Trade trade, Vec2 size);    ///< Its shelves; about 5:3.
Shape BoardPlate(Board board, float width);
Shape MuralPlate(Mural mural, float width);

/// The run's one material of the sheet.
engine::MaterialRef SignMaterial();

}  // namespace game::art
