/*
 * Turns the designer's list from quests.json into the long list that the quest book works through.
 * The content is checked as it is read, then Expand lays the copies end to end, so that quest i of
 * copy r sits at r times the list's length plus i. The book stores such positions between runs, so
 * reordering the content changes which quests the stored numbers mean.
 */
#include "progression/quests/quest_catalogue.h"

#include <algorithm>

#include "foundation/content/content.h"
#include "progression/quests/quest_settings.h"

namespace game {
namespace {

// Copy 0 keeps the value as it is. With value 100, growth 1.5 and cap 4, copies 1 to 4 give 150,
// 300, 400 and 400; fractions are cut off.
int Grown(int value, int copy, float growth, float cap) {
    if (copy == 0) return value;
    return engine::RoundToInt(std::trunc(std::min(static_cast<float>(copy) * growth, cap) * static_cast<float>(value)));
}

}  // namespace

const QuestCatalogue& QuestCatalogue::Shipped() { return Content<QuestCatalogue, "quests.json">(); }

QuestCatalogue QuestCatalogue::Read(const Json& json) {
    // The book falls back on entries 0 to 2 when its stored ones cannot be used, so those must
    // exist.
    json["quests"].Require(json["quests"].Items().size() >= kQuestSlots, "needs a quest for each slot");
    return {.quests = json["quests"],
            .repeatQuestsTimes = json["repeatQuestsTimes"].Between(1, 100),
            .paramsMultiply = json["paramsMultiply"].AtLeast(1.0f),
            .paramsMaxMultiply = json["paramsMaxMultiply"].AtLeast(1.0f),
            .singleRoundParamsMultiply = json["singleRoundParamsMultiply"].AtLeast(1.0f),
            .singleRoundMaxMultiply = json["singleRoundMaxMultiply"].AtLeast(1.0f),
            .scoreMultiply = json["scoreMultiply"].AtLeast(0.0f),
            .scoreMaxMultiply = json["scoreMaxMultiply"].AtLeast(0.0f),
            .testMode = json["testMode"],
            .currentQuestIndexes = json["currentQuestIndexes"]};
}

std::vector<Quest> QuestCatalogue::Expand() const {
    std::vector<Quest> all;
    for (int copy = 0; copy < repeatQuestsTimes; ++copy) {
        for (Quest quest : quests) {
            // Only the target grows. The later parameters name a passenger, a speed or the like
            // and stay the same in each copy.
            quest.param[0] = QuestSettings::Instance().Of(quest.type).isOneGameRoundQuest
                                 ? Grown(quest.Target(), copy, singleRoundParamsMultiply, singleRoundMaxMultiply)
                                 : Grown(quest.Target(), copy, paramsMultiply, paramsMaxMultiply);
            quest.xp = Grown(quest.xp, copy, scoreMultiply, scoreMaxMultiply);
            all.push_back(quest);
        }
    }
    return all;
}

}  // namespace game
