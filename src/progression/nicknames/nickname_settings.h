#pragma once

#include <string>
#include <vector>

#include "foundation/data/road_kinds.h"

namespace game {

class Json;

struct NickName {
    std::string title;  ///< In display form.
    int points = 0;     ///< The xp at which it is reached.
};

/// The ladder of titles, from content/nicknames.json. The player stands on the rung `User::Level`.
struct NickNameSettings {
    /// Somebody whom the player gets to know on reaching a level.
    struct PasserClassLevel {
        PassengerType Type;
        int MinLevel;

        static PasserClassLevel Read(const Json& json);
    };

    /// The run's own copy, so a test or a tool may change it.
    static NickNameSettings& Instance();
    static NickNameSettings Read(const Json& json);

    /// For a level beyond the ladder, its top.
    const NickName& CurrentNickname() const;
    const NickName& NextNickname() const;
    /// -1 at the top.
    int PointsNeededToNextNickname() const;
    bool HasNextRung() const;
    /// The stored level lies beyond the ladder.
    bool IsLastLevel() const;

    /// Fills in the ladder's points: the first step is `firstLevelUpPoints`, and each is 2 more than the one before.
    void calculate();

    int firstLevelUpPoints = 100;
    std::vector<NickName> nicknames;  ///< Never empty.
    NickName lastNickname;            ///< Stands after the top.
    std::vector<PasserClassLevel> Passengers;
};

}  // namespace game
