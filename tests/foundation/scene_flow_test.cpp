/*
 * Moves between empty scenes with the real loader, and checks what happens around a load: tips,
 * blocked touches, the coin board, the menu music and the video card. Visit is the common path: it
 * starts a load, steps until the loader is done and gives the time this took, which tells whether
 * a tip was shown. Wherever game time is stopped, loads and videos still have to go on. SplashTest
 * goes without the lasting objects at first, because the splash itself has to bring them in.
 */
#include "engine/audio/audio.h"
#include "foundation/scenes/splash.h"
#include "foundation/scenes/tip.h"
#include "shell_fixture.h"

namespace game {
namespace {

class SceneFlowTest : public ShellFixture {
protected:
    SceneFlowTest() { AddLastingObjects(); }

    static SceneLoader& Loader() { return SceneLoader::Instance(); }

    /// Loads the scene, and gives the seconds until touches pass again.
    double Visit(Scenes scene) {
        // Unscaled time runs on while a test holds the scale at 0. The limit of 20 seconds turns a
        // load that does not end into a failure instead of a hang.
        const double start = Time().UnscaledNow();
        Loader().Load(scene);
        while (Loader().IsLoading() && Time().UnscaledNow() < start + 20) Step();
        EXPECT_FALSE(Loader().IsLoading());
        EXPECT_EQ(engine::SceneTree().ActiveName(), LoadingName(scene));
        return Time().UnscaledNow() - start;
    }
};

TEST_F(SceneFlowTest, ATipComesBeforeAMatchAtMostEveryThirtySeconds) {
    EXPECT_GT(Visit(Scenes::Map), Tip::kShowingTime);
    Wait(15);
    EXPECT_LT(Visit(Scenes::Map), 1);
    Wait(11);
    // The menu gets no tip, and going there does not put off the one that the next match shows.
    EXPECT_LT(Visit(Scenes::Menu), 1);
    EXPECT_GT(Visit(Scenes::Map), Tip::kShowingTime);
}

TEST_F(SceneFlowTest, MenusGetTheCoinBoardAndTheMusicAndTouchesWaitMeanwhile) {
    std::vector<bool> board;
    Loader().OnCoinBoard.Subscribe(Loader(), [&](bool shown) { board.push_back(shown); });
    Visit(Scenes::Store);
    EXPECT_EQ(MenuMusic::Instance().CurrentState(), MenuMusic::State::Playing);

    Loader().Load(Scenes::Minigame_Park);
    // During the load something covers this point and catches touches. The current scene is still
    // the store until the new one has taken over.
    EXPECT_NE(engine::Ui().ControlAt({640, 360}), nullptr);
    EXPECT_EQ(Loader().AvailbeScene, Scenes::Store);
    Wait(1);
    EXPECT_EQ(engine::Ui().ControlAt({640, 360}), nullptr);
    EXPECT_EQ(Loader().AvailbeScene, Scenes::Minigame_Park);
    EXPECT_EQ(Loader().LastScene, Scenes::Store);
    EXPECT_EQ(MenuMusic::Instance().CurrentState(), MenuMusic::State::Stop);
    // Two reports for each load: hidden when it begins, then what the new scene wants. The store
    // gives false and true, the minigame false twice.
    EXPECT_EQ(board, std::vector({false, true, false, false}));
}

TEST_F(SceneFlowTest, ALoadAtAnyMomentOfAnotherTakesItsPlace) {
    // Tries each step from 0 to 45, then 90, 135 and so on to 315, and again each step up to 339.
    // The moments near the start and end of a load are covered closely, the long middle in
    // strides.
    for (int steps = 0; steps < 340; steps += steps < 45 || steps > 270 ? 1 : 45) {
        SCOPED_TRACE(steps);
        Time().SetScale(100);  // Soon a tip is due again.
        Step(20);
        // Game time stands still from here, so both loads must finish without it.
        Time().SetScale(0);
        Loader().Load(Scenes::Map);
        Step(steps);
        Visit(Scenes::Menu);
        EXPECT_EQ(Loader().AvailbeScene, Scenes::Menu);
    }
}

TEST_F(SceneFlowTest, MenuMusicTurnsRoundInMidFadeAndWaitsWhileMuted) {
    MenuMusic& music = MenuMusic::Instance();
    const auto& source = music.GetNode().Get<AudioSource>();
    music.SetCurrentState(MenuMusic::State::Playing);
    Wait(1.1f);
    music.SetCurrentState(MenuMusic::State::Stop);
    Wait(0.5f);
    const float position = source.Position();
    music.SetCurrentState(MenuMusic::State::Playing);
    // Half a second into the fade the clip is still running, so the music goes on from where it is
    // instead of starting over.
    EXPECT_EQ(source.Position(), position);

    // Muting silences the source but leaves the state at Playing, so the music returns by itself
    // afterwards.
    music.Mute = true;
    Wait(2);
    EXPECT_EQ(source.Volume, 0);
    music.Mute = false;
    Wait(0.5f);
    EXPECT_NEAR(source.Volume, 0.75f, 0.02f);

    music.SetCurrentState(MenuMusic::State::Stop);
    Wait(1.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SceneFlowTest, TheVideoCardHoldsTheGameStillAndRewardsOnlyItsEnd) {
    std::vector<AdShowResult> results;
    const auto watch = [&] {
        InterestialAdManager::Instance().ShowAd(
            [&](AdShowResult result, const std::string&) { results.push_back(result); });
    };
    watch();
    // The video lasts about 5 seconds. Shortly before its end game time has not moved and no
    // result is given; at 5.2 seconds the time scale is back at 1.
    Wait(4.8f);
    EXPECT_EQ(Time().Now(), 0);
    EXPECT_TRUE(results.empty());
    Wait(0.4f);
    EXPECT_EQ(Time().Scale(), 1);

    Time().SetScale(0);
    watch();
    Click("VideoClose");
    // Waits beyond the full length of the closed video, to show that it does not report an end
    // after the cancellation.
    Wait(6);
    EXPECT_EQ(Time().Scale(), 0) << "a paused game stays paused";
    EXPECT_EQ(results, std::vector({AdShowResult::Showed, AdShowResult::CancelledByUser}));
}

using SplashTest = ShellFixture;

TEST_F(SplashTest, WaitsForALoadThatOutlastsItsAnimation) {
    // Loading this scene adds the lasting objects, which SceneFlowTest has from its constructor.
    engine::SceneTree().Register("Loader", [](Node&) { AddLastingObjects(); });
    BuildSplash(Root(), "theme/coin").CanDelete();
    Wait(1);
    EXPECT_EQ(engine::SceneTree().ActiveName(), "Menu");
}

}  // namespace
}  // namespace game
