#pragma once

#include <string>

#include "foundation/data/menu_kinds.h"

namespace game {

/// The player's high scores, one for each `MinigameType`. They are read and written straight through the store.
class MinigamesData {
public:
    MinigamesData() = delete;

    struct MinigameData {
        MinigameType Type;

        std::string Name() const;
        /// 0 until one is saved.
        float HighScore() const;
        /// Stores `score` if it beats the high score, and says whether it did.
        bool SaveNewHighScore(float score) const;
    };

    static MinigameData GetData(MinigameType type) { return {type}; }
    /// For developers: a line "Name: score" for each kind.
    static std::string HighScores();
};

}  // namespace game
