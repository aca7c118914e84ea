#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right, Space, Shift, Alt, Enter, Backspace, PageUp, PageDown, Escape,
};
// clang-format on

/// "A", "7", "Up", "PageDown"; the case does not matter to `KeyNamed`.
std::string KeyName(Key key);
std::optional<Key> KeyNamed(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int Finger;     ///< The same from its `Began` to its end. The mouse is one finger.
    Vec2 Position;  ///< Pixels from the top left.
    Vec2 Delta;     ///< Since the step before.
    TouchPhase Phase;
};

struct KeyChange {
    Key Which;
    bool Down;
    bool operator==(const KeyChange&) const = default;
};

/// What the player does, one step at a time. A finger or key changes at most once in a step; what comes faster waits
/// for the next, so that even the quickest tap is a press and then a release.
class InputState {
public:
    /// The fingers on the screen, the oldest first, and those that left it in this step.
    const std::vector<Touch>& Touches() const { return touches_; }

    /// True once for each press of the back key (Esc), for the first who asks in that step.
    bool TakeBack();

    /// Pressed in this step: for a key that the game reads with or without `--debug`, such as Page Up for a box in the
    /// delivery version.
    bool KeyPressedInEveryBuild(Key key) const;

    /// The developer's keys. A phone has no keyboard, so these are always false outside a debug run.
    bool DebugKeyPressed(Key key) const;
    bool DebugKeyReleased(Key key) const;
    bool DebugKeyHeld(Key key) const;

    bool HasFocus() const { return focused_; }
    Event<bool> OnFocus;

    /// For the interface, which turns keys into fingers on its controls and types into its fields.
    const std::vector<KeyChange>& KeyChanges() const { return keyChanges_; }
    const std::string& TypedText() const { return typed_; }
    /// Turns of the mouse wheel in this step, up being positive, and where the mouse is.
    float Wheel() const { return wheel_; }
    Vec2 WheelPosition() const { return wheelPosition_; }

    // For the platform and the driver. All of it shows from the next step on.

    void FeedTouch(int finger, TouchPhase phase, Vec2 position);
    void FeedKey(Key key, bool down);
    void FeedText(std::string_view text);
    void FeedWheel(float turns, Vec2 position);
    /// Losing the focus cancels every finger and lets go of every key.
    void FeedFocus(bool focused);

    /// For the engine: takes in what was fed.
    void BeginStep();

private:
    void TakeTouches();
    void TakeKeys();
    void TakeFocus();

    std::vector<Touch> touches_, fedTouches_;
    std::vector<KeyChange> keyChanges_, fedKeys_;
    std::vector<Key> heldKeys_;
    std::string typed_, fedText_;
    std::vector<bool> fedFocus_;
    float wheel_ = 0, fedWheel_ = 0;
    Vec2 wheelPosition_{0};
    bool back_ = false;
    bool focused_ = true;
};

InputState& Input();

}  // namespace engine
