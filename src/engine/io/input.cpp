/*
 * Gathers what the platform feeds in queues and turns it into the state of one step when
 * `BeginStep` runs. Focus is taken first, then touches, then keys, and a change that comes too
 * soon after another of the same finger or key goes back into its queue for the next step. Text
 * and wheel turns are handed over whole. Between two calls of `BeginStep` the visible state stays
 * as it is, apart from the back press, which `TakeBack` uses up.
 */
#include "engine/io/input.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/per_run.h"
#include "engine/engine.h"

namespace engine {
namespace {

// Must keep the order of `Key` from `Up` to `Escape`, since `KeyName` picks the name by its
// distance from `Key::Up`.
constexpr std::array kNamedKeys{"Up",  "Down",  "Left",      "Right",  "Space",    "Shift",
                                "Alt", "Enter", "Backspace", "PageUp", "PageDown", "Escape"};

bool HasLeft(const Touch& touch) { return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled; }

}  // namespace

std::string KeyName(Key key) {
    const auto after = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
    if (key >= Key::Up) return kNamedKeys.at(after(Key::Up));
    // Letters and digits each run without a gap in `Key`: `Digit7` is 33 and `Digit0` is 26, so
    // the distance 7 gives '7'.
    return std::string(1, static_cast<char>(key >= Key::Digit0 ? '0' + after(Key::Digit0) : 'A' + after(Key::A)));
}

std::optional<Key> KeyNamed(std::string_view name) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // Relies on `Escape` being the last key. A name has to match in full length, so an empty one
    // or a mere beginning such as "Page" finds nothing.
    for (int i = 0; i <= static_cast<int>(Key::Escape); ++i) {
        if (std::ranges::equal(KeyName(static_cast<Key>(i)), name, sameLetter)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

bool InputState::TakeBack() { return std::exchange(back_, false); }

bool InputState::KeyPressedInEveryBuild(Key key) const {
    return std::ranges::count(keyChanges_, KeyChange{key, true}) > 0;
}

bool InputState::DebugKeyPressed(Key key) const { return Options().Debug && KeyPressedInEveryBuild(key); }

bool InputState::DebugKeyReleased(Key key) const {
    return Options().Debug && std::ranges::count(keyChanges_, KeyChange{key, false}) > 0;
}

bool InputState::DebugKeyHeld(Key key) const { return Options().Debug && std::ranges::count(heldKeys_, key) > 0; }

void InputState::FeedTouch(int finger, TouchPhase phase, Vec2 position) {
    fedTouches_.push_back({finger, position, Vec2(0), phase});
}

void InputState::FeedKey(Key key, bool down) { fedKeys_.push_back({key, down}); }

void InputState::FeedText(std::string_view text) { fedText_ += text; }

void InputState::FeedWheel(float turns, Vec2 position) {
    fedWheel_ += turns;
    wheelPosition_ = position;
}

void InputState::FeedFocus(bool focused) { fedFocus_.push_back(focused); }

void InputState::BeginStep() {
    // A finger that left stays in the list for the step in which it did so, and goes only now.
    std::erase_if(touches_, HasLeft);
    for (Touch& touch : touches_) touch = {touch.Finger, touch.Position, Vec2(0), TouchPhase::Stationary};
    keyChanges_.clear();
    back_ = false;
    typed_ = std::exchange(fedText_, {});
    wheel_ = std::exchange(fedWheel_, 0);

    // Comes first because losing the focus empties the queues that the next two calls read, and
    // adds key releases that `TakeKeys` must find in `keyChanges_`.
    TakeFocus();
    TakeTouches();
    TakeKeys();
}

void InputState::TakeTouches() {
    std::vector<int> waiting;  // Fingers whose further changes must keep their order and wait.
    // The queue is emptied before the loop, so that whatever has to wait can be put back into it
    // in its old order.
    for (const Touch& fed : std::exchange(fedTouches_, {})) {
        const auto known = std::ranges::find(touches_, fed.Finger, &Touch::Finger);
        if (known == touches_.end()) {
            // Moves and ends of an unknown finger are dropped. After a loss of focus has canceled
            // a finger, it therefore counts again only once it goes down anew.
            if (fed.Phase == TouchPhase::Began) touches_.push_back(fed);
            continue;
        }
        const bool moves = fed.Phase == TouchPhase::Moved || fed.Phase == TouchPhase::Stationary;
        // Moves add up within a step: from 10 to 14 and on to 20 gives one delta of 10. An end fed
        // together with its `Began` waits, and is taken in the next step, when the finger is
        // `Stationary`.
        const bool canChange = known->Phase == TouchPhase::Stationary || (known->Phase == TouchPhase::Moved && moves);
        if (!canChange || std::ranges::count(waiting, fed.Finger) > 0) {
            waiting.push_back(fed.Finger);
            fedTouches_.push_back(fed);
            continue;
        }
        known->Delta += fed.Position - known->Position;
        known->Position = fed.Position;
        known->Phase = HasLeft(fed) ? fed.Phase : TouchPhase::Moved;
    }
}

void InputState::TakeKeys() {
    for (const KeyChange fed : std::exchange(fedKeys_, {})) {
        // Stays true for the rest of the loop, so later changes of the same key wait too and keep
        // their order.
        if (std::ranges::count(keyChanges_, fed.Which, &KeyChange::Which) > 0) {
            fedKeys_.push_back(fed);
            continue;
        }
        const bool wasDown = std::erase(heldKeys_, fed.Which) > 0;
        if (fed.Down) heldKeys_.push_back(fed.Which);
        // A key reported down again while held, or up while not held, is no change; keyboard
        // repeat thus gives no second press.
        if (fed.Down == wasDown) continue;
        keyChanges_.push_back(fed);
        back_ |= fed.Down && fed.Which == Key::Escape;
    }
}

void InputState::TakeFocus() {
    for (const bool focused : std::exchange(fedFocus_, {})) {
        if (focused == std::exchange(focused_, focused)) continue;
        if (!focused) {
            fedTouches_.clear();
            fedKeys_.clear();
            for (Touch& touch : touches_) touch.Phase = TouchPhase::Canceled;
            // Each held key gets its release, so that nobody who saw the press waits for an end
            // that never comes.
            for (const Key key : std::exchange(heldKeys_, {})) keyChanges_.push_back({key, false});
        }
        OnFocus.Raise(focused);
    }
}

InputState& Input() { return PerRun<InputState>(); }

}  // namespace engine
