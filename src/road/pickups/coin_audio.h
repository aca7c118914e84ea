#pragma once

#include <array>

#include "foundation/vocabulary.h"

namespace game {

/// The chime of a pickup. It climbs while one follows another quickly, and drops back after a pause.
class CoinAudio : public Component, public Singleton<CoinAudio> {
public:
    CoinAudio();

    /// Silent while all its sources are busy.
    void PlayCoinSound();
    float Pitch() const { return pitch_; }

private:
    void Update() override;

    std::array<AudioSource*, 6> sources_;
    double lastAudioPlay_;
    float pitch_ = 1;
};

}  // namespace game
