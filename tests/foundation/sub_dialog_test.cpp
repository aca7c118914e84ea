/*
 * Opens dialogs with ShowSubDialog, presses their buttons by name and checks what follows: which
 * event or callback hears the answer, whether time runs again, which scene loads and which coins
 * are paid. An answer travels from the button either through an event of the dialog system or
 * through the callback given with the dialog. The system and the main manager are singletons, so
 * the coin test compares balances instead of expecting a fixed sum.
 */
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "shell_fixture.h"

namespace game {
namespace {

using enum SubDialogTypes;

class SubDialogTest : public ShellFixture {
protected:
    SubDialogTest() { AddLastingObjects(); }

    static SubDialogSystem& Dialogs() { return SubDialogSystem::Instance(); }
    static int Coins() { return MainManager::Instance().Coin(); }
};

TEST_F(SubDialogTest, TheNumberDecidesWhoHearsTheAnswer) {
    std::string heard;
    Dialogs().OnSubDialogClick.Subscribe(Root(),
                                         [&](int what, bool yes) { heard += fmt::format("advert {} {}", what, yes); });
    Dialogs().OnEndQuestQuestion.Subscribe(Root(),
                                           [&](int slot, bool yes) { heard += fmt::format("quest {} {}", slot, yes); });
    Dialogs().OnRepairBodyAnswer.Subscribe(Root(), [&](bool yes) { heard += fmt::format("repair {}", yes); });
    Dialogs().OnOpenCoinStore.Subscribe(Root(), [&] { heard += "coins"; });
    Dialogs().OnExitStore.Subscribe(Root(), [&] { heard += "leave"; });
    Dialogs().OnStartTutorial.Subscribe(Root(), [&] { heard += "tutorial"; });
    // The quest answer carries this slot, hence "quest 2 true" below.
    MainManager::Instance().CurrentSkipQuest = 2;

    const std::tuple<SubDialogTypes, const char*, const char*> cases[] = {
        {NotEnoughCoin, "DialogYes", "coins"},
        {NotEnoughCoin, "DialogNo", ""},
        {GoToAdvertiseWithDeleteAnother, "DialogYes", "advert 0 true"},
        {RemoveAdvetise, "DialogNo", "advert 1 false"},
        {BuyQuestSlutQuestion, "DialogYes", "quest 2 true"},
        {WantToReapirBody, "DialogNo", "repair false"},
        {ExitStore, "DialogYes", "leave"},
        {WantGoTutorial, "DialogYes", "tutorial"},
        {AdsFailed, "DialogOk", ""},
        {WantSeeVidoeAdAndGetCoin, "DialogYes", "caller true"},
        {CustomMessage, "DialogOk", "caller true"},
        {CustomQuestion, "DialogNo", "caller false"},
    };
    for (const auto& [type, button, expected] : cases) {
        heard.clear();
        // The callback is passed for all types, though just the last rows expect it. Elsewhere a
        // stray call would append "caller" and break the comparison, so an empty expectation means
        // that neither the events nor the callback spoke.
        Dialogs().ShowSubDialog(type, "a", "", [&](bool yes) { heard += fmt::format("caller {}", yes); });
        Click(button);
        EXPECT_EQ(heard, expected) << NameOf(type);
        EXPECT_FALSE(Dialogs().IsOpen()) << NameOf(type);
    }
}

TEST_F(SubDialogTest, LeavingAPausedMatchLetsTimeRunAgain) {
    for (const auto& [type, scene] : {std::pair(WantToExitGamePlayToStore, "Store"),
                                      {WantToExitGamePlayToMenu, "Menu"},
                                      {WantResetGame, "Map"},
                                      {WantExitTutorial, "Map"}}) {
        Time().SetScale(0);
        Dialogs().ShowSubDialog(type);
        Click("DialogYes");
        // Checked before the wait: the scale must be back at 1 at once, not when the new scene
        // arrives.
        EXPECT_EQ(Time().Scale(), 1);
        Wait(6);
        EXPECT_EQ(engine::SceneTree().ActiveName(), scene);
    }
}

TEST_F(SubDialogTest, ADialogOpenedByAnAnswerStaysOpen) {
    // The callback opens AdsFailed while CustomQuestion is still being answered; closing whatever
    // is open after the callback would take the new dialog away.
    Dialogs().ShowSubDialog(CustomQuestion, "a", "b", [](bool) { Dialogs().ShowSubDialog(AdsFailed); });
    Click("DialogYes");
    EXPECT_TRUE(Dialogs().IsOpen());
    EXPECT_EQ(Dialogs().CurrentSubDialog(), AdsFailed);
}

TEST_F(SubDialogTest, AReplacedDialogStillPaysOnce) {
    const int before = Coins();
    Dialogs().FirstLeagueReward = [] { return 70; };
    Dialogs().ShowSubDialog(SuccesfullWatchingAdsForCoin);
    Dialogs().ShowSubDialog(LeagueWinnig);
    // Replacing this question counts as a no, so its callback adds 3, not 6.
    Dialogs().ShowSubDialog(CustomQuestion, "double it?", "",
                            [](bool yes) { MainManager::Instance().AddCoin(yes ? 6 : 3); });
    Dialogs().ShowSubDialog(SuccesfullInstallingAdsForCoin);
    Dialogs().ShowSubDialog(static_cast<SubDialogTypes>(45));
    Click("DialogOk");

    const NecessaryInfo& info = NecessaryInfo::Instance();
    // Four dialogs pay one share each; a second payment, or one for the number 45, would raise the
    // sum.
    EXPECT_EQ(Coins() - before, info.WatchAdsGift + 70 + 3 + info.InstalledAdsGift);
    EXPECT_FALSE(Dialogs().IsOpen());
}

}  // namespace
}  // namespace game
