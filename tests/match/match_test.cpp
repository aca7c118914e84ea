/*
 * Plays scripted matches on a cleared road and checks how crashes, the helmet, cone sounds, police
 * tickets and the pages after a ride behave. Open comes first in each test because it loads the
 * scene and empties the road, and StartEngine then leaves the bike rolling. Scripts given to Run
 * send input and check readings by name, while direct calls on Bike() and Match() trigger what
 * input can't easily time. The scene's objects are shared singletons, so the loops call Open again
 * to begin each case with a fresh match.
 */
#include "foundation/data/player_information.h"
#include "foundation/services/calendar.h"
#include "match/bike/car_model.h"
#include "match/bike/ragdoll.h"
#include "match/ride_test.h"
#include "progression/quests/quest_manager.h"
#include "road/metro/other_side.h"

namespace game {
namespace {

using MatchTest = test::RideTest;

TEST_F(MatchTest, ACrashThrowsTheRiderAndTheSecondChanceSeatsHimOnAGhost) {
    Open();
    StartEngine();
    const Brenzo_Ragdoll& rider = Bike().GetCarModel().Ragdoll;
    // Held by reference, so each later read gives the place of the hips at that moment.
    const Node& hips = rider.Figure[art::Joint::Hips];
    // The two scripts bracket the delay before the offer: 1.05 seconds after the crash the match
    // is still in Play, and by 1.15 seconds it must be in Repechage.
    Run("place Beton 0 6 \n until ride.car == Crash \n wait 1.05 \n expect ride.state == Play");
    Run("until ride.state == Repechage within 0.1 \n wait 1.5");
    EXPECT_GT(hips.Position().z, Bike().Z() + 3);
    // With a tolerance as wide as the value, this accepts heights from 0 to 0.6, so the rider must
    // have come down to the road, neither hanging above it nor sinking through.
    EXPECT_NEAR(hips.Position().y, 0.3f, 0.3f);

    Run("tap ChancePay \n wait 0.5 \n expect ride.car == Off");
    EXPECT_LT(glm::distance(hips.Position(), Bike().GetCarModel().Parts.Seat.Position()), 0.3f);
    StartEngine();
    // The first block comes while the bike is a ghost and must leave it Idle. The second comes
    // after the ghost has ended and must crash it, which shows that the protection runs out.
    Run(R"(place Beton 0 3
           until ride.ghost == false within 2.1
           expect ride.car == Idle
           place Beton 0 4
           until ride.car == Crash within 2)");
}

TEST_F(MatchTest, AHelmetSavesOneCrashOrWearsOutAndIsKickedUpSpinningAndLeftBehind) {
    Open();
    StartEngine();
    Bike().ActiveHelmet();
    const Node& helmet = Bike().GetCarModel().Ragdoll.Helmet.GetNode();
    // The helmet is still worn after 19.9 seconds and gone after 20.1, so its life is pinned to
    // about 20 seconds. The extra 0.3 seconds that follow give it time to fly.
    Run("wait 19.9 \n expect ride.helmet == true");
    // Place and rotation are copied here, before the helmet comes off, because the reference above
    // follows the moving node.
    const Vec3 worn = helmet.Position();
    const Quat upright = helmet.Rotation();
    Run("wait 0.2 \n expect ride.helmet == false \n wait 0.3");
    EXPECT_GT(helmet.Position().y, worn.y + 1);
    EXPECT_LT(helmet.Position().z, Bike().Z() - 1);
    EXPECT_NEAR(helmet.Position().x, worn.x, 0.2f);
    // Multiplying by the inverse of the old rotation leaves just the turn made since, whose angle
    // is compared in degrees.
    EXPECT_GT(glm::degrees(glm::angle(helmet.Rotation() * glm::inverse(upright))), 20);
    Bike().ActiveHelmet();
    // The first block uses up the new helmet and the bike rides on, so the second block finds no
    // helmet and ends in a crash.
    Run("place Beton 0 4 \n wait 2 \n expect ride.helmet == false \n expect ride.car == Idle");
    Run("place Beton 0 4 \n until ride.car == Crash within 2");
}

TEST_F(MatchTest, ConesKnockedTogetherAreHeardOnceAndALaterOneAgain) {
    Open();
    StartEngine();
    const auto knocks = [this] {
        // This lists what is audible now, not what has ever been played, so the count falls back
        // to 0 when a clip ends.
        const std::vector<std::string>& heard = Driver().Game.Audio.Audible();
        return std::ranges::count_if(heard, [](const std::string& clip) { return clip.ends_with("effects/cone"); });
    };
    long most = 0;
    Run("place Cone 0 4 \n place Cone 0 4.8");
    // The peak over 120 steps is kept because the sound is over by the end; a count taken only
    // then could not tell one knock from two that overlapped.
    for (int step = 0; step < 120; ++step) Step(), most = std::max(most, knocks());
    EXPECT_EQ(most, 1);
    EXPECT_EQ(knocks(), 0);
    Run("place Cone 0 3");
    for (int step = 0; step < 60 && knocks() == 0; ++step) Step();
    EXPECT_EQ(knocks(), 1);
}

TEST_F(MatchTest, NothingThatComesLateRevivesAFallenBike) {
    // Each entry leaves something unfinished: a starting engine, a jump, or a passenger climbing
    // on. The bike is then brought down in the middle of it.
    const std::function<void()> pending[] = {
        [this] { Bike().Limits.StartingCarTime = 1, Run("press Gas \n wait 1.1"); },
        [this] { StartEngine(), Bike().Jump(); },
        [this] { StartEngine(), PlacePassenger(5), Run("press Brake \n until ride.car == PassengerEntering"); },
    };
    for (const auto& begin : pending) {
        for (const CarState down : {CarState::Crash, CarState::Wasted}) {
            Open();
            begin();
            down == CarState::Crash ? Bike().Crash(CrashType::Backward, nullptr) : Match().PlayerEmalGhanoon();
            // Long enough for the unfinished action to run its course, which is when it could
            // wrongly set the state back.
            Run("wait 4");
            // The pointer difference prints the index of the failing entry, 0 to 2.
            EXPECT_EQ(Bike().CurrentCarState(), down) << &begin - pending;
        }
    }
}

TEST_F(MatchTest, ASectionGivesOneTicketAndOnlyForItsOwnRule) {
    Open();
    StartEngine();
    std::vector<Abuse> tickets;
    Match().OnPlayerAbusedPoliceEvent.Subscribe(Match(), [&tickets](Abuse abuse) { tickets.push_back(abuse); });
    // One round breaks both rules, with a stop of a second and two taps of the horn. The 13
    // seconds at the end let the bike ride on before the next round.
    const std::string stopAndHonk = "\n press Brake \n wait 1 \n tap Horn \n tap Horn \n release Brake \n wait 13";
    // Of the three rounds, the first has no sign and gives nothing, the second gives Horn alone
    // and the third Stop alone. Two tickets in all also show that the second tap of the horn costs
    // nothing more.
    Run(stopAndHonk + "\n place NoHorn 0 -1" + stopAndHonk + "\n place NoStop 0 -1" + stopAndHonk);
    EXPECT_EQ(tickets, (std::vector{Abuse::Horn, Abuse::Stop}));
}

TEST_F(MatchTest, TheStreetsRulesStayAboveTheMetro) {
    Open();
    StartEngine();
    std::vector<Abuse> tickets;
    Match().OnPlayerAbusedPoliceEvent.Subscribe(Match(), [&tickets](Abuse abuse) { tickets.push_back(abuse); });
    Run("place NoHorn 0 -1 \n until text بوق ممنوع within 3");
    OtherSide::Instance().Play();
    // A rule that begins above the tunnel once the bike is in it has no sign there either.
    Run("until not text بوق ممنوع within 1 \n place NoStop 0 -1 \n press Brake \n wait 1 \n tap Horn");
    // Both rules have now been broken below ground, the old one by the horn and the new one by the
    // stop, so an empty list covers both.
    Run("release Brake \n wait 0.5 \n expect not text توقف ممنوع \n expect ride.section == None");
    EXPECT_TRUE(tickets.empty());
    OtherSide::Instance().Stop();
    // The section placed during the metro ride was held back, not dropped: its text appears once
    // the metro stops.
    Run("until text توقف ممنوع within 3");
}

TEST_F(MatchTest, TheEndChainOpensEachPageThatAppliesInTurn) {
    Open();
    const auto decline = [this] {
        CrashAndWait();
        Run("tap ChanceDecline");
    };
    // With no extra page due, declining leads straight to GameOver.
    decline();
    Run("expect ride.state == GameOver \n until button ResultsRestart");

    Open();
    // Subscribed, so that the chain waits for these two even in a scene without their pages.
    Match().OnOpenEggPage.Subscribe(Match(), [] {});
    Match().OnOpenTelegram.Subscribe(Match(), [] {});
    Match().AddEasterNumber(0);
    Quest& quest = QuestManager::Instance().Item(0);
    // A quest at its target makes the Quest page due, as the easter number does for EasterEgg and
    // the advertised bike for Telegram.
    quest.SetProgress(static_cast<float>(quest.Target()));
    PlayerInformation& player = PlayerInformation::Instance();
    player.CurrentAds.SetCarName(player.SelectedCar().Name);
    player.SetAdveritised(true);
    decline();
    Run("expect ride.state == EasterEgg");
    // This call and the two like it below close the page that is open, and each must lead to the
    // next page due, ending in GameOver.
    Match().GoGameOverStaff();
    Run("expect ride.state == Quest");
    player.CurrentAds.SetSetedTime(DeviceSeconds() + 86400);  // The clock has been set back a day since.
    Match().EndQuestDonePanel();
    Run("expect ride.state == Telegram");
    EXPECT_EQ(player.CurrentAds.SetedTime(), DeviceSeconds()) << "the buyer's wait starts again";
    Match().GoGameOverStaff2();
    Run("expect ride.state == GameOver");
}

TEST_F(MatchTest, TheArcadeVersionsBeginWithAGraceAndEndWithoutASecondChance) {
    for (bool MainManager::*mode : {&MainManager::MiniGameNoneBrake, &MainManager::IsPoliceGame}) {
        // The flag is set through Open's callback, after which the scene is loaded again, so the
        // match starts with the mode already on.
        Open([mode](MainManager& game) { game.*mode = true; });
        Bike().Crash(CrashType::Forward, nullptr);
        // A crash right after the start is ignored, so the same call has to be made again later to
        // end the match.
        EXPECT_FALSE(Bike().IsDown());
        Run("wait 3");
        // Both modes share one check: after 3 seconds the speed must be above 15 without a brake
        // and must not be in the police game.
        EXPECT_EQ(Bike().Speed() > 15, mode == &MainManager::MiniGameNoneBrake);
        CrashAndWait();
        Run("expect ride.state == GameOver");
    }
}

}  // namespace
}  // namespace game
