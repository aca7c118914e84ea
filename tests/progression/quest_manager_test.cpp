/*
 * Tests the quest book on a bare engine, with small catalogues in place of the shipped one where
 * exact numbers matter. A test opens a book, plays ride events at it and reads its three slots.
 * Two books share nothing but the stored preferences, so opening a second one stands for a later
 * run of the game. The last two tests need no book and look at the growth of the catalogue and at
 * the texts.
 */
#include "progression/quests/quest_manager.h"

#include "engine/io/preferences.h"
#include "foundation/text/texts.h"
#include "progression/quests/quest_settings.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum QuestType;

class Quests : public test::EngineTest {
protected:
    /// By value, since the shipped catalogue ends with the run.
    QuestManager& Open(QuestCatalogue catalogue) {
        // Ends the previous run but keeps the preferences. A book from an earlier call must not be
        // used after this.
        Restart();
        auto& book = Root().Add<QuestManager>(catalogue);
        Step();
        return book;
    }
};

TEST_F(Quests, EventsAdvanceOnlyTheQuestsWhoseConditionsHold) {
    // Each row names the quest for slot 0, the events played at it and the progress it should then
    // have.
    const struct {
        Quest Task;
        void (*Play)(QuestManager&);
        float Progress;
    } cases[] = {
        {{CrashBetween, {9, 300, 600}},
         [](auto& q) {
             // Both ends of the range count: 300 and 600 are in, 299 and 601 are out, which gives
             // 2.
             for (int at : {299, 300, 600, 601}) q.CrashIntoAmbulance(at);
         },
         2},
        {{Crash, {9}}, [](auto& q) { q.CrashedIntoObstacle(ObstacleType::Cone, 0); }, 0},
        {{HitObstacle, {9, 5}},
         [](auto& q) {
             // The second parameter picks the kind of obstacle, so kind 2 adds nothing.
             for (int kind : {2, 5}) q.CrashedIntoObstacle(ObstacleType(kind), 0);
         },
         1},
        {{GoMoreThanXSpeed, {99, 70}},
         [](auto& q) {
             // The limit of 70 is not beaten by 70.9 but is by 71, so just one of the two
             // stretches of 3 is added.
             for (float speed : {70.9f, 71.f}) q.DistanceCovered(3, 0, 0, speed);
         },
         3},
        {{GoLessThanXSpeed, {99, 40}},
         [](auto& q) {
             // Here 39.9 counts and exactly 40 does not.
             for (float speed : {39.9f, 40.f}) q.DistanceCovered(3, 0, 0, speed);
         },
         3},
        {{FixSpecificPart, {9}}, [](auto& q) { q.Fixed(Consumables::Pile); }, 0},
        {{BuySomething, {300}}, [](auto& q) { q.BoughtSomethingFromStore(); }, 100},
        {{Horn, {9}}, [](auto& q) { q.IsCounting = false, q.Horn(); }, 0},
    };
    for (const auto& [task, play, progress] : cases) {
        // Jump and FleePolice fill the other two slots, since a book holds three quests.
        QuestManager& book = Open({{task, {Jump, {1}}, {FleePolice, {1}}}});
        play(book);
        EXPECT_EQ(book.Item(0).progress, progress) << static_cast<int>(task.type);
    }
}

TEST_F(Quests, ARideEndsWithOneRideProgressLostAndTheRestStored) {
    const QuestCatalogue catalogue{{{EarnMoneyOneGame, {100}}, {HornOneGame, {10}}, {Horn, {10}}}};
    QuestManager& book = Open(catalogue);
    int done = 0;
    book.OnQuestDone.Subscribe(Root(), [&done](const Quest&) { ++done; });
    book.EarnedMoney(250);
    // The first 250 already passes the target of 100; the second must neither raise the progress
    // nor report the quest again.
    book.EarnedMoney(250);
    book.Horn();
    book.GameFinished();
    EXPECT_EQ(done, 1);

    QuestManager& later = Open(catalogue);
    EXPECT_EQ(later.Item(0).progress, 100);
    EXPECT_EQ(later.Item(1).progress, 0);
    EXPECT_EQ(later.Item(2).progress, 1);

    // No GameFinished follows this horn, so it is the start of the next ride that has to wipe the
    // progress.
    later.Horn();
    later.GameStarted();
    EXPECT_EQ(later.Item(1).progress, 0) << "a ride that was left early does not carry over";
}

