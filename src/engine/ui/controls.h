// What fingers act on. Controls draw nothing themselves.
//
// A press goes to the topmost control under the finger, and each finger is tracked apart. The control that got a press
// gets its release, even when it was hidden meanwhile; losing focus or changing scene lets go of everything without
// clicking anything.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/io/input.h"
#include "engine/ui/graphics.h"

namespace engine {

/// A finger on a control.
struct Pointer {
    int Finger;
    Vec2 Position;       ///< Pixels from the top left.
    Vec2 Delta;          ///< Since the step before.
    Vec2 PressPosition;  ///< Where it came down.
};

/// Takes the touches that land in its node's rectangle, while shown and enabled. As it stands it only keeps them from
/// what lies beneath: the backdrop of a modal page.
class Control : public Component {
private:
    friend class Interface;
    friend class TouchMap;

    virtual bool TakesTouches() const { return true; }
    virtual void Pressed(const Pointer& pointer);
    virtual void Moved(const Pointer& pointer);
    /// `completed` is false when the touch was taken away rather than lifted.
    virtual void Released(const Pointer& pointer, bool completed);
};

/// Scripts know a button by its node's name, so give each on a page a name of its own.
class Button : public Control {
public:
    /// One that is not interactable still covers what lies beneath, but raises nothing for new presses.
    bool Interactable = true;
    /// This key is a further finger on the button, whenever a finger could reach it.
    std::optional<Key> Shortcut;

    Event<> OnDown;
    /// Follows every `OnDown` exactly once, wherever and however the finger leaves.
    Event<> OnUp;
    /// After `OnUp`, when the finger was lifted inside the button and that is still shown and interactable.
    Event<> OnClick;
    /// The finger slid off the button, or the touch was taken away. Comes before `OnUp`.
    Event<> OnCancel;

    bool IsPressed() const { return !fingers_.empty(); }

private:
    void Pressed(const Pointer& pointer) override;
    void Moved(const Pointer& pointer) override;
    void Released(const Pointer& pointer, bool completed) override;

    std::vector<int> fingers_;  ///< However many there are, they make one press.
    bool canceled_ = false;
};

/// A button that flips between on and off.
class Toggle : public Button {
public:
    /// `mark` is shown while it is on.
    explicit Toggle(Node& mark, bool on = false);

    bool IsOn() const { return on_; }
    /// Raises nothing.
    void SetOn(bool on);
    Event<bool> OnChanged;

private:
    Node& mark_;
    bool on_;
};

/// Reports drags. A drag begins once the finger has moved a few pixels. It also takes over a drag that began on a
/// button below it in the tree, which is then cancelled.
class DragArea : public Control {
public:
    /// The arrow keys ← and → drag across it, unless a button in reach has them as its shortcut.
    bool ArrowKeysSwipe = false;

    Event<const Pointer&> OnPress;
    Event<const Pointer&> OnBeginDrag;
    Event<const Pointer&> OnDrag;
    Event<const Pointer&> OnEndDrag;
    Event<const Pointer&> OnRelease;

private:
    friend class Interface;

    /// Whether a finger that has come so far, in pixels, is dragging.
    virtual bool IsDrag(Vec2 travel) const;
    void Pressed(const Pointer& pointer) override;
    void Moved(const Pointer& pointer) override;
    void Released(const Pointer& pointer, bool completed) override;

    std::vector<int> dragging_;  ///< The fingers whose drag has begun.
};

/// A value between two ends, shown by the length of `fill` and the place of `handle`; both lie in this rectangle or
/// in one of its size, and either may be null. Without `Interactable` it is a plain bar that lets touches through.
class Slider : public Control {
public:
    Slider(Rect* fill, Rect* handle);

    float Min = 0;
    float Max = 1;
    bool RightToLeft = true;
    bool Interactable = true;

    float Value() const { return value_; }
    /// Clamps the value, and raises nothing.
    void SetValue(float value);
    /// The player moved it.
    Event<float> OnChanged;

private:
    bool TakesTouches() const override { return Interactable; }
    void Pressed(const Pointer& pointer) override;
    void Moved(const Pointer& pointer) override;
    void OnEnable() override;
    void ShowValue();

    Rect* fill_;
    Rect* handle_;
    float value_ = 0;
};

/// Moves `content`, a larger child, under its own rectangle, which it masks. It follows drags and the mouse wheel,
/// glides on after a fling, and stops at the content's edges.
class ScrollView : public DragArea {
public:
    enum class Axis { Horizontal, Vertical };
    ScrollView(Rect& content, Axis axis);

    /// 0 shows the content's start (its top, or its right end), 1 its end.
    float Progress() const;
    void SetProgress(float progress);
    /// Scrolls just far enough to show a rectangle inside the content.
    void Reveal(const Rect& item);

private:
    friend class Interface;

    bool IsDrag(Vec2 travel) const override;
    void LateUpdate() override;
    void Drag(const Pointer& pointer);
    void TurnWheel(float turns);
    void ScrollTo(float distance);
    float Range() const;
    int AxisIndex() const { return axis_ == Axis::Horizontal ? 0 : 1; }

    Rect& content_;
    Axis axis_;
    float scrolled_ = 0;  ///< Canvas units from the start.
    float speed_ = 0;     ///< Canvas units a second.
    bool held_ = false;
};

/// A line that the player types. A tap gives it the keyboard; Enter or a tap elsewhere takes that away. It keeps the
/// text as typed and leaves the showing to its owner.
class InputField : public Button {
public:
    InputField();

    const std::string& Text() const { return text_; }
    /// Raises nothing.
    void SetText(std::string text);
    int MaxCharacters = 24;

    bool HasFocus() const;
    void Focus();

    Event<const std::string&> OnChanged;
    Event<const std::string&> OnSubmit;

private:
    friend class Interface;

    void Type(std::string_view typed);
    void Erase();

    std::string text_;
};

}  // namespace engine
