#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "foundation/vocabulary.h"

namespace game {

/// Dims the scenery as the bike enters a shaded stretch, and brightens it as it leaves. The materials outlive the
/// scene, so they get their light back when it ends.
class DynamicShadowSystem : public Component, public Singleton<DynamicShadowSystem> {
public:
    enum class ShadowState { Light, Shadow };
    static constexpr Color kLightColor = engine::kWhite;
    static constexpr Color kShadowColor = Rgb(0xDADEEA);

    explicit DynamicShadowSystem(std::vector<engine::MaterialRef> materials) : materials_(std::move(materials)) {}

    /// Fades there from the colour of the moment; the present state is ignored.
    void SetState(ShadowState state);

private:
    void Update() override;
    void OnDisable() override { SetColor(kLightColor); }

    void SetColor(Color color);

    std::vector<engine::MaterialRef> materials_;
    ShadowState state_ = ShadowState::Light;
    Color color_ = kLightColor;
    Color from_ = kLightColor;
    float progress_ = 1;
};

/// A line across the road, `z` into `tile`, that sets the state as the bike crosses it.
void AddShadowReciever(Node& tile, float z, DynamicShadowSystem::ShadowState state);

}  // namespace game
