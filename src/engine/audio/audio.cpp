/*
 * Models sound as state on the engine's step clock and gives the host the full list of voices each
 * step. `Play` goes through `Resume`, which numbers the voice and enters the source in the mixer's
 * list. `Stop` and `Pause` only change the source's state; the next `Advance` drops it from the
 * list, then reports and moves on those still playing.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ports.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

constexpr float kSilentDecibels = -80;

struct KnownVariants {
    std::unordered_map<std::string, std::vector<std::string>> ByLine;
};

/// Takes its node away when the clip has ended.
class OneShot : public AudioSource {
public:
    using AudioSource::AudioSource;

private:
    // A missing clip has length 0 and never starts, so its node goes at the first `Update`.
    void Update() override {
        if (!IsPlaying()) GetNode().Destroy();
    }
};

}  // namespace

float ClipLength(const std::string& clip) {
    const std::optional<float> length = Host().Audio.ClipLength(clip);
    if (!length) ReportProblem("missing sound " + clip);
    return length.value_or(0);
}

const std::vector<std::string>& VariantsOf(const std::string& line) {
    // `isNew` is true only on the first request for a line, so later ones reuse the stored list,
    // even an empty one.
    const auto [entry, isNew] = PerRun<KnownVariants>().ByLine.try_emplace(line);
    std::vector<std::string>& variants = entry->second;
    // The first gap ends the search: with `_1`, `_2` and `_4` present, the list holds two names.
    const auto next = [&] { return line + "_" + std::to_string(variants.size() + 1); };
    while (isNew && Host().Audio.ClipLength(next())) variants.push_back(next());
    return variants;
}

std::string RandomVariant(const std::string& line) {
    const auto& variants = VariantsOf(line);
    return variants.empty() ? line : Random().Pick(variants);
}

void PlaySound(const std::string& clip, float volume, Bus bus) {
    auto& source = SceneTree().Lasting().AddChild("Sound").Add<OneShot>(clip, bus);
    source.Volume = volume;
    source.Play();
}

AudioSource::AudioSource(const std::string& clip, Bus bus) : Group(bus) { SetClip(clip); }

void AudioSource::SetClip(const std::string& clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = clip;
    // An empty name means no clip; looking it up could report a missing sound.
    length_ = clip.empty() ? 0 : ClipLength(clip);
}

void AudioSource::Play(float seconds) {
    if (length_ <= 0 || !GetNode().IsShown()) return;
    position_ = std::clamp(seconds, 0.0f, length_);
    // `Resume` acts only on a paused source, so this also lets a playing one restart under a new
    // voice number.
    state_ = State::Paused;
    Resume();
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    position_ = 0;
}

void AudioSource::Pause() {
    // A stopped source stays stopped, so a later `Resume` cannot start it.
    if (IsPlaying()) state_ = State::Paused;
}

void AudioSource::Resume() {
    if (state_ != State::Paused) return;
    AudioMixer& mixer = Mixer();
    state_ = State::Playing;
    voice_ = ++mixer.lastVoice_;
    // A source paused and resumed between two steps is still listed; a second entry would advance
    // it twice per step.
    if (std::ranges::find(mixer.playing_, this, &Handle<AudioSource>::Get) == mixer.playing_.end()) {
        mixer.playing_.emplace_back(this);
    }
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

float AudioMixer::GainOf(const AudioSource& source) const {
    const float decibels = Volume(source.Group);
    if (source.Mute || decibels <= kSilentDecibels) return 0;
    // Every 20 dB is a factor of ten: -20 gives 0.1, and the cap at +20 gives 10.
    float gain = Clamp01(source.Volume) * std::pow(10.0f, std::min(decibels, 20.0f) / 20);
    if (const Camera* listener = source.Range > 0 ? Camera::Main() : nullptr) {
        const float distance = glm::distance(listener->GetNode().Position(), source.GetNode().Position());
        gain *= Clamp01(1 - distance / source.Range);
    }
    return gain;
}

void AudioMixer::Advance() {
    // Must come before the loop, where dereferencing a dead handle would throw.
    std::erase_if(playing_, [](const Handle<AudioSource>& source) { return !source || !source->IsPlaying(); });
    std::vector<Voice> voices;
    for (const Handle<AudioSource>& handle : playing_) {
        AudioSource& source = *handle;
        // The floor keeps the position moving forward at zero or negative pitch.
        const float pitch = std::max(0.01f, source.Pitch);
        // Recorded before the move, so a new voice is first presented at its starting position.
        voices.push_back({source.voice_, source.clip_, source.Position(), GainOf(source), pitch, source.Loop});

        source.position_ += kStepSeconds * pitch;
        // Keeps the overshoot: 2.01 s in a clip of 2 s becomes 0.01.
        if (source.Loop) source.position_ = std::fmod(source.position_, source.length_);
        if (!source.Loop && source.position_ >= source.length_ - kTimeSlack) source.Stop();
    }
    Host().Audio.Present(voices, Muffled);
}

AudioMixer& Mixer() { return PerRun<AudioMixer>(); }

}  // namespace engine
