/*
 * Turns a step's touches, wheel and keys into presses, moves and releases of controls. `TouchMap`
 * takes a snapshot of the controls that accept touches and finds the topmost at a pixel. A finger
 * that holds a control has a `Grip`, made in `Press`, updated in `Move` and erased in `Release`;
 * shortcut keys and arrow swipes play fingers with negative numbers and so take the same path.
 * `Dispatch` handles touches first, then the wheel, typing, key changes, held shortcuts and the
 * swipe, each stage working on what the one before left.
 */
#include "engine/ui/interface.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Real fingers count from 0.
constexpr int kSwipeFinger = -100;
// Gives each key a finger of its own below the swipe's: a key with the enum value 5 becomes finger
// -106.
int FingerOf(Key key) { return kSwipeFinger - 1 - static_cast<int>(key); }

// Three strides of 100 make a drag of 300 canvas units, spread over three steps so that it arrives
// as movement and not as one jump.
constexpr int kSwipeStrides = 3;
constexpr float kSwipeStride = 100;  // Canvas units.

ScreenRect WholeScreen() { return {Vec2(0), Screen().Size}; }

void WalkScreen(const PlacedVisitor& visit) { WalkCanvases(SceneTree().World(), Screen().Size, visit); }

/// A fault in what a control sets off must not keep the other fingers from their controls.
template <class Call>
void Guarded(const Control& control, Call call) {
    try {
        call();
    } catch (const FatalError&) {
        // Passed on, unlike the exceptions below, which are reported under the control's path and
        // end here.
        throw;
    } catch (const std::exception& error) {
        ReportProblem(fmt::format("{}: {}", control.GetNode().Path(), error.what()));
    }
}

bool IsAtOrBelow(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.Parent() && IsAtOrBelow(*node.Parent(), ancestor));
}

}  // namespace

/// The controls that take touches at this moment, back to front.
class TouchMap {
public:
    struct Entry {
        Control* Target;
        Placement At;
    };

    TouchMap() {
        WalkScreen([this](Component& component, const Placement& at) {
            auto* control = at.Touchable ? dynamic_cast<Control*>(&component) : nullptr;
            // The walk visits a node before its children and lower canvases before higher ones, so
            // a later entry lies above an earlier one.
            if (control && control->IsLive() && control->TakesTouches()) entries_.push_back({control, at});
        });
    }

    const std::vector<Entry>& Entries() const { return entries_; }

    Control* TopAt(Vec2 pixel) const {
        for (const Entry& entry : entries_ | std::views::reverse) {
            // `Contains` also tests the mask, so the part of a control that is scrolled out of its
            // view does not catch the finger.
            if (entry.At.Contains(pixel)) return entry.Target;
        }
        return nullptr;
    }

    bool InReach(const Entry& entry) const {
        // Only the centre counts: a button with its middle covered is out of reach even if its
        // edges can still be touched.
        const Vec2 centre = entry.At.OnScreen().Centre();
        return WholeScreen().Contains(centre) && TopAt(centre) == entry.Target;
    }

    /// The topmost button in reach that answers to `key`, or null.
    Button* ButtonFor(Key key) const {
        for (const Entry& entry : entries_ | std::views::reverse) {
            auto* button = dynamic_cast<Button*>(entry.Target);
            // An empty `Shortcut` equals no key, so buttons without one drop out here.
            if (button && button->Shortcut == key && button->Interactable && InReach(entry)) return button;
        }
        return nullptr;
    }

    /// A pixel at which a finger would find the area itself or one of its own buttons.
    std::optional<Vec2> OpenSpot(const Entry& area) const {
        // The centre, then halfway to the top, then halfway to the bottom: in an area of 400x200
        // these are (200, 100), (200, 150) and (200, 50), with y counted upwards.
        for (const Vec2& share : {Vec2(0.5f, 0.5f), Vec2(0.5f, 0.75f), Vec2(0.5f, 0.25f)}) {
            const Vec2 pixel = area.At.ToScreen * Vec3(area.At.Size * share, 1);
            const Control* top = TopAt(pixel);
            if (top && IsAtOrBelow(top->GetNode(), area.Target->GetNode())) return pixel;
        }
        return std::nullopt;
    }

private:
    std::vector<Entry> entries_;
};

Interface& Ui() { return PerRun<Interface>(); }

// What a player would find

Control* Interface::ControlAt(Vec2 pixel) const { return TouchMap().TopAt(pixel); }

