/*
 * Plays spoken lines one after another. `Play` queues a line and tries to start it at once, and
 * `Update` tries again each frame, so the next line starts when the player falls silent.
 */
#include "foundation/voices/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace game {

AudioManager::AudioPart AudioManager::AudioPart::Named(const std::string& name, float maxWait, bool instant) {
    AudioPart part{.Clip = engine::VariantsOf(name), .MaxWait = maxWait, .Instant = instant};
    if (part.Clip.empty()) engine::ReportProblem("missing spoken line " + name);
    return part;
}

AudioManager::AudioManager() : Player(GetNode().Add<AudioSource>("", engine::Bus::Dialog)) {}

void AudioManager::Play(const AudioPart& part, bool instant) {
    if (instant) {
        Player.Stop();
        playList_.clear();
    }
    playList_.push_back({part, Time().Now()});
    PlayNext();
}

void AudioManager::PlayOneOf(std::span<const AudioPart* const> parts) {
    std::vector<const AudioPart*> lots;
    // A line with three clips goes in three times, so it is picked three times as often as a line
    // with one.
    for (const AudioPart* part : parts) lots.insert(lots.end(), part->Clip.size(), part);
    if (!lots.empty()) Play(*Random().Pick(lots));
}

void AudioManager::Update() { PlayNext(); }

void AudioManager::PlayNext() {
    while (!Player.IsPlaying() && !playList_.empty()) {
        const auto [part, addTime] = std::move(playList_.front());
        playList_.pop_front();
        // A line queued at 10 s with a wait of 1 is dropped if its turn comes at 11.5 s.
        const bool expired = part.MaxWait != AudioPart::kNeverExpires && Time().Now() > addTime + part.MaxWait;
        if (expired || part.Clip.empty()) continue;

        // Any variant but the last one heard.
        const int count = static_cast<int>(part.Clip.size());
        *part.LastClip = (*part.LastClip + Random().Int(1, count)) % count;
        Player.SetClip(part.Clip[*part.LastClip]);
        Player.Play();
    }
}

}  // namespace game
