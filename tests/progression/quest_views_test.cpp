/*
 * Checks what the player sees and is paid when quests finish: the panel after a ride, the list
 * with its skip buttons, the plain slots and the toasts. The fixture launches an empty scene and
 * puts the views on a canvas of its own, while the quests, coins and points come from the game's
 * singletons. Tests finish quests, open a view, tap through it and compare the totals. Many then
 * launch again over the same store, because a payment counts only once it has been saved.
 */
#include "driver/game_test.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls.h"
#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/user.h"
#include "progression/nicknames/nickname_settings.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/quest_settings.h"
#include "progression/quests/views/quest_done_slot.h"
#include "progression/quests/views/quest_list.h"
#include "progression/quests/views/quest_toast.h"
#include "progression/quests/views/quests_done_panel.h"

namespace game {
namespace {

class QuestViewsTest : public test::GameTest {
protected:
    QuestViewsTest() { Launch(); }

    void Launch() {
        Start("Empty");
        Step(30);
        // Every launch makes a new canvas, so nodes and labels found on the earlier one must not
        // be used afterwards.
        Canvas = &engine::AddCanvas(engine::SceneTree().Lasting(), "Pages");
    }
    /// As `Launch`, with a book of three quests, so that a finished one has nothing to make way for.
    void LaunchWithNoReplacements() {
        Launch();
        engine::SceneTree().Lasting().FindChild("QuestManager")->Destroy();
        // The step lets the old book go before another of the same name takes its place.
        Step();
        using enum QuestType;
        // After the target come the points and then the coins, so the first quest gives 30 points
        // and 40 coins.
        const QuestCatalogue three{{{Horn, {5}, 30, 40}, {Jump, {5}, 20, 60}, {FleePolice, {5}, 10, 80}}};
        engine::SceneTree().Lasting().AddChild("QuestManager").Add<QuestManager>(three);
        Step();
    }
    // A replacement puts another quest in the slot, so read its reward before the panel runs.
    static Quest& Slot(int slot) { return QuestManager::Instance().Item(slot); }
    static int Coins() { return MainManager::Instance().Coin(); }

    /// Finishes the quests that are given points, and opens the panel.
    void OpenPanel(std::array<int, kQuestSlots> xp) {
        for (int i = 0; i < kQuestSlots; ++i) {
            Slot(i).xp = xp[i];
            // Zero points leave the quest unfinished, so {30, 0, 50} finishes the first and the
            // third. The coins of the quests stay as they were.
            if (xp[i] > 0) Slot(i).Finish();
        }
        OpenPanelOnFinished();
    }
    /// As the end of a ride does.
    void OpenPanelOnFinished() {
        QuestsDonePanel& panel = BuildQuestsDonePanel(*Canvas);
        panel.OnClose.Subscribe(panel, [this] { ++Closings; });
        // The flags are read here, once, so quests have to be finished before the panel is opened.
        panel.Activate(Slot(0).Finished(), Slot(1).Finished(), Slot(2).Finished());
    }

    /// Waits for Next, and says how many nickname windows came first.
    int AcceptNicknames() {
        int windows = 0;
        // FailureOf gives an empty text when the script line succeeds, so the loop runs until Next
        // can be seen. The 3000 steps keep a stuck panel from hanging the test.
        for (int step = 0; step < 3000 && !FailureOf("expect button QuestsNext").empty(); ++step) {
            Step();
            // The tap works only while a nickname window is up, so each success counts one window.
            windows += FailureOf("tap NicknameOk").empty();
        }
        // Reports a failure when the loop ended because its steps ran out.
        Run("expect button QuestsNext");
        return windows;
    }

