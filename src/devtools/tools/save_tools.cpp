/*
 * Holds the command-line tools that act on the player's stored data instead of the content files.
 * They reach it through the game's own classes, so none of them reads its ToolCall. SaveTools
 * lists them in the same form as the content tools.
 */
#include "devtools/tools/tools.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/player_information.h"
#include "foundation/data/statistics_data.h"
#include "progression/minigames_data.h"
#include "progression/quests/quest_manager.h"

namespace game {
namespace {

std::string menu_reduceCarHealth(const ToolCall&) {
    // The loss adds up over runs: 100 becomes 70, then 40. No lower limit is applied here.
    for (const CarItem& car : PlayerInformation::Instance().PlayerCar()) car.SetHealth(car.Health() - 30);
    return {};
}

std::string clearQuestInfo(const ToolCall&) {
    QuestManager::clearQuestInfo();
    return {};
}

std::string ListCounters(const ToolCall&) {
    std::string lines;
    // Walks the enum itself, so a new counter is listed without a change here, though the help
    // text below states their number by hand.
    for (const auto type : AllOf<StatisticsData::SDType>()) {
        lines += NameOf(type) + ": " + engine::FloatText(StatisticsData::Instance().GetValue(type)) + "\n";
    }
    return lines;
}

}  // namespace

std::span<const Tool> SaveTools() {
    static const Tool kTools[] = {
        {"reduce-bike-health", {}, "Takes 30 off the stored health of every owned bike", menu_reduceCarHealth},
        {"clear-quest-info", {}, "Forgets the active quests and their progress", clearQuestInfo},
        {"statistics", {}, "Lists the ten lifetime counters", ListCounters},
        {"high-scores",
         {},
         "Lists the minigames' high scores",
         [](const ToolCall&) { return MinigamesData::HighScores(); }},
    };
    return kTools;
}

}  // namespace game
