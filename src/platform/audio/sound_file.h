#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct sf_private_tag;

namespace platform {

/// One moment of stereo sound, each side from -1 to 1.
struct SoundFrame {
    float Left;
    float Right;
};

/// A sound file that is decoded, or written, piece by piece.
class SoundFile {
public:
    /// None for a file that is missing, empty or no sound.
    static std::optional<SoundFile> Open(const std::string& path);
    /// The length in seconds of what `Open` would give, without decoding: an Ogg Vorbis file is read at its first and
    /// its last page only, which is much quicker than setting up its decoder.
    static std::optional<float> SecondsOf(const std::string& path);
    /// A new 16-bit stereo WAV file; none when it cannot be made.
    static std::optional<SoundFile> Create(const std::string& path, int rate);

    /// Frames in a second.
    int Rate() const { return rate_; }
    float Seconds() const { return static_cast<float>(static_cast<double>(frames_) / rate_); }

    void Seek(float seconds);
    /// Appends up to `count` frames and says how many there were. Mono sounds on both sides.
    std::size_t Read(std::size_t count, std::vector<SoundFrame>& frames);
    void Write(std::span<const SoundFrame> frames);
    /// What is left to read, as the bytes of a 16-bit WAV file.
    std::optional<std::string> ToWav();

private:
    SoundFile(sf_private_tag* file, int rate, int channels, std::int64_t frames);

    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    int rate_;
    int channels_;
    std::int64_t frames_;
};

}  // namespace platform
