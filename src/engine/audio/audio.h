// Sound. A clip is named by its path in the built sounds, without the ending ("effects/coin"), or by the absolute path
// of a file. A source's position follows the engine's own clock, whatever the time scale, so "is playing" has the same
// answer with or without a sound device.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The mixer's three groups.
enum class Bus { Sfx, Music, Dialog };

/// In seconds; 0, and a problem, for a clip that does not exist.
float ClipLength(const std::string& clip);
/// The clips `line`_1, `line`_2 and so on, as far as they exist.
const std::vector<std::string>& VariantsOf(const std::string& line);
/// One of them at random; `line` itself when it has no variants.
std::string RandomVariant(const std::string& line);
/// Plays a clip once to its end, on no node, through any change of scene.
void PlaySound(const std::string& clip, float volume = 1, Bus bus = Bus::Sfx);

/// Plays one clip at a time. Hiding its node stops it.
class AudioSource : public Component {
public:
    explicit AudioSource(const std::string& clip = {}, Bus bus = Bus::Sfx);

    const std::string& Clip() const { return clip_; }
    /// Stops what is playing, unless it is that clip.
    void SetClip(const std::string& clip);

    /// From the start, or from `seconds` into the clip. Does nothing without a clip or on a hidden node.
    void Play(float seconds = 0);
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return state_ == State::Playing; }
    /// Seconds into the clip.
    float Position() const { return static_cast<float>(position_); }

    Bus Group;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Mute = false;
    bool PlayOnEnable = false;
    float Range = 0;  ///< Above 0: fades with the distance from the main camera, to silence at this distance.

private:
    friend class AudioMixer;
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::string clip_;
    float length_ = 0;
    double position_ = 0;
    State state_ = State::Stopped;
    std::uint64_t voice_ = 0;
};

class AudioMixer {
public:
    /// In decibels; -80 and below is silence.
    float Volume(Bus bus) const { return decibels_[static_cast<int>(bus)]; }
    void SetVolume(Bus bus, float decibels) { decibels_[static_cast<int>(bus)] = decibels; }

    /// The snapshot of a paused game: everything sounds as through a wall.
    bool Muffled = false;

    /// For the engine: moves every source on by a step and tells the output what sounds now.
    void Advance();

private:
    friend class AudioSource;

    float GainOf(const AudioSource& source) const;

    std::array<float, 3> decibels_{};
    std::vector<Handle<AudioSource>> playing_;
    std::uint64_t lastVoice_ = 0;
};

AudioMixer& Mixer();

}  // namespace engine
