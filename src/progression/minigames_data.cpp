/*
 * Reads and writes one stored high score per minigame, under a key made of the kind's name and a
 * fixed suffix.
 */
#include "progression/minigames_data.h"

#include "engine/core/math.h"
#include "foundation/data/enum_names.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

// Part of the stored keys: changing it, or a kind's name, would lose sight of the scores already
// saved.
constexpr const char* kKeySuffix = "mngams";

}  // namespace

std::string MinigamesData::MinigameData::Name() const { return NameOf(Type); }

float MinigamesData::MinigameData::HighScore() const { return PlayerData::GetFloat(Name() + kKeySuffix); }

bool MinigamesData::MinigameData::SaveNewHighScore(float score) const {
    // An equal score is no record, and a first score must be above 0 to be stored.
    const bool isRecord = score > HighScore();
    if (isRecord) PlayerData::SetFloat(Name() + kKeySuffix, score);
    return isRecord;
}

std::string MinigamesData::HighScores() {
    std::string lines;
    for (const MinigameType type : AllOf<MinigameType>()) {
        const MinigameData data = GetData(type);
        lines += data.Name() + ": " + engine::FloatText(data.HighScore()) + '\n';
    }
    return lines;
}

}  // namespace game
