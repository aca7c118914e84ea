/*
 * Reads a quest from content, rejecting one that could not be finished or described, and works out
 * its progress and texts. The wording comes from `QuestSettings`, which must be available before a
 * quest is read.
 */
#include "progression/quests/quest.h"

#include <algorithm>

#include "foundation/content/content.h"
#include "foundation/text/texts.h"
#include "progression/quests/quest_settings.h"

namespace game {

Quest Quest::Read(const Json& json) {
    Quest quest{.type = json["type"],
                .param = json["param"].NonEmpty(),
                .xp = json["xp"],
                .rewardCoins = json["rewardCoins"].AtLeast(0),
                .isNotAvailable = json["isNotAvailable"].Or(false)};
    json["param"].Require(quest.Target() > 0, "the target must be above 0");
    json["param"].Require(QuestSettings::Instance().translator.CanDescribe(quest), "does not suit the kind's text");
    return quest;
}

bool Quest::IsThisQuestsFromAFamily(QuestType q1, QuestType q2) {
    // A kind and its "OneGame" variant are family, whichever comes first.
    return q1 == q2 || NameOf(q1) + "OneGame" == NameOf(q2) || NameOf(q2) + "OneGame" == NameOf(q1);
}

float Quest::ProgressFloat() const { return std::min(progress, static_cast<float>(Target())); }

// Cut off, not rounded up: 4.9 counts as 4.
int Quest::Progress() const { return engine::RoundToInt(std::trunc(progress)); }

// A fraction, not a number out of 100: 30 of 120 gives 0.25. A target of 0 gives 0 instead of a
// division by zero.
float Quest::ProgressPercent() const { return Target() == 0 ? 0 : ProgressFloat() / static_cast<float>(Target()); }

std::string Quest::GetDescriptionText() const {
    const QuestSettings& settings = QuestSettings::Instance();
    return settings.translator.GetQuestDescText(*this, settings);
}

std::string Quest::GetToGoText() const {
    if (Finished()) return {};
    // Uses the whole progress, so with a target of 10 and 4.9 done it says 6.
    return FillPlaceholders(QuestSettings::Instance().Of(type).toGoText, {std::to_string(Target() - Progress())});
}

}  // namespace game
