#pragma once

#include <string>

namespace game {

class Json;

/// From `content/menus.json`.
struct MenuSettings {
    int Eid97RewardUpdate;  ///< Coins for a player who comes from an older version.
    int ClubDriverId;       ///< The club's rider, as a position in `DataBase::Drivers`.
    int MaxPhoneNumber;     ///< How many friends' numbers the player may enter.

    // What is shared. The texts go to another application, so they stay in ordinary Persian.
    std::string ShareText;
    std::string ShareLink;
    std::string ShareSubject;
    std::string SharePicture;  ///< A picture file.

    static const MenuSettings& Instance();
    static MenuSettings Read(const Json& json);
};

}  // namespace game
