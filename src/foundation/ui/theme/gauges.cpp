/*
 * Assembles bars, rings, sliders and switches from plain nodes and images, then hands the moving
 * parts to the engine's controls. Bars and sliders share one track, whose level rectangle the
 * Slider stretches; a ring instead returns an image that is filled directly. The level's node name
 * is the link by which a bar can be recoloured later.
 */
#include "engine/audio/audio.h"
#include "foundation/ui/theme/parts.h"

namespace game::theme {
namespace {

constexpr const char* kLevelName = "Level";

/// The parent's whole width at a fixed height.
Place MiddleBand(float height) {
    // With anchors on both sides, a width of 0 means no difference from the parent's width.
    return {.AnchorMin = anchor::kLeft, .AnchorMax = anchor::kRight, .Size = {0, height}};
}

/// A groove, and in it the rectangle that a slider stretches.
Rect& AddTrack(Node& parent, const Place& place, Color color) {
    Node& track = AddRect(parent, "Track", place);
    // The negative margin lets the groove stand out by 3 around the level, as a dark rim.
    AddImage(track, "Groove", Fill(-3), {.Tint = Rgb(0x081626), .Radius = kRound});
    return AddImage(track, kLevelName, Fill(), Glossy(color, kRound)).GetNode().Get<Rect>();
}

Node& AddKnob(Node& parent, const Place& place) {
    Node& knob = AddRect(parent, "Knob", place);
    // The lip hangs 4 below the face. Callers therefore place the knob 2 above the middle, which
    // centres the two together.
    AddImage(knob, "Lip", Fill(0, 4, 0, -4), {.Tint = Rgb(0xA88F62), .Radius = kRound});
    AddImage(knob, "Face", Fill(), Glossy(kCream, kRound));
    return knob;
}

}  // namespace

Slider& AddBar(Node& parent, std::string name, const Place& place, Color color) {
    Node& node = AddRect(parent, std::move(name), place);
    // No knob is passed, and the bar is closed to touch below, so it changes through SetValue
    // alone.
    auto& bar = node.Add<Slider>(&AddTrack(node, Fill(), color), nullptr);
    bar.Interactable = false;
    bar.SetValue(0);
    return bar;
}

void SetBarColor(Slider& bar, Color color) {
    // The bar must have a level node of this name beneath it, as AddTrack makes; the search result
    // is used directly.
    bar.GetNode().FindChild(kLevelName)->Get<Image>().Style = Glossy(color, kRound);
}

Image& AddRing(Node& parent, std::string name, const Place& place, Color color, float width) {
    Node& track = AddImage(parent, std::move(name), place,
                           {.Tint = engine::kClear, .Radius = kRound, .Edge = width + 4, .EdgeColor = kDeep})
                      .GetNode();
    // At a width of 12 the track's edge is 16 wide, and the inset of 2 leaves 2 of it visible on
    // both sides of the coloured ring.
    return AddImage(track, kLevelName, Fill(2),
                    {.Tint = engine::kClear,
                     .Radius = kRound,
                     .Edge = width,
                     .EdgeColor = color,
                     .Fill = engine::FillMode::Clockwise});
}

Slider& AddSlider(Node& parent, std::string name, const Place& place, float min, float max) {
    Node& node = AddRect(parent, std::move(name), place);
    Rect& level = AddTrack(node, MiddleBand(18), kTeal);
    auto& slider = node.Add<Slider>(&level, &AddKnob(node, At({0, 2}, {46, 46})).Get<Rect>());
    // The limits go in before the value, since a minimum such as 5 lies outside the default range
    // of 0 to 1.
    slider.Min = min;
    slider.Max = max;
    slider.SetValue(min);
    return slider;
}

engine::Toggle& AddToggle(Node& parent, std::string name, const Place& place, bool on) {
    constexpr Vec2 kKnobSize{44, 44};
    Node& node = AddRect(parent, std::move(name), place);
    Node& groove = AddWell(node, "Off", MiddleBand(56), kRound);
    AddKnob(groove, At(anchor::kRight, {-28, 2}, kKnobSize));
    // The lit layer fills the groove and covers the knob of the off state, so the toggle has just
    // this one node to switch. Both knobs sit 28 from their end, half the groove's 56, which
    // leaves 6 around a knob of 44.
    Node& lit = AddImage(groove, "On", Fill(), Glossy(kTeal, kRound)).GetNode();
    AddKnob(lit, At(anchor::kLeft, {28, 2}, kKnobSize));
    AddIcon(lit, "Tick", At(anchor::kRight, {-32, 0}, {32, 32}), "check", kNavy);
    auto& toggle = node.Add<engine::Toggle>(lit, on);
    // Subscribed after the starting state has been passed in, so that building the switch makes no
    // click.
    toggle.OnChanged.Subscribe(toggle, [](bool) { engine::PlaySound("effects/click"); });
    return toggle;
}

}  // namespace game::theme
