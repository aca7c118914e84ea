/*
 * Reads and writes the profile in two stores: `Name`, `Gender` and `PlayfabId` use the engine's
 * preferences, `Level` and `Xp` use `PlayerData`.
 */
#include "foundation/data/user.h"

#include <algorithm>

#include "engine/io/preferences.h"
#include "foundation/storage/player_data.h"
#include "foundation/text/texts.h"

namespace game {

std::string User::Name() { return engine::Prefs().GetString("UserName"); }

void User::SetName(const std::string& name) { engine::Prefs().SetString("UserName", name); }

// The blank is added even when the name is empty, so the result is never empty.
std::string User::GiveMeFarsiName() { return Display(Name()) + " "; }

int User::Gender() { return GetRawIndex("Gender", 2); }

void User::SetGender(int gender) { engine::Prefs().SetInt("Gender", gender); }

std::string User::PlayfabId() { return engine::Prefs().GetString("UserPlayfabId"); }

// A negative stored level reads as 0.
int User::Level() { return std::max(PlayerData::GetInt("UserLevel"), 0); }

void User::SetLevel(int level) { PlayerData::SetInt("UserLevel", level); }

int User::Xp() { return std::max(PlayerData::GetInt("UserXp"), 0); }

void User::SetXp(int xp) { PlayerData::SetInt("UserXp", xp); }

}  // namespace game
