/*
 * Turns each value of the enum into a spoken line with its own wait and urgency, and hands the
 * chosen ones to the scene's queue. `MyVoices` is indexed by the enum's value, so its order must
 * match the enum.
 */
#include "foundation/voices/driver_voices.h"

#include <algorithm>

#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"

namespace game {
namespace {

using enum DriverVoices::DriverDiloges;

/// A remark on the moment is stale soon; one on a fare or a fine may wait for the other side to finish.
constexpr float kRemarkWait = 1;
constexpr float kAnswerWait = 4;
constexpr std::array kUrgentLines{Accident, PoliceDetected, Minigame_ParkGood, Minigame_ParkBad};
constexpr std::array kAnswers{Jarime,         PassengerDontPay,   PassengerGreenPay,   PassengerRedPay,
                              EnterPassenger, EnterPassengerMale, EnterPassengerFemale};

}  // namespace

DriverVoices::DriverVoices(const std::string& voice) {
    for (const DriverDiloges line : AllOf<DriverDiloges>()) {
        // A fine may wait 4 s in the queue, a jump only 1 s.
        const float wait = std::ranges::count(kAnswers, line) > 0 ? kAnswerWait : kRemarkWait;
        const bool urgent = std::ranges::count(kUrgentLines, line) > 0;
        MyVoices.push_back(AudioManager::AudioPart::Named(voice + "/" + SnakeNameOf(line), wait, urgent));
    }
}

void DriverVoices::Play(DriverDiloges line) const {
    if (!MainManager::Instance().IsPoliceGame) AudioManager::Instance().Play(MyVoices[ToInt(line)]);
}

void DriverVoices::Play(std::initializer_list<DriverDiloges> lines) const {
    std::vector<const AudioManager::AudioPart*> parts;
    // The pointers lead into `MyVoices` and are needed only during the call, as the queue keeps a
    // copy of the line picked.
    for (const DriverDiloges line : lines) parts.push_back(&MyVoices[ToInt(line)]);
    AudioManager::Instance().PlayOneOf(parts);
}

void DriverVoices::MakeVoices() {
    // Takes the lines declared before `Minigame_ParkGood`, so the enum's order decides which are
    // touched. In effect the answers drop from 4 s to 1 s.
    for (AudioManager::AudioPart& part : std::span(MyVoices).first(ToInt(Minigame_ParkGood))) {
        if (!part.Instant) part.MaxWait = kRemarkWait;
    }
}

void AddVoices(Node& scene, const std::string& voice) {
    Node& voices = scene.AddChild("Voices");
    voices.Add<AudioManager>();
    voices.Add<DriverVoices>(voice);
}

}  // namespace game
