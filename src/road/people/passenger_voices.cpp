/*
 * Builds one audio part per dialogue for a speaker's folder, and plays from those asked for.
 */
#include "road/people/passenger_voices.h"

#include "foundation/data/enum_names.h"

namespace game {

PassengerVoices::PassengerVoices(const std::string& speaker) {
    for (const PassengerDialogs line : AllOf<PassengerDialogs>()) {
        lines_.push_back(AudioManager::AudioPart::Named("voices/" + speaker + "/" + SnakeNameOf(line), 1));
    }
}

void PassengerVoices::Play(std::initializer_list<PassengerDialogs> lines) const {
    std::vector<const AudioManager::AudioPart*> parts;
    // The constructor fills `lines_` in enum order, so a dialogue's number is its index.
    for (const PassengerDialogs line : lines) parts.push_back(&lines_[ToInt(line)]);
    AudioManager::Instance().PlayOneOf(parts);
}

}  // namespace game
