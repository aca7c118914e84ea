/*
 * Checks the sound output without a sound card. The playback tests write sine clips into a
 * temporary folder, present voices step by step to a recorder, and then measure the file it
 * leaves. The order is fixed: MakeTone, Present, Listen, then Peak or LargestJump, because Listen
 * ends the recording and fills Heard. The remaining tests compare clip lengths with what the
 * decoder reports.
 */
#include "platform/audio/speakers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

#include "app/folders.h"
#include "driver/files.h"
#include "platform/audio/sound_file.h"

namespace platform {
namespace {

constexpr int kRate = 44100;
// Each Present is expected to record this many frames, 735, which lets Peak turn steps into
// positions in Heard.
constexpr int kStepFrames = kRate / 60;

class SpeakersTest : public testing::Test {
protected:
    /// A sine of half the full level.
    void MakeTone(const std::string& clip, double hertz, double seconds) {
        std::vector<SoundFrame> frames;
        for (int i = 0; i < seconds * kRate; ++i) {
            const auto level = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hertz * i / kRate));
            frames.push_back({level, level});
        }
        SoundFile::Create(Folder.Path() + "/" + clip + ".wav", kRate)->Write(frames);
    }

    void Present(int steps, const std::vector<engine::Voice>& voices, bool muffled = false) {
        while (steps-- > 0) Output->Present(voices, muffled);
    }

    // The recorder is destroyed first so that the file is finished before it is read. Output is
    // null afterwards, so Present must not follow.
    void Listen() {
        Output.reset();
        SoundFile::Open(Recording)->Read(10 * kRate, Heard);
    }

    // Covers the steps from firstStep up to but not including endStep, left channel only. A
    // recording that is too short throws from at() instead of passing for silence.
    float Peak(int firstStep, int endStep) const {
        float peak = 0;
        for (int i = firstStep * kStepFrames; i < endStep * kStepFrames; ++i)
            peak = std::max(peak, std::abs(Heard.at(i).Left));
        return peak;
    }

    /// A click shows as a jump between neighbouring samples.
    float LargestJump() const {
        float jump = 0;
        for (std::size_t i = 1; i < Heard.size(); ++i)
            jump = std::max(jump, std::abs(Heard[i].Left - Heard[i - 1].Left));
        return jump;
    }

    // Order matters: the path needs the folder and the recorder needs both. Destruction runs
    // backwards, so the recorder goes before its folder.
    driver::TemporaryFolder Folder;
    std::string Recording = Folder.Path() + "/mix.wav";
    std::unique_ptr<engine::AudioOutput> Output = OpenRecorder(Folder.Path(), Recording);
    std::vector<SoundFrame> Heard;
};

TEST_F(SpeakersTest, KnowsLengthsAndPassesOverWhatItCannotRead) {
    MakeTone("tone", 100, 0.5);
    driver::WriteFile(Folder.Path() + "/broken.ogg", "OggS and no more");
    EXPECT_EQ(Output->ClipLength("tone"), 0.5f);
    EXPECT_EQ(Output->ClipLength(Folder.Path() + "/tone.wav"), 0.5f);
    EXPECT_EQ(Output->ClipLength("broken"), std::nullopt);
    EXPECT_EQ(Output->ClipLength("absent"), std::nullopt);
    Present(2, {{1, "broken", 0, 1, 1, false}});
    Present(2, {});
}

TEST_F(SpeakersTest, ReadsTheLengthOfEveryClipAsTheDecoderDoes) {
    std::vector<std::string> clips;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game::AssetsFolder() + "/sounds")) {
        if (entry.path().extension() == ".ogg") clips.push_back(entry.path());
    }
    ASSERT_GT(clips.size(), 100u);
    for (const std::string& clip : clips)
        EXPECT_EQ(SoundFile::SecondsOf(clip), SoundFile::Open(clip)->Seconds()) << clip;

    // Cut short, a file no longer ends on a whole page, and only the decoder can tell what is left of it.
    const std::string whole = driver::ReadFile(clips.front());
    for (const std::size_t kept : {whole.size() - 1, whole.size() / 2, std::size_t{30}}) {
        const std::string cut = Folder.Path() + "/cut.ogg";
        driver::WriteFile(cut, whole.substr(0, kept));
        const std::optional<SoundFile> decoded = SoundFile::Open(cut);
        // A piece that the decoder refuses must have no length here either.
        EXPECT_EQ(SoundFile::SecondsOf(cut), decoded ? std::optional(decoded->Seconds()) : std::nullopt) << kept;
    }
}

TEST_F(SpeakersTest, LoopsAndStopsWithoutAGapOrAClick) {
    MakeTone("hum", 50, 0.3);
    // The clip holds 15 whole cycles of 20 ms, so its ends join smoothly. Position 0.005 is the
    // crest of a cycle, where a start without a ramp would jump by 0.4, while the steady sine
    // moves less than 0.003 per sample.
    Present(180, {{1, "hum", 0.005f, 1, 1, true}});
    Present(20, {});
    Listen();
    for (int step = 1; step < 180; ++step) ASSERT_NEAR(Peak(step, step + 1), 0.4f, 0.01f) << step;
    EXPECT_EQ(Peak(190, 200), 0);
    EXPECT_LT(LargestJump(), 0.01f);
}

TEST_F(SpeakersTest, PlaysOnceFromItsPositionAtItsPitchAndGain) {
    MakeTone("tune", 440, 5);
    // Four seconds remain after position 1, and at pitch 2 they last two, or 120 steps. The gain
    // of 0.5 halves the 0.4 that the loop test measures.
    Present(150, {{1, "tune", 1, 0.5f, 2, false}});
    Listen();
    EXPECT_NEAR(Peak(117, 119), 0.2f, 0.01f);
    EXPECT_EQ(Peak(122, 150), 0);
}

TEST_F(SpeakersTest, MufflingTakesTheTrebleAndLeavesTheBass) {
    MakeTone("high", 4000, 1);
    MakeTone("low", 100, 1);
    Present(30, {{1, "high", 0, 1, 1, true}}, true);
    Present(30, {{1, "high", 0, 1, 1, true}});
    Present(30, {{2, "low", 0, 1, 1, true}}, true);
    Listen();
    // Only the last ten steps of each stretch of 30 are measured, so the change at its start does
    // not count.
    EXPECT_LT(Peak(20, 30), Peak(50, 60) / 10);
    EXPECT_GT(Peak(80, 90), 0.2f);
}

TEST_F(SpeakersTest, ALoudMixIsLimitedRatherThanClipped) {
    MakeTone("tone", 100, 1);
    std::vector<engine::Voice> voices;
    for (std::uint64_t id = 1; id <= 8; ++id) voices.push_back({id, "tone", 0, 1, 1, true});
    // Eight voices of 0.4 each would add up to 3.2.
    Present(60, voices);
    Listen();
    const auto atFullLevel =
        std::ranges::count_if(Heard, [](SoundFrame frame) { return std::abs(frame.Left) > 0.999f; });
    EXPECT_GT(Peak(30, 60), 0.6f);
    EXPECT_LT(atFullLevel, kRate / 20);  // Clipped, four fifths of the samples would be.
}

}  // namespace
}  // namespace platform
