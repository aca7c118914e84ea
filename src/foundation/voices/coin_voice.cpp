/*
 * Gives its node one audio source for each coin sound and plays them on request.
 */
#include "foundation/voices/coin_voice.h"

#include "engine/audio/audio.h"

namespace game {

CoinVoice::CoinVoice() : coinRikhtan_(GetNode().Add<AudioSource>("effects/coin_pour")) {
    for (std::size_t i = 0; i < coinUp_.size(); ++i) {
        // Files count from 1, so index 0 plays `coin_up_1`.
        coinUp_[i] = &GetNode().Add<AudioSource>("effects/coin_up_" + std::to_string(i + 1));
    }
}

void CoinVoice::PlayCoinUp(int n) { coinUp_.at(n)->Play(); }

void CoinVoice::PlayRikhtan() { coinRikhtan_.Play(); }

}  // namespace game
