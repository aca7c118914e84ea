#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"

namespace engine {

/// A control that a finger can reach now.
struct Reachable {
    std::string Name;  ///< Its node's; a second of the same name is "Name#2", and so on in tree order.
    ScreenRect Area;
    Control* Target;
};

/// Hands fingers and keys to the controls of all canvases, and tells a script what a player would find.
class Interface {
public:
    /// The topmost control at a pixel, or null.
    Control* ControlAt(Vec2 pixel) const;
    /// The interactable buttons and sliders whose centre is on the screen and not covered.
    std::vector<Reachable> ReachableControls() const;
    /// The texts that are drawn, in display form.
    std::vector<std::string> VisibleTexts() const;
    /// Whether an input field has the keyboard.
    bool IsTyping() const;

    /// For the engine: delivers this step's input.
    void Dispatch();
    /// For the engine: lets go of every control without clicking it.
    void ReleaseAll();
    /// For the engine: reports the shown labels that do not fit or lack a glyph.
    void CheckLabels();

private:
    friend class InputField;
    friend class Label;

    /// A finger and the control that has it.
    struct Grip {
        Pointer Finger;
        Handle<Control> Target;
    };
    struct HeldKey {
        Key Which;
        Handle<Button> Target;  ///< The first button it pressed; it presses no other until it is let go.
    };
    /// The drag that an arrow key plays, a stretch in each step.
    struct KeySwipe {
        Vec2 Position;
        Vec2 Stride;
        int StridesLeft;
    };

    void Press(int finger, Vec2 position, Control& target);
    void Move(int finger, Vec2 position);
    void Release(int finger, bool completed);
    Grip* FindGrip(int finger);

    void DispatchTouch(const Touch& touch);
    void DispatchWheel();
    void DispatchTyping();
    void DispatchKey(KeyChange change);
    void HoldShortcuts();
    void BeginSwipe(float direction);
    void ContinueSwipe();

    std::vector<Grip> grips_;
    std::vector<HeldKey> heldKeys_;
    std::optional<KeySwipe> swipe_;
    Handle<InputField> typingInto_;
    std::vector<Handle<Label>> shownLabels_;
    Vec2 checkedCanvasSize_{0};
};

Interface& Ui();

/// Adds the canvases under `root` to `frame`.
void ComposeCanvases(const Node& root, Frame& frame);
/// Adds the rectangles under `root` to `frame`, one canvas unit to a pixel: the flat part of a staged picture.
void ComposeSheet(const Node& root, Frame& frame);

}  // namespace engine
