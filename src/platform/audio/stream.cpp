/*
 * Plays one sound file through a ring of ten small buffers. `Follow` applies the voice's settings,
 * takes back the buffers that were heard and queues freshly decoded ones; `FadeOut` only lowers
 * the gain and lives on what is queued. The OpenAL context must be current throughout, the
 * destructor included.
 */
#include "platform/audio/stream.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// A piece is 1/8 second, so ten hold 1.25 seconds. With two pieces a step at most, a new voice
// fills its queue over five steps instead of decoding it all at once.
constexpr int kPiecesInASecond = 8;
constexpr int kPiecesAhead = 10;
constexpr int kPiecesInAStep = 2;
constexpr std::size_t kFadeInFrames = 256;
constexpr int kFadeOutSteps = 4;
/// Steps come in bursts on a slow machine; the device must have heard the fade before the source goes.
constexpr int kLingerSteps = 12;

float Limited(float value, float least, float most) {
    // `std::clamp` would let NaN through.
    return std::isnan(value) ? least : std::clamp(value, least, most);
}

void FadeIn(std::vector<SoundFrame>& frames) {
    for (std::size_t i = 0; i < std::min(kFadeInFrames, frames.size()); ++i) {
        const float share = static_cast<float>(i) / kFadeInFrames;
        frames[i] = {frames[i].Left * share, frames[i].Right * share};
    }
}

}  // namespace

// Only a start in the middle of a file needs the fade, as the wave may be far from zero there.
Stream::Stream(SoundFile file, float position) : file_(std::move(file)), fadeIn_(position > 0) {
    if (position > 0) file_.Seek(position);
    alGenSources(1, &source_);
    if (!source_) return;
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    buffers_.resize(kPiecesAhead);
    alGenBuffers(kPiecesAhead, buffers_.data());
    spare_ = buffers_;
}

Stream::~Stream() {
    if (!source_) return;
    // The source goes first: OpenAL refuses to delete buffers that are still queued.
    alDeleteSources(1, &source_);
    alDeleteBuffers(kPiecesAhead, buffers_.data());
}

void Stream::Follow(const engine::Voice& voice, unsigned filter) {
    if (!source_) return;
    loop_ = voice.Loop;
    gain_ = Limited(voice.Gain, 0, 1);
    // Ends a fade that had begun, should the voice be listed again.
    fadedSteps_ = 0;
    alSourcef(source_, AL_GAIN, gain_);
    alSourcef(source_, AL_PITCH, Limited(voice.Pitch, 0.01f, 8));
    // A source takes over the filter's values when it is attached, so it is attached anew in each
    // step to hear changes.
    alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(filter));
    Refill();
}

bool Stream::FadeOut() {
    if (!source_) return false;
    ++fadedSteps_;
    // The gain falls to 3/4, 1/2, 1/4 and then 0, and stays there until the 12th step returns
    // false.
    alSourcef(source_, AL_GAIN, gain_ * static_cast<float>(std::max(kFadeOutSteps - fadedSteps_, 0)) / kFadeOutSteps);
    return fadedSteps_ < kLingerSteps;
}

void Stream::Refill() {
    // The state is read first: a source that runs dry after this is started by the next step, with nothing repeated.
    ALint state = 0, played = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    while (played-- > 0) alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());

    int queued = 0;
    while (queued < kPiecesInAStep && !spare_.empty() && QueuePiece()) ++queued;
    // Nothing queued means no start, so a sound that has ended is not played again.
    if (queued > 0 && state != AL_PLAYING) alSourcePlay(source_);
}

bool Stream::QueuePiece() {
    const std::size_t wanted = file_.Rate() / kPiecesInASecond;
    std::vector<SoundFrame> frames;
    frames.reserve(wanted);
    file_.Read(wanted, frames);
    // Fills the piece across the loop's seam, several times round for a very short clip. A file
    // that yields nothing even from its start breaks off the loop.
    while (loop_ && frames.size() < wanted) {
        file_.Seek(0);
        if (file_.Read(wanted - frames.size(), frames) == 0) break;
    }
    if (frames.empty()) return false;
    if (std::exchange(fadeIn_, false)) FadeIn(frames);

    const auto bytes = static_cast<ALsizei>(frames.size() * sizeof(SoundFrame));
    // OpenAL copies the samples, so `frames` may go when the method returns.
    alBufferData(spare_.back(), AL_FORMAT_STEREO_FLOAT32, frames.data(), bytes, file_.Rate());
    alSourceQueueBuffers(source_, 1, &spare_.back());
    spare_.pop_back();
    return true;
}

}  // namespace platform
