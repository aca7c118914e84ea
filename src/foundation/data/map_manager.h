#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

class Json;

/// The surfaces that a map's road can have: worn asphalt, old cracked asphalt, stone setts and new asphalt.
inline constexpr std::array kRoadTextures{"Asphalt", "OldAsphalt", "Cobbles", "NewAsphalt"};

/// The districts that a ride can take place in, from `content/maps.json`.
struct MapManager {
    struct Map {
        std::string Name;
        std::string TextureName;  ///< The road's surface, one of `kRoadTextures`.
        int MinClass = 0;         ///< The lowest `ClassNumber` of a bike that may enter.
        float PassengerPriceRatio = 1;
        std::string FarsiTitle;  ///< In display form, like the description.
        std::string FarsiDesc;
        std::string Picture;

        bool CarIsAvailble(int carClass) const { return carClass >= MinClass; }
        static Map Read(const Json& json);
    };

    /// In the order of the board. The first admits every bike.
    std::vector<Map> Maps;

    static const MapManager& Instance();
    static MapManager Read(const Json& json);
};

}  // namespace game
