/*
 * Turns each step's list of voices into sound through OpenAL. The outputs build on one another:
 * `Silence` finds clips and their lengths, `Speakers` keeps a `Stream` for each voice, and
 * `Recorder` renders the same mix into a file. The calls for filters, sources and buffers act on
 * the current context, so a `SoundDevice` must be open before the first of them and outlive the
 * last.
 */
#include "platform/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "platform/audio/sound_file.h"
#include "platform/audio/stream.h"

namespace platform {
namespace {

constexpr float kMasterGain = 0.8f;
constexpr float kMuffledGain = 0.6f;
constexpr float kMuffledTreble = 0.002f;
// Going from clear to fully muffled takes 12 steps.
constexpr float kMuffleInAStep = 1.0f / 12;
constexpr int kRecordingRate = 44100;

/// The clips of a folder, unheard.
class Silence : public engine::AudioOutput {
public:
    explicit Silence(std::string folder) : folder_(std::move(folder)) {}

    // A clip of the folder that cannot be read is remembered too, as none, so its files are not
    // tried again.
    std::optional<float> ClipLength(const std::string& clip) override {
        if (const auto known = lengths_.find(clip); known != lengths_.end()) return known->second;
        // The voices alone are several hundred clips, and a map asks for most of them as it loads.
        const std::optional<float> length = ReadClip(clip, SoundFile::SecondsOf);
        // The player's own files may come, go and change; the built clips do not.
        if (!clip.starts_with('/')) lengths_[clip] = length;
        return length;
    }

    std::optional<std::string> EncodeWav(const std::string& clip) override {
        std::optional<SoundFile> file = OpenClip(clip);
        return file ? file->ToWav() : std::nullopt;
    }

    void Present(const std::vector<engine::Voice>&, bool) override {}

protected:
    std::optional<SoundFile> OpenClip(const std::string& clip) const { return ReadClip(clip, SoundFile::Open); }

