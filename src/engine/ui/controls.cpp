/*
 * Turns pointer events into what buttons, toggles, sliders, scroll views and text fields do. A
 * control is told of a finger's press, moves and release and answers by raising its own events;
 * toggles and input fields build on OnClick, the scroll view on the events of its drag area. The
 * drag threshold is in canvas units and is multiplied by CanvasScale to compare it with travel on
 * the screen. Changes made through SetOn, SetValue or SetText raise no event, while those by the
 * user raise OnChanged.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// In canvas units.
constexpr float kButtonSlack = 12;  // A button may sink or shrink under a finger on its very edge.
constexpr float kDragThreshold = 10;
constexpr float kWheelStride = 90;
constexpr float kSlowestGlide = 10;  // A second.

constexpr float kGlideKeptPerStep = 0.94f;

bool IsUnder(const Control& control, const Pointer& pointer) {
    return PlacementOf(control.GetNode()).Contains(pointer.Position, kButtonSlack);
}

}  // namespace

void Control::Pressed(const Pointer&) {}
void Control::Moved(const Pointer&) {}
void Control::Released(const Pointer&, bool) {}

// Button

void Button::Pressed(const Pointer& pointer) {
    if (!Interactable) return;
    fingers_.push_back(pointer.Finger);
    // Further fingers just keep the button down: OnDown comes with the first and OnUp once the
    // last has gone.
    if (fingers_.size() > 1) return;
    canceled_ = false;
    OnDown.Raise();
}

void Button::Moved(const Pointer& pointer) {
    const bool onlyFinger = fingers_.size() == 1 && fingers_.front() == pointer.Finger;
    if (!onlyFinger || canceled_ || IsUnder(*this, pointer)) return;
    canceled_ = true;
    OnCancel.Raise();
}

void Button::Released(const Pointer& pointer, bool completed) {
    if (std::erase(fingers_, pointer.Finger) == 0 || !fingers_.empty()) return;
    const bool inside = completed && IsUnder(*this, pointer);
    // Settled before the events, so their handlers cannot change it. A finger that slid off and
    // came back still clicks; `canceled_` just keeps OnCancel from coming twice.
    const bool click = inside && IsLive() && Interactable;
    if (!inside && !canceled_) OnCancel.Raise();
    OnUp.Raise();
    if (click) OnClick.Raise();
}

// Toggle

Toggle::Toggle(Node& mark, bool on) : mark_(mark), on_(on) {
    SetOn(on);
    OnClick.Subscribe(*this, [this] {
        SetOn(!on_);
        OnChanged.Raise(on_);
    });
}

void Toggle::SetOn(bool on) {
    on_ = on;
    mark_.SetActive(on);
}

// DragArea

bool DragArea::IsDrag(Vec2 travel) const { return glm::length(travel) >= kDragThreshold * CanvasScale(); }

void DragArea::Pressed(const Pointer& pointer) { OnPress.Raise(pointer); }

void DragArea::Moved(const Pointer& pointer) {
    if (std::ranges::count(dragging_, pointer.Finger) == 0) {
        if (!IsDrag(pointer.Position - pointer.PressPosition)) return;
        dragging_.push_back(pointer.Finger);
        OnBeginDrag.Raise(pointer);
    }
    // The move that starts a drag is reported as one too; from then on, coming back within the
    // threshold does not end it.
    OnDrag.Raise(pointer);
}

void DragArea::Released(const Pointer& pointer, bool) {
    if (std::erase(dragging_, pointer.Finger) > 0) OnEndDrag.Raise(pointer);
    OnRelease.Raise(pointer);
}

// Slider

Slider::Slider(Rect* fill, Rect* handle) : fill_(fill), handle_(handle) { ShowValue(); }

void Slider::SetValue(float value) {
    // Unlike std::clamp, this order is defined for a Max below Min, and then gives Min.
    value_ = std::isnan(value) ? Min : std::max(Min, std::min(value, Max));
    ShowValue();
}

void Slider::Pressed(const Pointer& pointer) { Moved(pointer); }

void Slider::Moved(const Pointer& pointer) {
    const Placement track = PlacementOf(GetNode());
    if (!Interactable || track.Size.x <= 0) return;
    const float share = track.ToLocal(pointer.Position).x / track.Size.x;
    const float before = value_;
    // At a quarter of the track, a range of 0 to 10 gives 2.5, or 7.5 from right to left; SetValue
    // clamps a finger beyond the ends.
    SetValue(Lerp(Min, Max, RightToLeft ? 1 - share : share));
    if (value_ != before) OnChanged.Raise(value_);
}

// Min and Max may have been set since the constructor ran, so the value is clamped and shown anew.
void Slider::OnEnable() { SetValue(value_); }

void Slider::ShowValue() {
    const float share = Max > Min ? Clamp01((value_ - Min) / (Max - Min)) : 0;
    const float end = RightToLeft ? 1 - share : share;
    if (fill_) {
        fill_->AnchorMin.x = RightToLeft ? end : 0;
        fill_->AnchorMax.x = RightToLeft ? 1 : end;
    }
    if (handle_) handle_->AnchorMin.x = handle_->AnchorMax.x = end;
}

// ScrollView

ScrollView::ScrollView(Rect& content, Axis axis) : content_(content), axis_(axis) {
    GetNode().Get<Rect>().Masks = true;
    OnPress.Subscribe(*this, [this](const Pointer&) {
        held_ = true;
        speed_ = 0;
    });
    OnDrag.Subscribe(*this, &ScrollView::Drag);
    OnRelease.Subscribe(*this, [this](const Pointer&) { held_ = false; });
    ScrollTo(0);
}

float ScrollView::Progress() const {
    const float range = Range();
    return range > 0 ? Clamp01(scrolled_ / range) : 0;
}

void ScrollView::SetProgress(float progress) {
    speed_ = 0;
    ScrollTo(progress * Range());
}

void ScrollView::Reveal(const Rect& item) {
    // The sizes of a page that is popping in are right while its pixels are not, so work in the content's own space.
    const std::function<Placement(const Node&)> inContent = [&](const Node& node) {
        if (&node == &content_.GetNode() || !node.Parent()) return Placement{.Size = content_.ActualSize()};
        const Placement parent = inContent(*node.Parent());
        const Rect* rect = node.Find<Rect>();
        return rect ? parent.Within(*rect) : parent;
    };
    const int axis = AxisIndex();
    const ScreenRect area = inContent(item.GetNode()).OnScreen();
    const float length = content_.ActualSize()[axis];
    const float window = PlacementOf(GetNode()).Size[axis];
    speed_ = 0;
    // The bounds are the offsets that bring the item's far edge and its near edge into view. With
    // a length of 1000, a window of 300 and an item from 400 to 450 they are 300 and 550: 0
    // becomes 300, 400 stays, 600 becomes 550. The outer min lets the near edge win when the item
    // is longer than the window.
    ScrollTo(std::min(std::max(scrolled_, length - area.Min[axis] - window), length - area.Max[axis]));
}

bool ScrollView::IsDrag(Vec2 travel) const {
    return Range() > 0 && std::abs(travel[AxisIndex()]) >= kDragThreshold * CanvasScale();
}

void ScrollView::LateUpdate() {
    // A finger at rest soon forgets its speed, so that only a fling glides.
    speed_ *= held_ ? 0.7f : kGlideKeptPerStep;
    if (std::abs(speed_) < kSlowestGlide) speed_ = 0;
    // A held view is moved by Drag alone. The call is made even at rest, so that a changed size is
    // clamped and placed again.
    ScrollTo(scrolled_ + (held_ ? 0 : speed_ * kStepSeconds));
}

void ScrollView::Drag(const Pointer& pointer) {
    const float distance = Vec2(pointer.Delta.x, -pointer.Delta.y)[AxisIndex()] / CanvasScale();
    speed_ = distance / kStepSeconds;
    ScrollTo(scrolled_ + distance);
}

// As the speed shrinks to 0.94 of itself each step, a turn glides 90 * 0.94 = 84.6 units at most,
// whatever the step's length.
void ScrollView::TurnWheel(float turns) { speed_ -= turns * kWheelStride * (1 - kGlideKeptPerStep) / kStepSeconds; }

void ScrollView::ScrollTo(float distance) {
    const int axis = AxisIndex();
    const Placement window{.Size = PlacementOf(GetNode()).Size};
    const Placement content = window.Within(content_);
    scrolled_ = std::clamp(distance, 0.0f, std::max(content.Size[axis] - window.Size[axis], 0.0f));
    if (scrolled_ != distance) speed_ = 0;

    // The content's start lies `scrolled_` beyond the window's top or right edge.
    Vec2 position = content_.Position();
    // Adds just the difference to where the content now lies, so repeated calls do not drift.
    position[axis] += window.Size[axis] + scrolled_ - content.OnScreen().Max[axis];
    content_.SetPosition(position);
}

float ScrollView::Range() const {
    return std::max((content_.ActualSize() - PlacementOf(GetNode()).Size)[AxisIndex()], 0.0f);
}

// InputField

InputField::InputField() { OnClick.Subscribe(*this, &InputField::Focus); }

void InputField::SetText(std::string text) { text_ = std::move(text); }

bool InputField::HasFocus() const { return Ui().typingInto_.Get() == this; }

void InputField::Focus() { Ui().typingInto_ = this; }

void InputField::Type(std::string_view typed) {
    std::u32string characters = DecodeUtf8(text_);
    const std::size_t before = characters.size();
    for (const char32_t c : DecodeUtf8(typed)) {
        // MaxCharacters counts code points, not bytes, and control characters below the space are
        // dropped.
        if (c >= U' ' && std::ssize(characters) < MaxCharacters) characters.push_back(c);
    }
    if (characters.size() == before) return;
    text_ = EncodeUtf8(characters);
    // Raised with a copy, so that a handler may call SetText without changing the argument under
    // itself.
    OnChanged.Raise(std::string(text_));
}

void InputField::Erase() {
    std::u32string characters = DecodeUtf8(text_);
    if (characters.empty()) return;
    characters.pop_back();
    text_ = EncodeUtf8(characters);
    OnChanged.Raise(std::string(text_));
}

}  // namespace engine
