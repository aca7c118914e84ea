#pragma once

#include <vector>

#include "foundation/vocabulary.h"

namespace game {

struct BikeRig;

/// The four seconds of blinking after a second chance.
class GhostBlink : public Component {
public:
    explicit GhostBlink(const BikeRig& rig) : rig_(rig) {}

    /// Starts it, or starts it over.
    void Begin();
    bool IsOn() const { return on_; }
    Event<> OnChanged;

private:
    Routine Blink();
    void Draw(bool drawn) const;

    const BikeRig& rig_;
    std::vector<Handle<Component>> renderers_;
    bool on_ = false;
};

}  // namespace game
