#pragma once

#include "foundation/voices/audio_manager.h"
#include "road/objects/environment_object.h"

namespace game {

/// Holds his bowl out into a lane. A bike that passes in that lane gives him a few coins.
class Beggar : public EnvironmentObject {
public:
    Beggar();

    void Activate(int lineNumber, float z, LineManager& lines) override;
    void Interact() override;

private:
    void OnTriggerEnter(Collider& other) override;

    Node& figure_;
    Node& coin_;  ///< Over his bowl, once he is paid.
    const AudioManager::AudioPart thanks_ = AudioManager::AudioPart::Named("voices/beggar/thanks", 1);
};

}  // namespace game
