#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/interface.h"
#include "support/engine_test.h"

namespace test {

/// An engine with a canvas on a screen of 1280×720, and fingers and keys. Each input takes one step.
class ScreenTest : public EngineTest {
protected:
    static constexpr engine::Vec2 kMiddle{640, 360};

    void Down(engine::Vec2 pixel, int finger = 0) { Feed(finger, engine::TouchPhase::Began, pixel); }
    void MoveTo(engine::Vec2 pixel, int finger = 0) { Feed(finger, engine::TouchPhase::Moved, pixel); }
    void Up(engine::Vec2 pixel, int finger = 0) { Feed(finger, engine::TouchPhase::Ended, pixel); }

    void Tap(engine::Vec2 pixel) {
        Down(pixel);
        Up(pixel);
    }
    /// Says whether a control of that name was in reach.
    bool Tap(const std::string& name) {
        const auto controls = engine::Ui().ReachableControls();
        const auto found = std::ranges::find(controls, name, &engine::Reachable::Name);
        if (found != controls.end()) Tap(found->Area.Centre());
        return found != controls.end();
    }

    void SetKey(engine::Key key, bool down) {
        engine::Input().FeedKey(key, down);
        Step();
    }
    void Strike(engine::Key key) {
        SetKey(key, true);
        SetKey(key, false);
    }

    /// Has each raise of `event` append `word` to what `TakeNotes` gives.
    template <class... Args>
    void Note(engine::Event<Args...>& event, std::string word) {
        event.Subscribe(Root(), [this, word](Args...) { Note(word); });
    }
    void Note(const std::string& word) { notes_ += (notes_.empty() ? "" : " ") + word; }
    std::string TakeNotes() { return std::exchange(notes_, {}); }

    engine::Node& Page = engine::AddCanvas(Root(), "Page");

private:
    void Feed(int finger, engine::TouchPhase phase, engine::Vec2 pixel) {
        engine::Input().FeedTouch(finger, phase, pixel);
        Step();
    }

    std::string notes_;
};

}  // namespace test
