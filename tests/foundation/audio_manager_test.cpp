/*
 * Queues spoken lines, steps the engine through Listen and compares the clips that were heard, in
 * the order they began, with the order the queue should keep.
 */
#include "foundation/voices/audio_manager.h"

#include "engine/audio/audio.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Line = AudioManager::AudioPart;

class SpokenLines : public test::EngineTest {
protected:
    /// What is heard from now until all is quiet.
    std::vector<std::string> Listen() {
        std::vector<std::string> heard;
        for (int step = 0; step < 600; ++step) {
            Step();
            EXPECT_LE(Audio.Voices.size(), 1u);
            // A voice at position 0 has just begun, so a clip is noted on the step it starts and
            // not again while it plays.
            if (!Audio.Voices.empty() && Audio.Voices[0].Position == 0) heard.push_back(Audio.Voices[0].Clip);
        }
        return heard;
    }

    AudioManager& queue = Root().Add<AudioManager>();
};

TEST_F(SpokenLines, WaitTheirTurnUnlessTheyExpire) {
    queue.Play({{"first"}});
    // This line runs out of its 0.5 while "first" is still being spoken, so it is dropped.
    // "patient" sets no limit and gets its turn.
    queue.Play({{"hasty"}, 0.5f});
    queue.Play({});
    queue.Play({{"patient"}});
    EXPECT_EQ(Listen(), (std::vector<std::string>{"first", "patient"}));
}

TEST_F(SpokenLines, AnUrgentOneCutsTheQueue) {
    queue.Play({{"first"}});
    queue.Play({{"second"}});
    queue.Play({.Clip = {"urgent"}, .Instant = true});
    EXPECT_EQ(Listen(), std::vector<std::string>{"urgent"});
}

TEST_F(SpokenLines, NoVariantComesTwiceInARow) {
    const Line line = Line::Named("hello");
    for (int i = 0; i < 4; ++i) queue.Play(line);
    EXPECT_EQ(Listen(), (std::vector<std::string>{"hello_2", "hello_1", "hello_2", "hello_1"}));
}

}  // namespace
}  // namespace game
