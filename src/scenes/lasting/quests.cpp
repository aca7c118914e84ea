/*
 * Creates the quest manager and feeds it the money earned. Leaving the tutorial switches its
 * counting on.
 */
#include "foundation/data/main_manager.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "progression/quests/quest_manager.h"
#include "scenes/builders.h"

namespace game {

void AddQuests(Node& lasting) {
    auto& quests = lasting.AddChild("QuestManager").Add<QuestManager>();
    MainManager::Instance().OnEarnedMoney.Subscribe(quests, &QuestManager::EarnedMoney);
    SubDialogSystem::Instance().OnExitTutorial.Subscribe(quests, [&quests] { quests.IsCounting = true; });
}

}  // namespace game
