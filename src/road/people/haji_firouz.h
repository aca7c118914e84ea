#pragma once

#include "foundation/voices/audio_manager.h"

namespace game {

/// The herald of the new year, who dances on the corner of a crossroad and greets a rider on his side of the road.
class HajiFirouz : public Component {
public:
    HajiFirouz();

    /// For a tile that is laid anew: he is there only during the holiday.
    void Renew();

private:
    void Update() override;

    bool CarIsRightLine() const;

    const AudioManager::AudioPart voice_ = AudioManager::AudioPart::Named("voices/haji_firouz/greeting", 1);
    bool playedVoice_ = false;
};

}  // namespace game
