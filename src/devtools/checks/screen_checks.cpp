/*
 * Keeps a few read-outs and a picture up to date, the texts from an update or a timed routine, the
 * picture from a callback that sets up the next one.
 */
#include "devtools/checks/screen_checks.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/engine.h"
#include "engine/io/input.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics.h"
#include "foundation/text/persian_char.h"

namespace game {
namespace {

using engine::Key;

constexpr float kFpsInterval = 0.5f;
constexpr float kPictureSeconds = 0.1f;
constexpr std::pair<Key, const char*> kLetters[] = {{Key::U, "م"}, {Key::V, "و"}, {Key::T, "ت"},
                                                    {Key::H, "و"}, {Key::K, "ر"}, {Key::Space, " "}};

}  // namespace

void Fps::Start() {
    GetNode().SetActive(engine::Options().Debug);
    StartRoutine(Measure());
}

Routine Fps::Measure() {
    // A step always stands for 1/60 s, so only the machine's own clock can tell how many really pass in a second.
    using Clock = std::chrono::steady_clock;
    while (true) {
        const Clock::time_point began = Clock::now();
        const std::int64_t firstStep = Time().StepCount();
        co_await Seconds(kFpsInterval);
        const std::chrono::duration<double> passed = Clock::now() - began;
        // 30 steps that took 0.6 s of real time read 50.00. The format pads to five characters, so
        // 9.5 reads 09.50.
        text_.SetText(
            fmt::format("Fps : {:05.2f}", static_cast<double>(Time().StepCount() - firstStep) / passed.count()));
    }
}

void KeyboardTypeTest::Update() {
    for (const auto& [key, letter] : kLetters) {
        if (engine::Input().DebugKeyReleased(key)) MyString += letter;
    }
    // MyString keeps the letters as typed, and the whole is shaped again each step, since a new
    // letter can change the look of the one before it.
    text_.SetText(PersianLang::GetText(MyString));
}

void MoviePlayBackTest::Start() {
    After(kPictureSeconds, [this] { Change(); });
}

// Goes back to the first picture after the last. The list must not be empty, as the remainder
// would then divide by zero.
void MoviePlayBackTest::Change() {
    shown_ = (shown_ + 1) % pictures_.size();
    screen_.SetPicture(pictures_[shown_]);
    After(kPictureSeconds, [this] { Change(); });
}

void TestPixel::Update() { text_.SetText(std::to_string(engine::Screen().Size.x)); }

}  // namespace game
