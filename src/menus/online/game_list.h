// The older list of the maker's games, as plain text, a field to a line:
//
//     title, package, poster address, link, and then "*" for a game that cannot be had yet,
//     or its button's text followed by a separator line.
//
// docs/services.md describes it for whoever writes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::QuorrGames {

struct GameInfo {
    std::string gameTitle;
    std::string imageUrl;
    std::string url;  ///< The game's link.
    std::string buttonText;
    bool isAvailable = false;
    std::string id;     ///< Its package.
    std::string image;  ///< The poster's picture name once it has loaded.
};

/// Every whole record in order; one cut short before its link is left out. Never throws, for any bytes.
std::vector<GameInfo> ParseGameList(std::string_view body);

}  // namespace game::QuorrGames
