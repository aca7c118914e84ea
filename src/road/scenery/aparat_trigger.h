#pragma once

#include "engine/physics/physics.h"
#include "foundation/vocabulary.h"

namespace game {

/// Moves whatever touches its node's collider sideways, to the x of a marker.
class AparatTrigger : public Component {
public:
    explicit AparatTrigger(const Node& spawn) : spawn_(spawn) {}

private:
    void OnTriggerEnter(Collider& other) override {
        if (spawn_) other.GetNode().SetX(spawn_->Position().x);
    }

    Handle<const Node> spawn_;
};

}  // namespace game