TEST_F(Quests, AReplacementSkipsWhatDoesNotSuitAndStaysWhenNothingDoes) {
    QuestManager& book = Open({{{Horn, {1}},
                                {Jump, {1}},
                                {NearMiss, {1}},
                                {JumpOneGame, {1}},
                                {BuySomething, {1}},
                                {HaveFlatTyre, {1}},
                                {.type = Crash, .param = {1}, .isNotAvailable = true},
                                {HitCone, {1}}}});
    book.Horn();
    book.MakeNewQuests();
    // Entries 1 and 2 sit in the other slots, HaveFlatTyre is a kind that nothing feeds and Crash
    // is marked as not available; the first entry that suits is number 7.
    EXPECT_EQ(book.Item(0).type, HitCone);
    EXPECT_EQ(engine::Prefs().GetInt("q0"), 7);

    QuestManager& small = Open({{{Horn, {1}}, {Jump, {1}}, {NearMiss, {1}}}});
    EXPECT_EQ(small.Item(0).type, Horn) << "the stored index lies outside this catalogue";
    small.Horn();
    // All three entries are in use, so the finished quest keeps its slot.
    small.MakeNewQuests();
    EXPECT_TRUE(small.Item(0).Finished());

    // Without this the slots would be filled from the indices that the books above have stored.
    QuestManager::clearQuestInfo();
    QuestManager& stale = Open({{{HaveFlatTyre, {5}}, {Jump, {1}}, {NearMiss, {1}}, {Horn, {1}}}});
    EXPECT_EQ(stale.Item(0).type, Horn) << "a kind that nothing feeds gives way as the book opens";
    EXPECT_EQ(stale.Item(0).progress, 0);
}

TEST_F(Quests, TwoSlotsNeverShareAStoredQuest) {
    // In the small catalogues the second slot starts on entry 1, so storing 1 for the first slot
    // provokes a clash.
    engine::Prefs().SetInt("q0", 1);
    QuestManager& book = Open(QuestCatalogue::Shipped());
    EXPECT_NE(&book.Item(0), &book.Item(1));
    EXPECT_NE(&book.Item(1), &book.Item(2));
}

TEST_F(Quests, LaterCopiesGrowUpToTheirCaps) {
    // Two quests in three copies give six, copy after copy, so entries 0, 2 and 4 are the same
    // quest. Its target goes from 1000 to 1500 and then stops at 2000, where another half would
    // give 2250; the second parameter stays 7. For the one-ride quest 10 x 1.25 is 12.5, cut to
    // 12.
    const std::vector<Quest> all =
        QuestCatalogue{{{CoverDistance, {1000, 7}, 10}, {JumpOneGame, {10}}}, 3, 1.5f, 2, 1.25f, 9, 2, 3}.Expand();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[2].param, (std::vector{1500, 7}));
    EXPECT_EQ(all[3].Target(), 12);
    EXPECT_EQ(all[4].Target(), 2000);
    EXPECT_EQ(all[4].xp, 30);
}

TEST_F(Quests, TextsReadWithTheirNumbersAndNames) {
    EXPECT_EQ((Quest{HitObstacle, {2, 5}}).GetDescriptionText(), Display("2 بار بزن به سطل زباله"));
    // 6.3 are left and the text says 7, so a begun unit still counts as a whole one.
    EXPECT_EQ((Quest{.type = Horn, .param = {10}, .progress = 3.7f}).GetToGoText(), Display("7 بوق دیگه مونده"));
    for (const Quest& quest : QuestCatalogue::Shipped().quests) {
        // A brace left in the text would be a placeholder that no number or name has filled.
        EXPECT_EQ(quest.GetDescriptionText().find('{'), std::string::npos) << static_cast<int>(quest.type);
    }
}

}  // namespace
}  // namespace game
