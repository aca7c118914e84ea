#pragma once

#include "driver/game_test.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"

namespace test {

/// The game of a player who has signed in.
class MenuTest : public GameTest {
protected:
    MenuTest() { Store.Values["UserName"] = std::string("Reza"); }

    void OpenFirstPage() {
        Start("Menu");
        Run("until button Start");
    }

    /// From the first page, until the bike has rolled in.
    void OpenGarage() { Run("tap Start \n until button Play \n wait 1"); }

    static game::PlayerInformation& Player() { return game::PlayerInformation::Instance(); }
    static game::MainManager& Main() { return game::MainManager::Instance(); }
};

}  // namespace test
