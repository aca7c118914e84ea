#pragma once

#include <array>

#include "foundation/vocabulary.h"

namespace game {

/// The sounds of coins, for the events of an animation.
class CoinVoice : public Component {
public:
    CoinVoice();

    /// One of three rising chimes, counted from 0.
    void PlayCoinUp(int n);
    /// Coins pouring.
    void PlayRikhtan();

private:
    AudioSource& coinRikhtan_;
    std::array<AudioSource*, 3> coinUp_;
};

}  // namespace game
