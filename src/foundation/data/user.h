#pragma once

#include <string>

namespace game {

/// The player's stored profile.
class User {
public:
    User() = delete;

    /// As it was typed; empty until the player has signed in.
    static std::string Name();
    static void SetName(const std::string& name);
    /// The name in display form, and a blank.
    static std::string GiveMeFarsiName();

    /// 0 for a man, 1 for a woman.
    static int Gender();
    static void SetGender(int gender);
    static std::string PlayfabId();

    /// Neither is ever negative. The level may lie beyond the last nickname.
    static int Level();
    static void SetLevel(int level);
    static int Xp();
    static void SetXp(int xp);
};

}  // namespace game