std::vector<Reachable> Interface::ReachableControls() const {
    const TouchMap map;
    std::vector<Reachable> found;
    std::map<std::string, int> namesakes;
    for (const TouchMap::Entry& entry : map.Entries()) {
        const auto* button = dynamic_cast<const Button*>(entry.Target);
        // A slider that is not interactable takes no touches and so is not in the map; a button
        // stays in it and has to be asked.
        const bool usable = button ? button->Interactable : dynamic_cast<const Slider*>(entry.Target) != nullptr;
        if (!usable || !map.InReach(entry)) continue;
        const std::string& name = entry.Target->GetNode().Name;
        // Counted after the skips above, so covered namesakes use up no number: three reachable
        // "Item" nodes become "Item", "Item#2" and "Item#3".
        const int number = ++namesakes[name];
        found.push_back({number == 1 ? name : fmt::format("{}#{}", name, number), entry.At.OnScreen(), entry.Target});
    }
    return found;
}

std::vector<std::string> Interface::VisibleTexts() const {
    std::vector<std::string> texts;
    WalkScreen([&texts](Component& component, const Placement& at) {
        const auto* label = dynamic_cast<const Label*>(&component);
        if (!label || label->Text().empty() || label->Style.Ink.A <= 0) return;
        const ScreenRect area = at.OnScreen();
        if (Overlap(area, WholeScreen()) && Overlap(area, at.Mask.value_or(area))) texts.push_back(label->Text());
    });
    return texts;
}

bool Interface::IsTyping() const { return typingInto_ && typingInto_->GetNode().IsShown(); }

void Interface::CheckLabels() {
    // A new canvas size can change boxes without touching any style, so every label is checked
    // again. The stored size starts at zero, which makes the first call count as a resize.
    const bool resized = std::exchange(checkedCanvasSize_, CanvasSize()) != CanvasSize();
    for (const Handle<Label>& shown : shownLabels_) {
        Label* label = shown.Get();
        if (!label) continue;
        if (resized) label->checkedStyle_.reset();
        label->Check();
    }
}

// Fingers

void Interface::Dispatch() {
    // A field that was hidden or destroyed since the last step loses the keyboard before any input
    // is handed out.
    if (!IsTyping()) typingInto_ = nullptr;
    for (const Touch& touch : Input().Touches()) DispatchTouch(touch);
    if (Input().Wheel() != 0) DispatchWheel();

    // Remembered from before `DispatchTyping`, where Enter ends the typing. Asked afterwards, that
    // same Enter would also go out as a shortcut.
    const bool typing = IsTyping();
    if (typing) DispatchTyping();
    for (const KeyChange change : Input().KeyChanges()) {
        // Releases pass even while typing, so that a key held since before the field got the focus
        // is let go.
        if (!typing || !change.Down) DispatchKey(change);
    }
    if (!heldKeys_.empty()) HoldShortcuts();
    if (swipe_) ContinueSwipe();
}

void Interface::ReleaseAll() {
    // Ends the swipe first, or the next step would go on moving a finger that holds nothing.
    swipe_.reset();
    while (!grips_.empty()) Release(grips_.back().Finger.Finger, false);
}

