#include "platform/audio/sound_file.h"

#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace platform {

SoundFile::SoundFile(SNDFILE* file, int rate, int channels, std::int64_t frames)
    : file_(file, sf_close), rate_(rate), channels_(channels), frames_(frames) {}

std::optional<SoundFile> SoundFile::Open(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return std::nullopt;
    SoundFile sound(file, info.samplerate, info.channels, info.frames);
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) return std::nullopt;
    return sound;
}

std::optional<SoundFile> SoundFile::Create(const std::string& path, int rate) {
    SF_INFO info{.samplerate = rate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return std::nullopt;
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return SoundFile(file, rate, info.channels, 0);
}

void SoundFile::Seek(float seconds) {
    sf_seek(file_.get(), std::clamp<sf_count_t>(std::llround(double{seconds} * rate_), 0, frames_), SEEK_SET);
}

std::size_t SoundFile::Read(std::size_t count, std::vector<SoundFrame>& frames) {
    std::vector<float> samples(count * channels_);
    const sf_count_t read = std::max<sf_count_t>(sf_readf_float(file_.get(), samples.data(), count), 0);
    const int right = channels_ > 1 ? 1 : 0;
    for (sf_count_t i = 0; i < read; ++i) frames.push_back({samples[i * channels_], samples[i * channels_ + right]});
    return read;
}

void SoundFile::Write(std::span<const SoundFrame> frames) {
    sf_writef_float(file_.get(), reinterpret_cast<const float*>(frames.data()), frames.size());
}

std::optional<std::string> SoundFile::ToWav() {
    constexpr sf_count_t kFramesAtOnce = 4096;
    const int memory = memfd_create("wav", 0);
    SF_INFO info{.samplerate = rate_, .channels = channels_, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* wav = memory < 0 ? nullptr : sf_open_fd(memory, SFM_WRITE, &info, SF_FALSE);
    std::optional<std::string> bytes;
    if (wav) {
        sf_command(wav, SFC_SET_CLIPPING, nullptr, SF_TRUE);
        std::vector<float> samples(kFramesAtOnce * channels_);
        while (const sf_count_t read = sf_readf_float(file_.get(), samples.data(), kFramesAtOnce)) {
            sf_writef_float(wav, samples.data(), read);
        }
        sf_close(wav);
        bytes.emplace(lseek(memory, 0, SEEK_END), '\0');
        if (pread(memory, bytes->data(), bytes->size(), 0) != std::ssize(*bytes)) bytes.reset();
    }
    if (memory >= 0) close(memory);
    return bytes;
}

}  // namespace platform
