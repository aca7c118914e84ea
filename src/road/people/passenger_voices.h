#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/voices/audio_manager.h"

namespace game {

enum class PassengerDialogs {
    Darbast,
    DarbastCarDamaged,
    GreenExit,
    RedOrOutExit,
    Shipment,
    WantToExit,
    JumpingOrMooii,
    WantEnter,
    WantEnterWithoutBar,
    Passer,
};

/// What one kind of person says. The lines go through the scene's `AudioManager`, and wait there a second at most.
class PassengerVoices {
public:
    /// `speaker` is a folder of `voices/`.
    explicit PassengerVoices(const std::string& speaker);

    /// One of the lines, each as likely as it has clips.
    void Play(std::initializer_list<PassengerDialogs> lines) const;

private:
    std::vector<AudioManager::AudioPart> lines_;
};

}  // namespace game
