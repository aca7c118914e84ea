#pragma once

#include "foundation/data/main_manager.h"
#include "progression/quests/quest_manager.h"
#include "road_test.h"

namespace test {

/// An empty road, a full purse and a way to watch the quests.
class StreetTest : public RoadTest {
protected:
    static constexpr int kPurse = 5000;

    StreetTest() {
        BuildEmpty();
        game::MainManager::Instance().SetCoin(kPurse);
    }

    static int Spent() { return kPurse - game::MainManager::Instance().Coin(); }

    /// The progress of an endless quest of that kind, put into one of the three slots.
    static const float& Count(game::QuestType type, int slot = 0) {
        game::Quest& quest = game::QuestManager::Instance().Item(slot);
        quest = {.type = type, .param = {1000}};
        return quest.progress;
    }

    /// Rolls on by so much, and stands.
    void Roll(float distance, float speed = 20) {
        Bike->Pace = speed;
        Wait(distance / speed);
        Bike->Pace = 0;
    }

    game::Node& Named(std::string_view name) const { return *Road->GetNode().SceneRoot().FindChild(name); }
};

}  // namespace test
