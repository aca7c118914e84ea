/*
 * Checks what can be heard from the engine, the horn and the radio, and how downloaded radio clips
 * are stored. No ride is loaded: the fixture adds the services and the radio system to a bare
 * root, and each test adds the component it listens to. Heard turns the audible voices into a line
 * of clip names, which the tests compare after letting time pass. Network replies are filled in by
 * hand, so the order of requests is under the test's control.
 */
#include <filesystem>
#include <set>

#include "engine/audio/audio.h"
#include "engine/io/data_files.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/services/game_services.h"
#include "foundation/storage/player_data.h"
#include "match/sound/car_audio_system.h"
#include "match/sound/radio_player.h"
#include "platform/audio/speakers.h"
#include "support/engine_test.h"

namespace game {
namespace {

class BikeSound : public test::EngineTest {
protected:
    BikeSound() {
        // The services go in before the radio system, and the step lets both start before a test
        // adds its own component.
        AddGameServices(Root());
        Root().Add<RadioSystem>();
        Step();
    }

    /// The file names of what can be heard.
    std::string Heard() const {
        std::string names;
        for (const engine::Voice& voice : Audio.Voices) {
            // Voices with no gain are left out and the rest are joined with spaces, so a
            // comparison with one name also shows that nothing else is heard.
            if (voice.Gain > 0) names += (names.empty() ? "" : " ") + std::filesystem::path(voice.Clip).stem().string();
        }
        return names;
    }
};

TEST_F(BikeSound, TheEngineFollowsARideFromStartToCrash) {
    auto& sound = Root().Add<CarAudioSystem>(CarAudioType::Type2);
    // The acts build on each other, as nothing is reset between rows. Gas is still on when Brake
    // is set, so drift must win over acc_moving, and with both still set a speed of 0 must give
    // idle.
    const std::pair<std::function<void()>, const char*> ride[] = {
        {[] {}, ""},
        {[&] { sound.Starting = true; }, "starting"},
        {[&] { sound.StartEngine = true, sound.Starting = false; }, "idle"},
        {[&] { sound.Speed = 5; }, "moving"},
        {[&] { sound.Gas = true; }, "acc_moving"},
        {[&] { sound.Brake = true; }, "drift"},
        {[&] { sound.Speed = 0; }, "idle"},
        {[&] { sound.Mute(); }, ""},
        {[&] { sound.UnMute(), sound.Crash = true; }, ""},
        {[&] { sound.StartEngine = false; }, ""},
    };
    for (const auto& [act, heard] : ride) {
        act();
        // Gives the sound before time to fade, as its name would otherwise still be in the line.
        Wait(2);
        EXPECT_EQ(Heard(), heard);
    }
    sound.TurnOffMachine();
    Wait(0.5f);
    EXPECT_EQ(Heard(), "off") << "only a stall is heard to die";
}

TEST_F(BikeSound, ATapHootsForHalfASecondAndANewPressOutlastsIt) {
    auto& sound = Root().Add<CarAudioSystem>(CarAudioType::Type1);
    sound.PlayHornSound();
    sound.StopHornSound();
    // Just short of the half second that a tap lasts, so the horn still sounds although it was
    // released at once.
    Wait(0.45f);
    EXPECT_EQ(Heard(), "0");
    sound.PlayHornSound();
    // The new press comes before the first tap has run out, and the end of that tap must not
    // silence a horn that is held.
    Wait(2);
    EXPECT_EQ(Heard(), "0");
    sound.StopHornSound();
    // This press has already lasted longer than half a second, so the release ends it within a
    // step.
    Step();
    EXPECT_EQ(Heard(), "");
}

TEST_F(BikeSound, TheRadioCyclesThroughWhatIsOwnedOrRepeatsTheChosenTrack) {
    auto& radio = Root().Add<RadioPlayer>();
    const auto listen = [&] {
        std::set<std::string> tracks;
        // Eight changes of track are gathered into a set, so repeats vanish and just the different
        // names remain. A silent radio gives a set with one empty name.
        for (int i = 0; i < 8; ++i) radio.NextMusic(), Step(), tracks.insert(Heard());
        return tracks;
    };
    EXPECT_EQ(listen(), std::set<std::string>{""});
    radio.StartRadio();
    EXPECT_TRUE(listen().contains("radio_0") && !listen().contains("radio_4"));

    MainManager::Instance().CarMusicModes = CarMusicMode::One;
    // Track 4 was missing from the cycle above, yet as the chosen one it is all that plays in this
    // mode.
    DataBase::Instance().CurrentMusicSelected = 4;
    EXPECT_EQ(listen(), std::set<std::string>{"radio_4"});
}

TEST_F(BikeSound, NoSpokenSegmentRepeatsUntilAllHavePlayedAndTheHolidayComesFirst) {
    auto& radio = Root().Add<RadioPlayer>();
    radio.IsHoliday = [] { return true; };
    radio.StartRadio();
    std::vector<std::string> segments;
    for (int i = 0; i < 7; ++i) {
        // Puts the last segment far into the past; without this the pause required between
        // segments would refuse the next one.
        NecessaryInfo::Instance().LastPlayRadio = -1000;
        radio.StartPlay(RadioState::Radio);
        Step();
        segments.push_back(Heard());
    }
    EXPECT_EQ(segments.front(), "eid_greeting_1");
    // Seven names and seven different ones, so nothing was repeated in this round.
    EXPECT_EQ(std::set(segments.begin(), segments.end()).size(), 7u);
    EXPECT_EQ(PlayerData::GetString("RadioPlayList"), "Poem,");

    // The time is not moved back here, so the request comes too early and music plays instead.
    radio.StartPlay(RadioState::Radio);
    EXPECT_EQ(radio.CurrentState(), RadioState::Music) << "too soon after the last one";
}

TEST_F(BikeSound, DownloadsAreCachedInsideTheirFolderAndNotFetchedTwice) {
    RadioSystem& station = RadioSystem::Instance();
    // The first address ends in a name made of dots and a backslash, which could lead out of the
    // folder. It is stored further down as the plain file name _.. inside it.
    station.Raws = {{{"http://host/a/..\\..", "http://host/gone.mp3"}}};
    station.FetchGamePosters();
    *Net.Exchanges.at(0).Reply = {.IsDone = true, .Body = "sound"};
    // The next request goes out only after this reply has been taken in, so the second exchange
    // does not exist before this step.
    Step();
    *Net.Exchanges.at(1).Reply = {.IsDone = true, .Error = "not found"};
    Step();
    EXPECT_EQ(station.RadioVoices.back().name, "RadioPart51");
    // Two clips were asked for and one failed, which must leave no empty entry behind.
    EXPECT_EQ(station.RadioVoices.back().ClipList.size(), 1u);

    station.SavePendingClips();
    EXPECT_TRUE(engine::ReadDataFile("QuorrGames/DrovaneAudio/_..").value_or("").starts_with("WAV"));
    station.FetchGamePosters();
    // The first clip now comes from the cache, so the latest request is for the one that failed.
    EXPECT_EQ(Net.Exchanges.back().Request.Url, "http://host/gone.mp3");
}

TEST_F(BikeSound, TheCacheHoldsPlainWavFiles) {
    const auto output = platform::MakeSilence(std::filesystem::path(Options.ContentFolder).parent_path() / "sounds");
    const std::string wav = output->EncodeWav("voices/radio/poem_1").value_or("");
    ASSERT_TRUE(engine::WriteDataFile("poem.mp3", wav));
    // In a plain WAV file the data chunk follows 12 bytes of RIFF header and 24 of format chunk,
    // hence 36.
    EXPECT_EQ(wav.find("data"), 36u);
    // The file is named mp3 but holds WAV, so equal lengths show that it is read by its content
    // and not by its ending.
    EXPECT_EQ(output->ClipLength(engine::DataFilePath("poem.mp3")), output->ClipLength("voices/radio/poem_1"));
}

}  // namespace
}  // namespace game
