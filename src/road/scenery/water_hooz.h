#pragma once

#include "engine/render/mesh.h"
#include "foundation/vocabulary.h"

namespace game {

/// Lets water flow, by moving the picture of its material on by `speed` in each step.
class WaterHooz : public Component {
public:
    WaterHooz(engine::MaterialRef water, float speed) : water_(std::move(water)), speed_(speed) {}

private:
    void Update() override { water_->UvOffset.y = glm::fract(water_->UvOffset.y + speed_); }

    engine::MaterialRef water_;
    float speed_;
};

}  // namespace game
