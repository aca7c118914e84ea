// Where the game's files lie. Each throws `engine::FatalError` when it has no answer.
#pragma once

#include <string>

namespace game {

/// `assets` beside the running program. It holds `content`, `fonts` and `sounds`.
std::string AssetsFolder();

/// The absolute path of the player's data folder: `given`, or `drovane` in the user's XDG data folder when that is
/// empty. The folder need not exist yet.
std::string DataFolder(const std::string& given);

}  // namespace game
