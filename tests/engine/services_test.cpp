/*
 * Checks the engine's helpers for numbers and text, then its saved values, data files, input,
 * sound and camera. Store, Audio and Options stand between the tests and the platform: a test
 * makes the store fail, counts its commits or reads a voice's gain there. Input is fed at any time
 * but seen only after a step, so checks follow a Step or Wait.
 */
#include <climits>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/io/data_files.h"
#include "engine/io/input.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Services = test::EngineTest;

TEST(Numbers, RoundHalfToEvenAndStopAtTheLimits) {
    // Halves go to the even neighbour, so 48.5 goes down and 49.5 goes up.
    EXPECT_EQ(RoundToInt(48.5), 48);
    EXPECT_EQ(RoundToInt(49.5), 50);
    EXPECT_EQ(RoundToInt(-1e30), INT_MIN);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 5), INT_MAX);
    EXPECT_EQ(FloatText(100.0f / 3), "33.33333");
    // The end must be hit exactly, without the rounding that adding a scaled difference can bring.
    EXPECT_EQ(Lerp(0.1f, 0.7f, 1), 0.7f);
    EXPECT_LT(glm::distance(ToEuler(Euler({20, -130, 75})), Vec3(20, -130, 75)), 0.01f);
}

TEST(Utf8, KeepsWhatIsSoundAndMarksWhatIsNot) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aسﻼ🏍")), "aسﻼ🏍");
    for (const char* broken : {"\xC0\x80", "\xD8", "\xED\xA0\x80", "\x80", "\xF8\x88\x80\x80\x80"}) {
        EXPECT_FALSE(IsUtf8(broken));
        // Broken bytes still decode, with the replacement character in front, so a caller need not
        // handle a failure.
        EXPECT_EQ(DecodeUtf8(broken).front(), U'\uFFFD');
    }
}

TEST_F(Services, AStepIsOneCommitAndAFailedOneIsTriedAgain) {
    Store.Fails = true;
    Prefs().SetInt("coins", 5);
    Step();
    EXPECT_TRUE(Prefs().IsFailing());
    // Added while the first value is still unsaved; the retry must write both in one commit.
    Prefs().SetString("bike", "Rex");
    Store.Fails = false;
    Wait(5);
    EXPECT_FALSE(Prefs().IsFailing());
    EXPECT_EQ(Store.Commits, 1);
    EXPECT_EQ(Store.Values.size(), 2u);

    Prefs().Set("huge", std::int64_t{1} << 40);
    Restart();
    EXPECT_EQ(Prefs().GetInt("coins"), 5);
    // A text is no number, and 2^40 doesn't fit an int, so both reads give the default.
    EXPECT_EQ(Prefs().GetInt("bike", 7), 7);
    EXPECT_EQ(Prefs().GetInt("huge", 7), 7);
}

TEST_F(Services, DataFilesStayInsideTheirFolder) {
    // The length is given because the string would otherwise end at its zero byte; the file must
    // keep all three.
    EXPECT_TRUE(WriteDataFile("posters/a.png", std::string("a\0b", 3)));
    EXPECT_EQ(ReadDataFile("posters/a.png"), std::string("a\0b", 3));
    // Climbing out, an absolute path, climbing out by way of a subfolder and an empty name are all
    // refused.
    for (const char* name : {"../a", "/tmp/a", "posters/../../a", ""}) EXPECT_FALSE(WriteDataFile(name, "x")) << name;
}

TEST_F(Services, TheQuickestTapTakesTwoStepsAndLosingTheFocusCancels) {
    // All three arrive before a single step. They are handed out one phase a step, so that even
    // the shortest tap is seen both down and up.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began}) {
        Input().FeedTouch(3, phase, {5, 5});
    }
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary}) {
        Step();
        ASSERT_EQ(Input().Touches().size(), 1u);
        EXPECT_EQ(Input().Touches()[0].Phase, phase);
    }
    Input().FeedFocus(false);
    Step();
    EXPECT_EQ(Input().Touches().at(0).Phase, TouchPhase::Canceled);
    // Losing the focus also syncs the store, as the game may not come back.
    EXPECT_EQ(Store.Syncs, 1);
}

TEST_F(Services, DeveloperKeysNeedADebugRunButTheGameKeysAndTheBackKeyDoNot) {
    for (const bool debug : {false, true}) {
        Options.Debug = debug;
        // The engine starts anew, so that the changed debug option is in force.
        Restart();
        Input().FeedKey(Key::C, true);
        Input().FeedKey(Key::Escape, true);
        Step();
        EXPECT_EQ(Input().DebugKeyPressed(Key::C), debug);
        EXPECT_EQ(Input().DebugKeyHeld(Key::C), debug);
        EXPECT_TRUE(Input().KeyPressedInEveryBuild(Key::C));
        EXPECT_FALSE(Input().KeyPressedInEveryBuild(Key::Z));
        EXPECT_TRUE(Input().TakeBack());
        // TakeBack uses up the press, so only the first caller in a step reacts to it.
        EXPECT_FALSE(Input().TakeBack());

        Input().FeedKey(Key::C, false);
        Step();
        EXPECT_FALSE(Input().KeyPressedInEveryBuild(Key::C)) << "a press counts in its own step only";
        EXPECT_EQ(Input().DebugKeyReleased(Key::C), debug);
    }
}

TEST_F(Services, ASoundFollowsItsPitchAndTheMixerButNotThePause) {
    auto& source = Root().Add<AudioSource>("horn", Bus::Music);
    source.Pitch = 2;
    Mixer().SetVolume(Bus::Music, -20);
    Time().SetScale(0);
    source.Play();
    // Pitch 2 plays a second of sound in 30 steps, so it still runs after 29 although game time
    // stands still.
    Step(29);
    EXPECT_TRUE(source.IsPlaying());
    // -20 decibels are 10^(-20 / 20) = 0.1.
    EXPECT_NEAR(Audio.Voices.at(0).Gain, 0.1f, 1e-5f);
    Step();
    EXPECT_FALSE(source.IsPlaying());

    source.SetClip("missing");
    EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(Services, ACameraConvertsBothWaysAndListsOnlyWhatItSees) {
    Node& eye = Root().AddChild("Eye", {0, 3, 1000});
    eye.SetLocalEuler({15, 10, 0});
    const auto& camera = eye.Add<Camera>();
    // The third value is the depth, so a screen point with its depth must survive the way there
    // and back.
    const Vec3 seen = camera.WorldToScreen(camera.ScreenToWorld({900, 100}, 12));
    EXPECT_LT(glm::distance(seen, Vec3(900, 100, 12)), 0.05f);
    EXPECT_GT(camera.ScreenPointToRay({1280, 360}).Direction.x, 0.5f);

    // One point used for all three corners: the mesh has no extent, so only its position decides
    // whether it is seen.
    const MeshRef speck = MakeMesh({{Vertex{}}, {0, 0, 0}});
    const auto& ahead = Root().AddChild("Ahead", {0, 0, 1010}).Add<MeshRenderer>(speck);
    const auto& behind = Root().AddChild("Behind", {0, 0, 990}).Add<MeshRenderer>(speck);
    Step();
    EXPECT_TRUE(ahead.IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    EXPECT_EQ(Game->Compose().Views.at(0).Meshes.size(), 1u);
}

}  // namespace
}  // namespace engine
