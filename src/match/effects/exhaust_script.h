#pragma once

#include "foundation/vocabulary.h"

namespace engine {
class Particles;
}

namespace game {

enum class ExhaustCarStat { Off, Starting, Idle, SpeedUp };

/// Puffs of smoke from its node, at a pace that tells what the engine is doing.
class ExhaustScript : public Component {
public:
    ExhaustScript();

    void ChangeExhaustState(ExhaustCarStat state);
    bool Standing = true;  ///< An idling engine puffs more slowly while the bike stands.

private:
    void Update() override;

    engine::Particles& smoke_;
    ExhaustCarStat state_ = ExhaustCarStat::Off;
    double lastCreateTime_ = 0;
    int puffs_ = 0;  ///< In this state.
};

}  // namespace game
