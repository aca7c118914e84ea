/*
 * Loads the texts and flags of the quest kinds from quest_kinds.json and builds a quest's
 * description from them. Read adds one entry for each QuestType in the order of the enum, because
 * Of uses the enum's value as an index. The translator then puts the quest's numbers into the
 * text, with a name where the second number points into a word list.
 */
#include "progression/quests/quest_settings.h"

#include "foundation/content/content.h"
#include "foundation/text/texts.h"

namespace game {

// IsAboutAPassenger compares the returned address with that of passengerNames, so the passenger
// kinds must return the member itself and not a copy.
const std::vector<std::string>* QuestTextTranslator::NamesFor(QuestType type) const {
    using enum QuestType;
    switch (type) {
        case PickUpSpecificPassenger:
        case PickUpSpecificPassengerOneGame:
        case DropOffSpecificPassengers:
        case DropOffSpecificPassengersOneGame: return &passengerNames;
        case HornForSpecificCar:
        case CrashIntoSpecificCar: return &carNames;
        case HitObstacle: return &obstacleNames;
        default: return nullptr;
    }
}

bool QuestTextTranslator::CanDescribe(const Quest& quest) const {
    const auto* names = NamesFor(quest.type);
    return !names || (quest.param.size() > 1 && quest.param[1] >= 0 && quest.param[1] < std::ssize(*names));
}

std::string QuestTextTranslator::GetQuestDescText(const Quest& quest, const QuestSettings& settings) const {
    std::vector<std::string> arguments;
    for (const int value : quest.param) arguments.push_back(std::to_string(value));
    // Parameters 5 and 2 become the text 5 and the third name of the list. When no name matches,
    // the number stays, and the description is still built.
    if (const auto* names = NamesFor(quest.type); names && CanDescribe(quest)) arguments[1] = (*names)[quest.param[1]];
    return FillPlaceholders(settings.GetDescriptionText(quest.type), arguments);
}

const QuestSettings& QuestSettings::Instance() { return Content<QuestSettings, "quest_kinds.json">(); }

QuestSettings QuestSettings::Read(const Json& json) {
    QuestSettings settings;
    for (const QuestType type : AllOf<QuestType>()) {
        const Json kind = json["kinds"][NameOf(type)];
        settings.kinds.push_back({.icon = kind["icon"].Picture(),
                                  .descText = kind["descText"].Text(),
                                  .toGoText = kind["toGoText"].Text(),
                                  .isOneGameRoundQuest = kind["isOneGameRoundQuest"].Or(false),
                                  .IsNotAvailable = kind["IsNotAvailable"].Or(false)});
    }
    settings.translator.passengerNames = json["passengerNames"].Texts();
    settings.translator.carNames = json["carNames"].Texts();
    settings.translator.obstacleNames = json["obstacleNames"].Texts();
    return settings;
}

}  // namespace game
