/*
 * Tints a set of materials between a light and a shaded colour. The trigger lines laid by
 * `AddShadowReciever` call `SetState`, which only notes the goal and the starting colour; `Update`
 * then blends towards it step by step.
 */
#include "road/scenery/dynamic_shadow_system.h"

#include "art/city/street.h"
#include "road/contacts.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void DynamicShadowSystem::SetState(ShadowState state) {
    // Crossing a second line of the same state must not restart a running fade.
    if (std::exchange(state_, state) == state) return;
    from_ = color_;
    progress_ = 0;
}

void DynamicShadowSystem::Update() {
    if (progress_ >= 1) return;
    progress_ += Time().Delta() / kFadeSeconds;
    const Color target = state_ == ShadowState::Shadow ? kShadowColor : kLightColor;
    // `progress_` can pass 1, as when 0.95 grows by 0.02 s / 0.2 s to 1.05, so the last step takes
    // the exact target.
    SetColor(progress_ >= 1 ? target : engine::Lerp(from_, target, progress_));
}

void DynamicShadowSystem::SetColor(Color color) {
    color_ = color;
    for (const engine::MaterialRef& material : materials_) material->Tint = color;
}

void AddShadowReciever(Node& tile, float z, DynamicShadowSystem::ShadowState state) {
    Node& line = tile.AddChild("ShadowReciever", {0, 0, z});
    AddStandingBox(line, {2 * art::kKerbX, 6, 0.5f}, layer::kUnseen);
    line.Add<BikeTrigger>([state] {
        if (auto* shadows = DynamicShadowSystem::Find()) shadows->SetState(state);
    });
}

}  // namespace game