    Node* Canvas = nullptr;
    int Closings = 0;
};

TEST_F(QuestViewsTest, ThePanelPaysAndReplacesOnlyFinishedQuestsAndKeepsThePointsWithoutNext) {
    const int pay = Slot(0).rewardCoins + Slot(2).rewardCoins;
    const int before = Coins();
    // The address is kept, not a copy, to tell whether the slot still holds the very same quest.
    const Quest* unfinished = &Slot(1);
    OpenPanel({30, 0, 50});
    EXPECT_EQ(AcceptNicknames(), 0);
    EXPECT_EQ(&Slot(1), unfinished);
    EXPECT_EQ(std::ranges::count_if(Canvas->FindAll<Label>(),
                                    [](Label* label) { return label->GetNode().Name == "New" && label->IsLive(); }),
              2);

    // Next was never tapped, so what is found now had been saved while the panel was still open.
    Launch();
    EXPECT_EQ(Coins(), before + pay);
    EXPECT_EQ(User::Xp(), 80);
    EXPECT_FALSE(QuestManager::Instance().HasCompletedQuest());
}

TEST_F(QuestViewsTest, AGameKilledAtAnyStepOfThePanelIsPaidOnceByTheNextPanel) {
    Slot(0).Finish();
    Slot(2).Finish();
    // Saved and stepped before the recording starts, so the first snapshot already holds both
    // finished quests, with nothing paid for them.
    QuestManager::Instance().Save();
    Step();
    // Taken before the panel opens, since it replaces both quests and their rewards with them.
    const int coins = Coins() + Slot(0).rewardCoins + Slot(2).rewardCoins;
    const int xp = User::Xp() + Slot(0).xp + Slot(2).xp;

    // What a kill leaves is what the last step committed; each different one is tried.
    std::vector<engine::StoredValues> left{Store.Values};
    struct : engine::Tracked {
    } watcher;
    Driver().Game.OnStepped.Subscribe(watcher, [&](auto) {
        // Steps that change nothing in the store are left out, which keeps the number of launches
        // below small.
        if (Store.Values != left.back()) left.push_back(Store.Values);
    });
    OpenPanelOnFinished();
    for (int step = 0; step < 3000 && Closings == 0; ++step) {
        // The windows come at steps that are not known beforehand, so both taps are tried on every
        // step and their failures ignored.
        for (const char* tap : {"tap NicknameOk", "tap QuestsNext"}) (void)FailureOf(tap);
        Step();
    }
    ASSERT_EQ(Closings, 1);
    ASSERT_GE(left.size(), 4u) << "each of the two payments, then the points and the new quests";

    for (const engine::StoredValues& stored : left) {
        SCOPED_TRACE(&stored - left.data());
        // Goes back to what was stored at that moment and starts the game from there.
        Store.Values = stored;
        Launch();
        // In the later snapshots the quests have already been replaced; then no panel opens, and
        // the totals must be right without it.
        if (QuestManager::Instance().HasCompletedQuest()) {
            OpenPanelOnFinished();
            AcceptNicknames();
        }
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(User::Xp(), xp);
        EXPECT_FALSE(QuestManager::Instance().HasCompletedQuest());
    }
}

TEST_F(QuestViewsTest, AQuestThatNothingReplacesGivesItsCoinsAndPointsOnce) {
    LaunchWithNoReplacements();
    // 40 coins and 30 points are the reward of the first quest in the small book.
    const int coins = Coins() + 40;
    const int xp = User::Xp() + 30;
    Slot(0).Finish();
    // The ride that finished it, a later one, and one after a restart.
    for (const bool restart : {false, false, true}) {
        if (restart) LaunchWithNoReplacements();
        ASSERT_TRUE(Slot(0).Finished()) << "nothing could take its place";
        // The loop below stops at the first closing, so the count has to start anew in each round.
        Closings = 0;
        OpenPanelOnFinished();
        for (int step = 0; step < 3000 && Closings == 0; ++step) {
            for (const char* tap : {"tap NicknameOk", "tap QuestsNext"}) (void)FailureOf(tap);
            Step();
        }
        ASSERT_EQ(Closings, 1);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(User::Xp(), xp);
    }
}

TEST_F(QuestViewsTest, EveryThresholdReachedGivesOneNicknameAndThePanelAlwaysEnds) {
    const struct {
        int Level, Xp, Gain, Windows, NewLevel;
    } cases[] = {
        {0, 0, 99, 0, 0},   {0, 0, 100, 1, 1},   // Reached on the last step of the animation.
        {0, 90, 130, 2, 2}, {2, 250, 50, 0, 2},  // At the top.
        {9, 250, 50, 0, 9},                      // Beyond the ladder there is no bar to wait for.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Otherwise the level and points saved by the previous case would be loaded again.
        Store.Values.clear();
        Launch();
        NickNameSettings& ladder = NickNameSettings::Instance();
        ladder.nicknames.resize(3);
        ladder.firstLevelUpPoints = 100;
        ladder.calculate();
        // The thresholds are 100 and 202. Starting from 90, a gain of 130 gives 220 and passes
        // both, hence two windows and level 2; a gain of 99 from 0 stays one short.
        ASSERT_EQ(ladder.nicknames[2].points, 202);
        User::SetLevel(c.Level);
        User::SetXp(c.Xp);

        // All the points come from the middle quest, so the gain reaches the bar in one piece.
        OpenPanel({0, c.Gain, 0});
        EXPECT_EQ(AcceptNicknames(), c.Windows);
        EXPECT_EQ(User::Level(), c.NewLevel);
        EXPECT_EQ(User::Xp(), c.Xp + c.Gain);
    }
}

TEST_F(QuestViewsTest, AFullBarAtTheTopShowsTheLastNicknameAndKeepsTheLevel) {
    NickNameSettings& ladder = NickNameSettings::Instance();
    ladder.nicknames.resize(1);
    ladder.lastNickname = {"Legend", 20};
    // 30 points are more than the 20 of the last nickname, so the bar fills although the ladder
    // has no further level to give.
    OpenPanel({30, 0, 0});
    Run("until text Legend within 5");
    AcceptNicknames();
    EXPECT_EQ(User::Level(), 0);
}

TEST_F(QuestViewsTest, TapsHurryThePanelUntilItsEndAndNextClosesItOnce) {
    OpenPanel({10, 10, 10});
    Run("until button QuestsSkip");
    // The speed rises with the first and the third tap; the second and the fourth leave it as it
    // is.
    for (const float scale : {2.0f, 2.0f, 4.0f, 4.0f}) {
        Run("tap QuestsSkip");
        EXPECT_EQ(Time().Scale(), scale);
    }
    Run("until button QuestsNext within 2 \n wait 0.3");
    // The time scale applies to the whole game, so it has to be back at 1 by the time Next is
    // there.
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_EQ(Closings, 0);
    // The extra second would let a second closing show up in the count.
    Run("tap QuestsNext \n expect not button QuestsNext \n wait 1");
    EXPECT_EQ(Closings, 1);
}

TEST_F(QuestViewsTest, ToastsOfOneStepComeInOrder) {
    BuildQuestDoneNotifier(*Canvas);
    Step();
    // All three come without a step in between, so the notifier has to queue them.
    for (int i = 0; i < kQuestSlots; ++i) QuestManager::Instance()._QuestCompleted(i);

    const Label& label = Canvas->FindChild("Quest")->Get<Label>();
    std::vector<std::string> seen;
    for (int step = 0; step < 900; ++step, Step()) {
        const std::string now = label.IsLive() ? label.Text() : "";
        // Only changes are noted. An empty entry stands for a hidden label, so the result also
        // proves a pause between two toasts.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    const auto text = [](int slot) { return Slot(slot).GetDescriptionText(); };
    EXPECT_EQ(seen, (std::vector<std::string>{text(0), "", text(1), "", text(2), ""}));
}

TEST_F(QuestViewsTest, SkippingTakesThePriceOnceAndIsSavedWithIt) {
    NecessaryInfo::Instance().QuestSkipCoinValue = 10;
    // One coin short of the price, so saying yes leads to dialog 1 instead of a finished quest.
    MainManager::Instance().SetCoin(9);
    AddQuestList(*Canvas, engine::At({0, 0}, kQuestListSize));
    const std::string ask = "wait 0.5 \n tap SkipQuest1 \n wait 0.5 \n";

    Run(ask + "tap DialogYes \n wait 0.5 \n expect dialog == 1 \n tap DialogNo");
    MainManager::Instance().SetCoin(10);
    Run(ask + "tap DialogNo \n expect coins == 10");
    EXPECT_FALSE(QuestManager::Instance().HasCompletedQuest());

    Run(ask + "tap DialogYes \n wait 0.5 \n expect dialog == null");
    EXPECT_FALSE(Canvas->FindChild("SkipQuest1")->Get<Button>().Interactable);
    // Coins and quest are read after a new launch: the price must not be saved without the skip,
    // nor the skip without the price.
    Launch();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Slot(1).Finished());
    EXPECT_FALSE(Slot(0).Finished() || Slot(2).Finished());
}

TEST_F(QuestViewsTest, APlainSlotSaysWhatIsLeftOnlyWhileTheQuestIsUnderWay) {
    QuestSlot& slot = AddQuestSlot(*Canvas, engine::At({0, 0}, {560, 76}), 0);
    // Nothing done, under way and finished: only the middle one shows a remainder, which is the
    // target less 120.
    for (const auto& [progress, isShown] : {std::pair{0, false}, {120, true}, {Slot(0).Target(), false}}) {
        Slot(0).SetProgress(static_cast<float>(progress));
        slot.Refresh();
        Run(isShown ? "expect text " + std::to_string(Slot(0).Target() - progress) : "expect not text مونده");
    }
}

TEST_F(QuestViewsTest, EveryQuestFitsItsRowsAndBikesGoByTheirCatalogueNames) {
    AddQuestList(*Canvas, engine::At({0, 0}, kQuestListSize));
    QuestDoneNotifier& toast = BuildQuestDoneNotifier(*Canvas);
    // Keeps the toast on screen for the whole loop.
    toast.stayTime = 1000;
    toast.Activate({});
    OpenPanel({1, 0, 0});
    // Stops the panel's animation while Step still lets the views lay out their texts.
    Time().SetScale(0);
    Node& list = *Canvas->FindChild("QuestList");
    for (const Quest& quest : QuestCatalogue::Shipped().Expand()) {
        // Overwrites the quest in place, so the list, the toast and the panel can stay open for
        // the whole catalogue.
        Slot(0) = quest;
        // Switching the list off and on makes it read the slot again.
        list.SetActive(false);
        list.SetActive(true);
        Canvas->FindChild("Quest")->Get<Label>().SetText(quest.GetDescriptionText());
        Canvas->FindChild("Line")->Get<QuestDoneSlot>().SetQuest(0, true);
        Step();
    }
    // Problems gather during the loop, so one check at the end covers every quest in all the
    // views.
    EXPECT_EQ(TakeProblems(), std::vector<std::string>{});

    for (const CarItem& bike : DataBase::Instance().Car) {
        EXPECT_EQ(QuestSettings::Instance().translator.carNames.at(ToInt(bike.MyType)), bike.FarsiName);
    }
}

}  // namespace
}  // namespace game
