#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// Turns its node about the upright axis, during a ride only.
class LoockAtScript : public Component {
public:
    /// Faces the camera at all times.
    LoockAtScript() = default;
    /// Eases round to face `point` over the last thirty units of the camera's approach, and then stays as it is.
    explicit LoockAtScript(const Node& point) : point_(point) {}

private:
    void OnEnable() override;
    void Update() override;

    Quat Facing(const Node& target) const;

    Handle<const Node> point_;
};

}  // namespace game
