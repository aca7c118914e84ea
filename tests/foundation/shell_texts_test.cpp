/*
 * Starts the game on a scene, drives it with short script commands and checks the texts that are
 * visible on the screen.
 */
#include "driver/game_test.h"
#include "engine/ui/interface.h"
#include "foundation/data/enum_names.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/tip.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace game {
namespace {

// With the real fonts: a text that leaves its box, a missing glyph and a missing icon are problems, which fail a test.
using ShellTextsTest = test::GameTest;

TEST_F(ShellTextsTest, EveryDialogFitsAndHasItsValueFilledIn) {
    Start("Empty");
    for (const SubDialogTypes type : AllOf<SubDialogTypes>()) {
        Run(fmt::format("dialog {}", ToInt(type)));
        // A brace left in a visible text is a placeholder that was given no value.
        for (const std::string& text : engine::Ui().VisibleTexts())
            EXPECT_EQ(text.find('{'), text.npos) << NameOf(type);
    }
}

TEST_F(ShellTextsTest, TheTipsComeInTurnAndFit) {
    Start("Empty");
    Tip& tip = *SceneLoader::Instance().GetNode().FindAll<Tip>().at(0);
    std::vector<std::string> unseen = TextList("shell.tips");
    // There are as many showings as tips, so the list can be emptied only if no tip comes twice
    // before all have been seen.
    for (std::size_t left = unseen.size(); left > 0; --left) {
        tip.Show(nullptr);
        Run("wait 0.5");
        for (const std::string& text : engine::Ui().VisibleTexts()) std::erase(unseen, text);
    }
    EXPECT_TRUE(unseen.empty());
}

TEST_F(ShellTextsTest, ASaveThatFailsIsToldOnScreenUntilOneGoesThrough) {
    const std::string notice = "text \"بازی ذخیره نمی‌شه!\"";
    for (std::int64_t coins = 1234; const char* scene : {"Menu", "Map"}) {
        SCOPED_TRACE(scene);
        Start(scene);
        Run("expect not " + notice);
        Store.Fails = true;
        // The amount is raised each time, 1235 and then 1236, so that there is something new to
        // save while the store fails.
        Run(fmt::format("set HLXK-Coin {} \n wait 0.5 \n expect {}", ++coins, notice));
        Store.Fails = false;
        Run("until not " + notice + " within 3");
        // The amount that could not be saved must have been written by a later attempt, without
        // another change to the coins.
        EXPECT_EQ(Store.Values.at("HLXK-Coin"), engine::StoredValue{coins});
    }
}

}  // namespace
}  // namespace game
