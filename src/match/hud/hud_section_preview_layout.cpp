/*
 * Builds the rule board and the traffic light in nearly the same place, each with its own show
 * motion, and gives HUDSectionPreview references to both. The component shows one and hides the
 * other through their separate "Show" bools, while a third animator on the housing picks the lamp.
 */
#include "match/hud/hud_section_preview.h"
#include "match/hud/spots.h"

namespace game {
namespace {

constexpr Vec2 kFromTheRight{220, 0};

/// Three lamps, of which the int "State" lights one: 1 is the lowest.
Animator& AddLamps(Node& housing) {
    constexpr Color kLamps[] = {Rgb(0x35E06A), Rgb(0xFFD21F), Rgb(0xFF3B30)};
    constexpr float kLampSize = 46;
    // Lamp 1 sits in the middle and its neighbours 46 + 7 = 53 units below and above it.
    const auto placeOf = [](int lamp, float size) { return At({0, (lamp - 1) * (kLampSize + 7)}, Vec2(size)); };

    std::vector<Node*> lit;
    for (int i = 0; i < 3; ++i) {
        AddImage(housing, "Dark", placeOf(i, kLampSize), {.Tint = kLamps[i].Shaded(0.25f), .Radius = 100});
        // The glow is 30 units larger than the dark lamp, and the bright lamp in it is inset by 15
        // on each side: 76 - 30 = 46, so it covers the dark one exactly.
        Node& glow = AddImage(housing, "Lit", placeOf(i, kLampSize + 30),
                              {.Tint = kLamps[i].WithAlpha(0.6f), .Radius = 100, .Softness = 18})
                         .GetNode();
        AddImage(glow, "Lamp", Fill(15),
                 {.Tint = engine::Lerp(kLamps[i], engine::kWhite, 0.45f), .BottomTint = kLamps[i], .Radius = 100});
        lit.push_back(&glow);
    }

    auto& animator = housing.Add<Animator>();
    for (int state = 1; state <= 3; ++state) {
        engine::Clip clip;
        // Each clip sets all three lamps, not just its own, so entering state 2 also puts out
        // lamps 1 and 3.
        for (int i = 0; i < 3; ++i) clip.Fade(*lit[i], {{0, i + 1 == state ? 1.0f : 0.0f}});
        animator.AddState(std::to_string(state), std::move(clip));
        // The state names are the numbers themselves, and each can be reached from any other, so
        // the light may change in any order.
        animator.AddTransition(Animator::kAnyState, std::to_string(state)).When("State", state).Blend(0.1f);
    }
    return animator;
}

}  // namespace

HUDSectionPreview& BuildSectionPreview(Node& canvas) {
    Node& root = AddRect(canvas, "SectionPreview");

    // Solid, to stand out from the shops' signs behind it.
    Node& board = AddImage(root, "Board", spot::kSign,
                           {.Tint = theme::kNavy, .Radius = 26, .Edge = 3, .EdgeColor = theme::kCream})
                      .GetNode();
    Image& sign = AddImage(board, "Sign", Inside(anchor::kTop, {0, 12}, {112, 112}), {});
    Label& rule = theme::AddText(board, "Rule", BottomBand(38, 8, 10), {}, theme::Sized(theme::kBody, 24));

    Node& light = AddRect(root, "Light", spot::kSign.Beside({44, -4}, {72, 178}));
    Node& housing =
        AddImage(light, "Housing", Fill(), {.Tint = Rgb(0x151A21), .Radius = 26, .Edge = 3, .EdgeColor = theme::kCream})
            .GetNode();

    return root.Add<HUDSectionPreview>(HUDSectionPreview::View{
        .BoardAnimator = engine::AddShowMotion(board, {.SlideFrom = kFromTheRight}),
        .Board = sign,
        .Rule = rule,
        .MileAnimator = engine::AddShowMotion(light, {.SlideFrom = kFromTheRight}),
        .LightAniamator = AddLamps(housing),
    });
}

}  // namespace game
