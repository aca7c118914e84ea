/*
 * Animates one egg, from rocking in its row to breaking in the middle. `Open` starts `Fly`, which
 * moves and scales the egg's own node and then plays "Opening". The clips turn the shell and part
 * its halves inside that node, so they do not disturb the flight. "Opening" raises `OnBurst` as
 * the halves part and `OnEnd` when they have come to rest. Flight and clips both run on unscaled
 * time.
 */
#include "progression/holiday/eggs/reward_egg.h"

#include "art/props/pickups.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "foundation/text/math_helper.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

using engine::Clip;
using engine::Ease;

constexpr float kBurstAt = 0.8f;
constexpr float kEndAt = 1.3f;

Vec3 Tilt(float degrees) { return {0, 0, degrees}; }

/// Each egg has its own beat, so that a row does not march.
Clip Rocking(Node& shell, int look) {
    // Look 0 rests for 1 second and look 2 for 1.74; the rocking itself takes 0.6 seconds for
    // both.
    const float rest = 1 + 0.37f * static_cast<float>(look);
    return Clip::Loop(rest + 0.6f)
        .Turn(shell, {{rest, Tilt(0)}, {rest + 0.15f, Tilt(7)}, {rest + 0.4f, Tilt(-6)}, {rest + 0.6f, Tilt(0)}});
}

Clip Opening(Node& shell, Node& top, Node& bottom, Image& crack) {
    engine::Keys<Vec3> shaking{{0, Tilt(0)}};
    // A swing every 0.08 seconds, to alternate sides and a degree wider each time: -1, 2, -3 and
    // so on to -9 at 0.72. The key after the loop has the shell upright again as the halves part.
    for (int beat = 1; beat < 10; ++beat) {
        const auto n = static_cast<float>(beat);
        shaking.push_back({kBurstAt * n / 10, Tilt(beat % 2 == 0 ? n : -n)});
    }
    shaking.push_back({kBurstAt, Tilt(0)});

    // The crack grows in three jerks, to 0.35, 0.7 and 1, and is complete at 0.7 seconds, before
    // the burst. There it vanishes at once, since it would not follow either half.
    return Clip::Once(kEndAt)
        .Turn(shell, shaking)
        .Drive([&crack](float share) { crack.SetFill(share); },
               {{0.1f, 0}, {0.2f, 0.35f}, {0.35f, 0.35f}, {0.45f, 0.7f}, {0.6f, 0.7f}, {0.7f, 1}})
        .Fade(crack.GetNode(), {{0, 1}, {kBurstAt, 0, Ease::Jump}})
        .Move(top, {{kBurstAt, {0, 0, 0}}, {kEndAt, {112, -12, 0}, Ease::Out}})
        .Turn(top, {{kBurstAt, Tilt(0)}, {kEndAt, Tilt(-28), Ease::Out}})
        .Scale(top, {{kBurstAt, 1}, {kEndAt, 0.62f, Ease::Out}})
        .Move(bottom, {{kBurstAt, {0, 0, 0}}, {kEndAt, {-112, 12, 0}, Ease::Out}})
        .Turn(bottom, {{kBurstAt, Tilt(0)}, {kEndAt, Tilt(-24), Ease::Out}})
        .Scale(bottom, {{kBurstAt, 1}, {kEndAt, 0.62f, Ease::Out}})
        .Event(0.1f, [] { engine::PlaySound("effects/egg_crack"); });
}

}  // namespace

EasterEggRewardUI::EasterEggRewardUI(int look) : MyButton(GetNode().Add<Button>()) {
    // Looks beyond the number of colours start again from the first.
    const std::string picture = "holiday/egg_" + std::to_string(look % art::kEggColors.size());
    Node& glow =
        AddImage(GetNode(), "Glow", Fill(-22), {.Tint = theme::kYellow, .Radius = 100, .Softness = 44}).GetNode();
    Node& shell = AddRect(GetNode(), "Shell");
    Node& bottom = AddPicture(shell, "Bottom", Fill(), picture + "_bottom").GetNode();
    Node& top = AddPicture(shell, "Top", Fill(), picture + "_top").GetNode();
    Image& crack = AddImage(shell, "Crack", Fill(),
                            {.Picture = "holiday/egg_crack", .Fill = engine::FillMode::FromRight, .FillAmount = 0});

    animator_ = &GetNode().Add<Animator>();
    animator_->Unscaled = true;
    animator_->AddState("Rocking", Rocking(shell, look));
    // The glow lies outside the shell, so it does not shake with it, and it is gone 0.1 seconds
    // after the burst.
    animator_->AddState("Opening", Opening(shell, top, bottom, crack)
                                       .Fade(glow, {{kBurstAt, 1}, {kBurstAt + 0.1f, 0}})
                                       .Event(kBurstAt, [this] { OnBurst.Raise(); })
                                       .Event(kEndAt, [this] { OnEnd.Raise(); }));
}

void EasterEggRewardUI::Open() {
    // The button stays off after the first call, so a second one does not start another flight.
    if (std::exchange(MyButton.Interactable, false)) StartRoutine(Fly());
}

Routine EasterEggRewardUI::Fly() {
    const Vec3 from = GetNode().LocalPosition();
    const double start = Time().UnscaledNow();
    for (float flown = 0; flown < 1;) {
        co_await engine::NextStep();
        // Clamped, so the last pass has a share of 1 and leaves the egg at its parent's origin,
        // three times as large. A share of 0.5 gives half the way and a scale of 2.
        flown = engine::Clamp01(static_cast<float>(Time().UnscaledNow() - start) / kDuration);
        const float share = MathHelper::GetEaseFlow(flown, VeshEaseMode::CubicInOut);
        GetNode().SetLocalPosition(from * (1 - share));
        GetNode().SetLocalScale(Vec3(1 + 2 * share));
    }
    animator_->Play("Opening", 0.05f);
}

}  // namespace game
