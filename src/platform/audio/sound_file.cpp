/*
 * Reads and writes sound through libsndfile, as float samples in whole frames. A `SoundFile` owns
 * its handle and closes it when it ends, which also completes a file being written. `Seek`, `Read`
 * and `ToWav` share one reading position, so each goes on where the last one stopped. Lengths of
 * Ogg Vorbis files are taken from the raw bytes, with the decoder as the fallback.
 */
#include "platform/audio/sound_file.h"

#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

constexpr std::size_t kPageHead = 27;        ///< Of an Ogg page, before its table of segments.
constexpr std::size_t kLargestPage = 65307;  ///< The head, 255 segments of 255 bytes, and the table.

// Goes from the last byte to the first, so 44 AC 00 00 becomes 0xAC44, which is 44100. More than 8
// bytes would not fit.
std::uint64_t LittleEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

/// The frames and their rate, from the first page's identification header and the last page's granule position,
/// which counts the frames up to its end. Null for anything but a whole, plain Ogg Vorbis file.
std::optional<std::pair<std::int64_t, int>> OggVorbisFrames(const std::string& path) {
    // Opened at its end, the file tells its size at once. A missing file gives -1, which becomes
    // 0, and the reads below then fail.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0));
    // No page is larger than this tail, so the last page must begin inside it.
    const std::size_t tailStart = size > kLargestPage ? size - kLargestPage : 0;
    // Enough for the longest segment table, 255 bytes, and the 16 bytes of the packet that are
    // used.
    std::string head(std::min<std::size_t>(size, kPageHead + 255 + 16), '\0');
    std::string tail(size - tailStart, '\0');
    if (!file.seekg(0).read(head.data(), std::ssize(head)) ||
        !file.seekg(tailStart).read(tail.data(), std::ssize(tail)))
        return std::nullopt;

    const auto* first = reinterpret_cast<const unsigned char*>(head.data());
    if (head.size() < kPageHead || head.compare(0, 4, "OggS") != 0) return std::nullopt;
    // Byte 26 counts the segments, one table byte each. With a single segment the packet starts at
    // 27 + 1 = 28.
    const std::size_t packet = kPageHead + first[26];
    // The packet: its type 1, "vorbis", a version of 4 bytes, the channels, then the rate.
    if (head.size() < packet + 16 || head.compare(packet, 7, "\x01vorbis") != 0) return std::nullopt;
    const auto rate = static_cast<int>(LittleEndian(first + packet + 12, 4));

    // The last page is the one that ends exactly at the end of the file.
    for (std::size_t at = tail.size(); at > 0;) {
        // Searches backwards, because "OggS" may also turn up by chance inside sound data. Only a
        // match whose computed length reaches the end of the file exactly is accepted.
        at = tail.rfind("OggS", at - 1);
        if (at == std::string::npos) break;
        const auto* page = reinterpret_cast<const unsigned char*>(tail.data() + at);
        // The head and its table must lie within the tail before the table is read.
        if (tail.size() - at < kPageHead || tail.size() - at < kPageHead + page[26]) continue;
        const std::size_t segments = page[26];
        std::size_t length = kPageHead + segments;
        // Each table byte is the size of a segment: 255 and 10 make a page of 27 + 2 + 265 = 294
        // bytes.
        for (std::size_t segment = 0; segment < segments; ++segment) length += page[kPageHead + segment];
        // A granule position of -1 means that no packet ends on the page; the test for more than 0
        // turns it down.
        const auto granule = static_cast<std::int64_t>(LittleEndian(page + 6, 8));
        if (length == tail.size() - at)
            return granule > 0 && rate > 0 ? std::optional(std::pair{granule, rate}) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

SoundFile::SoundFile(SNDFILE* file, int rate, int channels, std::int64_t frames)
    : file_(file, sf_close), rate_(rate), channels_(channels), frames_(frames) {}

std::optional<SoundFile> SoundFile::Open(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return std::nullopt;
    // Wrapped before the length is checked, so that refusing the file also closes it.
    SoundFile sound(file, info.samplerate, info.channels, info.frames);
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) return std::nullopt;
    return sound;
}

std::optional<float> SoundFile::SecondsOf(const std::string& path) {
    if (path.ends_with(".ogg")) {
        // An .ogg that is not plain Vorbis gives nothing here and goes on to `Open`.
        if (const auto frames = OggVorbisFrames(path))
            return static_cast<float>(double(frames->first) / frames->second);
    }
    const std::optional<SoundFile> file = Open(path);
    return file ? std::optional(file->Seconds()) : std::nullopt;
}

std::optional<SoundFile> SoundFile::Create(const std::string& path, int rate) {
    // Two channels, because `Write` hands over `SoundFrame` memory as pairs of floats.
    SF_INFO info{.samplerate = rate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return std::nullopt;
    // Without clipping, a sample beyond 1 could wrap round to the opposite sign in 16 bits.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return SoundFile(file, rate, info.channels, 0);
}

void SoundFile::Seek(float seconds) {
    // A time before the start or past the end lands on the nearest end; after the latter, `Read`
    // finds nothing.
    sf_seek(file_.get(), std::clamp<sf_count_t>(std::llround(double{seconds} * rate_), 0, frames_), SEEK_SET);
}

std::size_t SoundFile::Read(std::size_t count, std::vector<SoundFrame>& frames) {
    std::vector<float> samples(count * channels_);
    // A frame holds one sample per channel. An error counts as nothing read.
    const sf_count_t read = std::max<sf_count_t>(sf_readf_float(file_.get(), samples.data(), count), 0);
    // Of more than two channels only the first two are heard.
    const int right = channels_ > 1 ? 1 : 0;
    for (sf_count_t i = 0; i < read; ++i) frames.push_back({samples[i * channels_], samples[i * channels_ + right]});
    return read;
}

void SoundFile::Write(std::span<const SoundFrame> frames) {
    sf_writef_float(file_.get(), reinterpret_cast<const float*>(frames.data()), frames.size());
}

std::optional<std::string> SoundFile::ToWav() {
    constexpr sf_count_t kFramesAtOnce = 4096;
    // A file in memory lets libsndfile go back and complete the WAV header, as it would on disk.
    const int memory = memfd_create("wav", 0);
    SF_INFO info{.samplerate = rate_, .channels = channels_, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    // SF_FALSE leaves the descriptor open after `sf_close`, since the bytes are fetched from it
    // afterwards.
    SNDFILE* wav = memory < 0 ? nullptr : sf_open_fd(memory, SFM_WRITE, &info, SF_FALSE);
    std::optional<std::string> bytes;
    if (wav) {
        sf_command(wav, SFC_SET_CLIPPING, nullptr, SF_TRUE);
        std::vector<float> samples(kFramesAtOnce * channels_);
        while (const sf_count_t read = sf_readf_float(file_.get(), samples.data(), kFramesAtOnce)) {
            sf_writef_float(wav, samples.data(), read);
        }
        // Must come before the size is taken: closing writes out what is pending and the final
        // header.
        sf_close(wav);
        bytes.emplace(lseek(memory, 0, SEEK_END), '\0');
        if (pread(memory, bytes->data(), bytes->size(), 0) != std::ssize(*bytes)) bytes.reset();
    }
    if (memory >= 0) close(memory);
    return bytes;
}

}  // namespace platform