    /// What `read` gives for the first file of the clip that it can read.
    template <class Read>
    auto ReadClip(const std::string& clip, Read read) const -> decltype(read(clip)) {
        // A path from the root is used as it stands, ending included. Other names get the folder
        // and an ending, .wav before .ogg: "beep" in "sounds" is first sought as
        // "sounds/beep.wav".
        if (clip.starts_with('/')) return read(clip);
        if (auto found = read(folder_ + "/" + clip + ".wav")) return found;
        return read(folder_ + "/" + clip + ".ogg");
    }

private:
    std::string folder_;
    std::unordered_map<std::string, std::optional<float>> lengths_;
};

/// An OpenAL device with its context, which is the current one: there is one at a time.
class SoundDevice {
public:
    /// Takes over `device`, which may be null. `format` holds pairs of attribute and value.
    SoundDevice(ALCdevice* device, std::vector<ALCint> format) : device_(device, alcCloseDevice) {
        // The closing 0 ends the list, as OpenAL requires, so the caller's pairs must come without
        // one.
        format.insert(format.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (device) context_.reset(alcCreateContext(device, format.data()));
        if (context_) alcMakeContextCurrent(context_.get());
    }

    bool IsOpen() const { return context_ != nullptr; }
    ALCdevice* Get() const { return device_.get(); }

private:
    // A context must not be current while it is destroyed.
    static void EndContext(ALCcontext* context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device_;
    // Declared after the device and so destroyed before it: a device can only be closed once its
    // contexts are gone.
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context_{nullptr, EndContext};
};

class Speakers : public Silence {
public:
    Speakers(std::string folder, SoundDevice device) : Silence(std::move(folder)), device_(std::move(device)) {
        alListenerf(AL_GAIN, kMasterGain);
        alGenFilters(1, &wall_);
        alFilteri(wall_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
    // Runs before the members go, while the context still exists. `streams_` is declared after
    // `device_` for the same reason: its sources and buffers are deleted first.
    ~Speakers() override { alDeleteFilters(1, &wall_); }

    void Present(const std::vector<engine::Voice>& voices, bool muffled) override {
        // Comes first, so that each `Follow` below passes on this step's filter.
        Muffle(muffled);
        // A voice that left the list keeps its stream until the fade is over. An entry without a
        // stream goes at once.
        for (auto entry = streams_.begin(); entry != streams_.end();) {
            const bool listed = std::ranges::count(voices, entry->first, &engine::Voice::Id) > 0;
            const bool stays = listed || (entry->second && entry->second->FadeOut());
            entry = stays ? std::next(entry) : streams_.erase(entry);
        }
        for (const engine::Voice& voice : voices) {
            // The entry stays even when the clip cannot be opened, so it is not tried anew in each
            // step. A voice that returns during its fade finds its old stream and plays on.
            const auto [entry, isNew] = streams_.try_emplace(voice.Id);
            if (isNew) {
                if (auto file = OpenClip(voice.Clip)) entry->second.emplace(std::move(*file), voice.Position);
            }
            if (entry->second) entry->second->Follow(voice, wall_);
        }
    }

protected:
    ALCdevice* Device() const { return device_.Get(); }

private:
    // The powers make each step change the sound by the same ratio. Halfway, the gain is 0.6^0.5,
    // about 0.77, and the treble 0.002^0.5, about 0.045.
    void Muffle(bool muffled) {
        muffle_ = std::clamp(muffle_ + (muffled ? kMuffleInAStep : -kMuffleInAStep), 0.0f, 1.0f);
        alFilterf(wall_, AL_LOWPASS_GAIN, std::pow(kMuffledGain, muffle_));
        alFilterf(wall_, AL_LOWPASS_GAINHF, std::pow(kMuffledTreble, muffle_));
    }

    SoundDevice device_;
    std::map<std::uint64_t, std::optional<Stream>> streams_;  ///< By voice; none for a clip that cannot be read.
    ALuint wall_ = 0;
    float muffle_ = 0;  ///< From 0, clear, to 1.
};

class Recorder final : public Speakers {
public:
    Recorder(std::string folder, SoundDevice loopback, SoundFile file)
        : Speakers(std::move(folder), std::move(loopback)), file_(std::move(file)) {}

    void Present(const std::vector<engine::Voice>& voices, bool muffled) override {
        Speakers::Present(voices, muffled);
        // At 60 steps a second this is 44100 / 60 = 735 frames.
        std::array<SoundFrame, kRecordingRate / 60> step;
        // A loopback device renders only when asked, so the recording's length follows the number
        // of steps and not the clock.
        alcRenderSamplesSOFT(Device(), step.data(), step.size());
        file_.Write(step);
    }

private:
    SoundFile file_;
};

}  // namespace

std::unique_ptr<engine::AudioOutput> OpenSpeakers(const std::string& soundsFolder) {
    // Null asks for the default device. If none opens, `SoundDevice` has no context and the silent
    // output takes over.
    SoundDevice device(alcOpenDevice(nullptr), {});
    if (device.IsOpen()) return std::make_unique<Speakers>(soundsFolder, std::move(device));
    engine::LogError("there is no sound device, so the game is silent");
    return MakeSilence(soundsFolder);
}

std::unique_ptr<engine::AudioOutput> MakeSilence(const std::string& soundsFolder) {
    return std::make_unique<Silence>(soundsFolder);
}

std::unique_ptr<engine::AudioOutput> OpenRecorder(const std::string& soundsFolder, const std::string& file) {
    // Stereo floats are what `SoundFrame` holds, so `Recorder` can have them rendered straight
    // into its array. The rate must be that of the file.
    SoundDevice loopback(alcLoopbackOpenDeviceSOFT(nullptr),
                         {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                          ALC_FREQUENCY, kRecordingRate});
    if (!loopback.IsOpen()) throw engine::FatalError("OpenAL has no loopback device");
    // Created only after the loopback device is known to work, so that failure leaves no empty
    // file behind.
    std::optional<SoundFile> recording = SoundFile::Create(file, kRecordingRate);
    if (!recording) throw engine::FatalError("cannot write " + file);
    return std::make_unique<Recorder>(soundsFolder, std::move(loopback), std::move(*recording));
}

}  // namespace platform
