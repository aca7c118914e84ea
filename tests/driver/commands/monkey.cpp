/*
 * Plays random inputs into the game, to see whether it stands them. Each input draws a habit by
 * weight, carries it out by touch, key, text or focus, lets the game run for a random number of
 * steps and restarts it if it has quit. All choices come from one random source in a fixed order,
 * so one more draw anywhere changes everything that follows it for the same seed.
 */
#include "driver/commands/commands.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"

namespace driver {
namespace {

constexpr int kFinger = 99;
constexpr const char* kTexts[] = {"a", "1234",       "سلام", "علی Ali ۱۲",
                                  " ", "{0}%s'\"\\", "😀",    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

class Monkey {
public:
    /// The clock goes into the seed so that a second monkey in a script does not repeat the first.
    explicit Monkey(Driver& driver)
        : game_(driver.Game), hand_(driver.Fingers), random_(game_.Seed() * 1'000'003 + game_.Clock.UtcSeconds()) {}

    void Act() {
        struct Habit {
            int Percent;
            void (Monkey::*Do)();
        };
        // The percentages must add up to 100. The walk below has no other end, and with less it
        // would run past the table.
        static constexpr Habit kHabits[] = {
            {58, &Monkey::TapButton}, {10, &Monkey::HoldButton}, {4, &Monkey::TapTwoAtOnce},
            {8, &Monkey::Swipe},      {6, &Monkey::TapAnywhere}, {5, &Monkey::DragAnywhere},
            {5, &Monkey::GoBack},     {2, &Monkey::Type},        {2, &Monkey::LookAway},
        };
        // The upper bound is not drawn, so this is 0 to 99. A roll of 60 leaves 2 after the first
        // habit and falls below zero at the second, which is `HoldButton`.
        int roll = random_.Int(0, 100);
        const Habit* habit = kHabits;
        while ((roll -= habit->Percent) >= 0) ++habit;
        (this->*habit->Do)();
        // Mostly hasty, to catch pages while they move, and now and then patient enough for them to settle.
        game_.Step(random_.Int(0, random_.Int(0, 4) == 0 ? 120 : 20));
        // Without this the inputs that remain would go to a game that is no longer running.
        if (game_.HasQuit()) game_.Restart();
    }

private:
    engine::Vec2 AnyPixel() {
        const int x = random_.Int(0, engine::Screen().Size.x);
        return {x, random_.Int(0, engine::Screen().Size.y)};
    }

    // The controls are listed afresh for each input, since the last one may have changed the page.
    // With none in reach, any pixel will do.
    engine::Vec2 AnyButton() {
        const std::vector<engine::Reachable> controls = engine::Ui().ReachableControls();
        return controls.empty() ? AnyPixel() : random_.Pick(controls).Area.Centre();
    }

    void TapButton() { hand_.TapAt(AnyButton()); }
    void TapAnywhere() { hand_.TapAt(AnyPixel()); }
    void Swipe() { hand_.Swipe(random_.Int(0, 2) * 2 - 1); }
    void GoBack() { hand_.Strike(engine::Key::Escape); }

    // A drag that ends where it began keeps the finger resting on the button, here for 10 to 149
    // steps.
    void HoldButton() {
        const engine::Vec2 button = AnyButton();
        hand_.Drag(kFinger, button, button, random_.Int(10, 150));
    }

    // The first finger's touch and lift are fed with no step between them and the second tap, so
    // the game meets them close together. The second button is drawn on its own and may be the
    // same one.
    void TapTwoAtOnce() {
        const engine::Vec2 button = AnyButton();
        engine::Input().FeedTouch(kFinger, engine::TouchPhase::Began, button);
        engine::Input().FeedTouch(kFinger, engine::TouchPhase::Ended, button);
        TapButton();
    }

    // Both ends are drawn into locals because C++ leaves the order of a call's arguments open.
    // Drawn inside the call, the same seed could give another drag.
    void DragAnywhere() {
        const engine::Vec2 from = AnyPixel();
        const engine::Vec2 to = AnyPixel();
        hand_.Drag(kFinger, from, to, random_.Int(2, 30));
    }

    void Type() {
        engine::Input().FeedText(random_.Pick(kTexts));
        game_.Step();
    }

    // The focus goes away and comes back within one input, so the next habit finds the game
    // focused again.
    void LookAway() {
        for (const bool focused : {false, true}) {
            engine::Input().FeedFocus(focused);
            game_.Step(random_.Int(1, 30));
        }
    }

    GameUnderTest& game_;
    Hand& hand_;
    engine::RandomSource random_;
};

}  // namespace

// One monkey serves the whole count, so its random numbers run on from input to input. A count of
// zero or less does nothing.
void PlayMonkey(Driver& driver, int count) {
    Monkey monkey(driver);
    for (int input = 0; input < count; ++input) monkey.Act();
}

}  // namespace driver