void Interface::DispatchTouch(const Touch& touch) {
    switch (touch.Phase) {
        case TouchPhase::Began: {
            Control* target = ControlAt(touch.Position);
            // Runs for a press on empty space too, where `target` is null, so a tap anywhere else
            // ends the typing.
            if (target != typingInto_.Get()) typingInto_ = nullptr;
            if (target) Press(touch.Finger, touch.Position, *target);
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: Move(touch.Finger, touch.Position); break;
        case TouchPhase::Ended:
            // Brings the control up to the lifting point first, so that the release is judged
            // there and not at the last reported place.
            Move(touch.Finger, touch.Position);
            Release(touch.Finger, true);
            break;
        case TouchPhase::Canceled: Release(touch.Finger, false); break;
    }
}

void Interface::DispatchWheel() {
    const Control* top = ControlAt(Input().WheelPosition());
    // Searches upwards from the topmost control, so a button in a list does not block the wheel,
    // while a page covering the list does.
    if (auto* view = top ? top->GetNode().FindInParents<ScrollView>() : nullptr) view->TurnWheel(Input().Wheel());
}

void Interface::Press(int finger, Vec2 position, Control& target) {
    // A finger holds one control at a time; whatever it still held is cancelled.
    Release(finger, false);
    const Pointer pointer{finger, position, Vec2(0), position};
    grips_.push_back({pointer, target});
    Guarded(target, [&] { target.Pressed(pointer); });
}

void Interface::Move(int finger, Vec2 position) {
    Grip* grip = FindGrip(finger);
    if (!grip || !grip->Target) return;
    // Set before the early return, so a finger that rests has a `Delta` of zero when it is
    // released.
    grip->Finger.Delta = position - grip->Finger.Position;
    if (grip->Finger.Position == position) return;
    grip->Finger.Position = position;

    // A copy, because handlers may press or release fingers, which moves or erases the entries in
    // `grips_`.
    const Pointer pointer = grip->Finger;
    Control& target = *grip->Target;
    // Only buttons give up their finger to a drag area; a slider keeps it however far it travels.
    DragArea* area = dynamic_cast<Button*>(&target) ? target.GetNode().FindInParents<DragArea>() : nullptr;
    if (area && area->IsLive() && area->IsDrag(position - pointer.PressPosition)) {
        // `Press` cancels the button and starts the area at the original point, and the `Move`
        // after it delivers the whole travel. Pressed at (100, 100) and now at (100, 140), the
        // area sees a `Delta` of (0, 40). The area is no button, so this does not repeat.
        Press(finger, pointer.PressPosition, *area);
        Move(finger, position);
    } else {
        Guarded(target, [&] { target.Moved(pointer); });
    }
}

void Interface::Release(int finger, bool completed) {
    const Grip* found = FindGrip(finger);
    if (!found) return;
    // Copied and erased before the control hears of it, so a handler that releases everything
    // cannot release this finger twice.
    const Grip grip = *found;
    grips_.erase(grips_.begin() + (found - grips_.data()));
    if (grip.Target) Guarded(*grip.Target, [&] { grip.Target->Released(grip.Finger, completed); });
}

// The pointer goes into `grips_` and does not outlast the next `Press` or `Release`.
Interface::Grip* Interface::FindGrip(int finger) {
    const auto found = std::ranges::find(grips_, finger, [](const Grip& grip) { return grip.Finger.Finger; });
    return found == grips_.end() ? nullptr : &*found;
}

// Keys

void Interface::DispatchTyping() {
    InputField& field = *typingInto_;
    Guarded(field, [&] {
        // All text of the step goes in before its Backspace and Enter are looked at, so Enter
        // submits it too.
        if (!Input().TypedText().empty()) field.Type(Input().TypedText());
        for (const KeyChange change : Input().KeyChanges()) {
            if (change.Down && change.Which == Key::Backspace) field.Erase();
            if (change.Down && change.Which == Key::Enter) {
                // Cleared before the event, so that a handler can give the keyboard to a field
                // again.
                typingInto_ = nullptr;
                field.OnSubmit.Raise(std::string(field.Text()));
            }
        }
    });
}

void Interface::DispatchKey(KeyChange change) {
    const Key key = change.Which;
    // Removing the old entry first keeps one per key, even when a key goes down twice without
    // coming up.
    std::erase_if(heldKeys_, [key](const HeldKey& held) { return held.Which == key; });
    if (change.Down) {
        heldKeys_.push_back({key});
        const bool arrow = key == Key::Left || key == Key::Right;
        if (arrow && !TouchMap().ButtonFor(key)) BeginSwipe(key == Key::Left ? -1 : 1);
    } else if (Grip* grip = FindGrip(FingerOf(key))) {
        // A key stays on its button, wherever that has moved.
        if (grip->Target) grip->Finger.Position = PlacementOf(grip->Target->GetNode()).OnScreen().Centre();
        // A key that comes up while the focus is away cancels its button and does not click it.
        Release(FingerOf(key), Input().HasFocus());
    }
}

void Interface::HoldShortcuts() {
    const TouchMap map;
    for (HeldKey& held : heldKeys_) {
        const int finger = FingerOf(held.Which);
        // No button counts while the player types, so shortcuts already held are cancelled below.
        Button* button = IsTyping() ? nullptr : map.ButtonFor(held.Which);
        // Asked in every step: the press is cancelled once its button is covered, hidden or
        // disabled, or another button now answers to the key. A key held before its button appears
        // presses it on arrival.
        if (!button || (held.Target && held.Target.Get() != button)) {
            Release(finger, false);
        } else if (!FindGrip(finger)) {
            held.Target = button;
            Press(finger, PlacementOf(button->GetNode()).OnScreen().Centre(), *button);
        }
    }
}

void Interface::BeginSwipe(float direction) {
    while (swipe_) ContinueSwipe();
    const TouchMap map;
    for (const TouchMap::Entry& entry : map.Entries() | std::views::reverse) {
        const auto* area = dynamic_cast<const DragArea*>(entry.Target);
        const std::optional<Vec2> spot = area && area->ArrowKeysSwipe ? map.OpenSpot(entry) : std::nullopt;
        if (!spot) continue;
        // Strides are in pixels: at a canvas scale of 0.5 each is 50 long, to the left for a
        // direction of -1. Stored before `Press`, so that a `ReleaseAll` from a handler ends the
        // swipe as well.
        swipe_ = KeySwipe{*spot, {direction * kSwipeStride * CanvasScale(), 0}, kSwipeStrides};
        Press(kSwipeFinger, *spot, *entry.Target);
        return;
    }
}

void Interface::ContinueSwipe() {
    // The count runs 3, 2, 1 with a move each time, the first in the step of the key press; the
    // fourth call finds 0 and lifts the finger.
    if (swipe_->StridesLeft-- > 0) {
        swipe_->Position += swipe_->Stride;
        Move(kSwipeFinger, swipe_->Position);
    } else {
        swipe_.reset();
        Release(kSwipeFinger, true);
    }
}

}  // namespace engine
