/*
 * Plays the pickup chime on the first idle source of a fixed set, at a pitch that depends on the
 * time since the last pickup.
 */
#include "road/pickups/coin_audio.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/io/input.h"

namespace game {
namespace {

constexpr float kLimitPitchTime = 0.5f;
constexpr float kPitchStep = 0.1f;
constexpr float kHighestPitch = 1.5f;

}  // namespace

CoinAudio::CoinAudio() : lastAudioPlay_(Time().Now()) {
    for (AudioSource*& source : sources_) source = &GetNode().Add<AudioSource>("effects/coin");
}

void CoinAudio::PlayCoinSound() {
    const bool inARow = Time().Now() - lastAudioPlay_ < kLimitPitchTime - engine::kTimeSlack;
    // Quick pickups after a pause sound at 1, 1.1, 1.2 and so on, and stay at 1.5 from the sixth.
    pitch_ = inARow ? std::min(pitch_ + kPitchStep, kHighestPitch) : 1;
    lastAudioPlay_ = Time().Now();

    const auto free = std::ranges::find(sources_, false, &AudioSource::IsPlaying);
    // Pitch and time have already moved on, so a silent pickup still counts in the row.
    if (free == sources_.end()) return;
    (*free)->Pitch = pitch_;
    (*free)->Play();
}

void CoinAudio::Update() {
    if (engine::Input().DebugKeyPressed(engine::Key::Space)) PlayCoinSound();
}

}  // namespace game
