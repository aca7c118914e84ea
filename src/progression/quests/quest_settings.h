// The texts and flags of each kind of quest, from content/quest_kinds.json. All texts are in display form.
#pragma once

#include "progression/quests/quest.h"

namespace game {

struct QuestSettings;

/// Puts a quest's numbers into its description, and names in the place of numbers that stand for something.
struct QuestTextTranslator {
    std::string GetQuestDescText(const Quest& quest, const QuestSettings& settings) const;
    /// False when the quest names something that the word lists do not have.
    bool CanDescribe(const Quest& quest) const;
    bool IsAboutAPassenger(QuestType type) const { return NamesFor(type) == &passengerNames; }

    std::vector<std::string> passengerNames;  ///< By `PassengerType`.
    std::vector<std::string> carNames;        ///< By `CarType`.
    std::vector<std::string> obstacleNames;   ///< By `ObstacleType`.

private:
    /// The list that the second parameter of this kind points into, if any.
    const std::vector<std::string>* NamesFor(QuestType type) const;
};

struct QuestSettings {
    struct Kind {
        std::string icon;          ///< A picture's name.
        std::string descText;      ///< With "{0}", "{1}" and so on for the quest's parameters.
        std::string toGoText;      ///< With "{0}" for what is left.
        bool isOneGameRoundQuest;  ///< Its progress is lost when a ride ends.
        bool IsNotAvailable;       ///< Nothing in the game feeds it.
    };

    static const QuestSettings& Instance();
    static QuestSettings Read(const Json& json);

    const Kind& Of(QuestType type) const { return kinds[static_cast<int>(type)]; }
    const std::string& GetDescriptionText(QuestType type) const { return Of(type).descText; }

    std::vector<Kind> kinds;  ///< By `QuestType`.
    QuestTextTranslator translator;
};

}  // namespace game
