#pragma once

#include <array>

#include "progression/quests/quest.h"

namespace game {

inline constexpr int kQuestSlots = 3;

/// The quests as a designer lists them in content/quests.json, in the order they are handed out.
struct QuestCatalogue {
    static const QuestCatalogue& Shipped();
    static QuestCatalogue Read(const Json& json);

    /// The list `repeatQuestsTimes` over, each copy harder and worth more points than the one before.
    std::vector<Quest> Expand() const;

    std::vector<Quest> quests;
    int repeatQuestsTimes = 1;

    // Copy r has r times each of these factors, up to the matching cap.
    float paramsMultiply = 1;
    float paramsMaxMultiply = 1;
    float singleRoundParamsMultiply = 1;
    float singleRoundMaxMultiply = 1;
    float scoreMultiply = 1;
    float scoreMaxMultiply = 1;

    /// In a debug run, start with `currentQuestIndexes` in place of the stored quests.
    bool testMode = false;
    std::array<int, kQuestSlots> currentQuestIndexes{0, 1, 2};
};

}  // namespace game
