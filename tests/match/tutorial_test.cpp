/*
 * Plays through the lesson by doing what the screen asks, while stray input, pauses and crashes
 * try to throw it off course. Obey makes one move for what is on screen, and ObeyUntil repeats it
 * until the lesson reaches a given state. Tests of the first lesson call Start with no record of
 * an earlier one; Open marks the lesson as done, so it is used only where the player asks for the
 * lesson again.
 */
#include "match/ride_test.h"
#include "match/tutorial/tutorial_class.h"
#include "progression/quests/quest_manager.h"

namespace game {
namespace {

using State = TutorialClass::State;

class TutorialTest : public test::RideTest {
protected:
    static State Now() { return TutorialClass::Instance().CurrentState; }
    // Asks without failing the test: FailureOf hands back the message of a failed check, and an
    // empty one means that the condition holds.
    bool Holds(const std::string& condition) { return FailureOf("expect " + condition).empty(); }

    /// Does for a moment what the screen asks for, and stays in the lesson.
    void Obey() {
        // Dialogs and the pause come before the pedals, since they must be out of the way first.
        // DialogNo is tried before DialogOk, so a question about leaving is answered with no. One
        // answer ends the turn.
        for (const std::string button : {"DialogNo", "DialogOk", "Resume"}) {
            if (Holds("button " + button)) return Run("tap " + button + "\n wait 0.4");
        }
        for (const std::string pedal : {"Gas", "Brake"}) {
            if (Holds("button " + pedal)) return Run("press " + pedal + "\n wait 0.5 \n release " + pedal);
        }
        if (Holds("text به راست")) Run("swipe right");
        if (Holds("text به چپ")) Run("swipe left");
        Run("wait 0.5");
    }

    void ObeyUntil(
        State state, const std::function<void()>& meanwhile = [] {}) {
        // States are compared by their order, so the loop also ends if the lesson runs past the
        // wanted one, and the assertion below then fails. The 400 turns keep a stuck lesson from
        // hanging the test.
        for (int turn = 0; turn < 400 && Now() < state; ++turn) {
            meanwhile();
            // Looked at again because the stray input may itself have moved the lesson on, and
            // another move could then carry it past the wanted state.
            if (Now() < state) Obey();
        }
        ASSERT_EQ(Now(), state);
    }
};

TEST_F(TutorialTest, NoStrayInputLeavesItStuck) {
    const std::vector<std::string> strays{
        "swipe left",
        "swipe right",
        "key Up \n key Down \n key H \n key Shift \n key E \n key P",
        "focus off \n wait 0.1 \n focus on",
        "if ride.distance > 0 then back",
        "if button ExitTutorial then tap ExitTutorial",
        "key Down down \n if button ExitTutorial then tap ExitTutorial \n key Down up",
        "wait 3",
    };
    for (const std::string& stray : strays) {
        SCOPED_TRACE(stray);
        // Clears the record of the lesson finished in the previous round, so that it begins again.
        Store.Values.clear();
        Start("Map");
        // At every third turn, so that there is time to get out of what it opens.
        ObeyUntil(State::EndGame, [&, turn = 0]() mutable {
            // The counter lives in the callback and starts at 0 for each stray, which therefore
            // comes at turns 0, 3, 6 and so on.
            if (turn++ % 3 == 0) Run(stray);
        });
        EXPECT_EQ(Bike().DroppedPassengerCount(), 1);
    }
}

TEST_F(TutorialTest, DabsAtTheBrakeNeverCarryTheBikePastItsPassenger) {
    Start("Map");
    ObeyUntil(State::Brake);
    // Short taps in place of one long press. The loop ends as soon as the step is passed, and if
    // the bike misses its passenger the rest of the lesson can't be completed.
    for (int dab = 0; dab < 1500 && Now() == State::Brake; ++dab) Run("tap Brake");
    ObeyUntil(State::EndGame);
}

TEST_F(TutorialTest, AStepStaysFrozenAfterAPauseOrTheExitQuestion) {
    Start("Map");
    ObeyUntil(State::ChangeLine);
    Run("wait 0.1 \n remember z ride.z");
    // One back press brings both the pause and its question, so the question is declined first and
    // the pause closed after it.
    Run("back \n until button DialogNo \n tap DialogNo \n until button Resume \n tap Resume \n wait 1");
    Run("tap ExitTutorial \n expect dialog == 36 \n until button DialogNo \n tap DialogNo \n wait 1");
    Run("expect ride.z == $z \n expect text به راست");
}

TEST_F(TutorialTest, ItCanBeAskedForAndLeftAndTheNextRideIsAnOrdinaryOne) {
    Open();
    Run("until button Tutorial \n tap Tutorial \n until button DialogYes \n tap DialogYes");
    ObeyUntil(State::ChangeLine);
    // Quests stand still during the lesson, and leaving it must turn their counting on again, as
    // checked below.
    EXPECT_FALSE(QuestManager::Instance().IsCounting);

    Run("tap ExitTutorial \n until button DialogYes \n tap DialogYes \n until button Pause");
    EXPECT_TRUE(QuestManager::Instance().IsCounting);
    StartEngine();
    Run("swipe right \n until ride.lane == 1 within 1");
}

TEST_F(TutorialTest, ASecondChanceInTheLessonGivesTheBikeItsOwnLimits) {
    Start("Map");
    ObeyUntil(State::WaitForPassengerArea);
    // Copied as a number, because the second chance replaces the limits that the lesson had set.
    const float lessons = Bike().Limits.MaxSpeed;
    Run("place Beton 1 8 \n until button ChancePay within 5 \n tap ChancePay \n until ride.car == Off");
    EXPECT_NE(Bike().Limits.MaxSpeed, lessons);
    EXPECT_EQ(Bike().Limits.MaxSpeed, DrivingLimits::Of(Bike().MyCar.Driving, Bike().MyCar).MaxSpeed);
    // The lesson must still be possible to finish with the bike's own limits.
    ObeyUntil(State::EndGame);
}

}  // namespace
}  // namespace game
