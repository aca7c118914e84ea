#pragma once

#include <vector>

#include "engine/ports.h"
#include "platform/audio/sound_file.h"

namespace platform {

/// One voice on a source of the current OpenAL context. It decodes a little in each step and stays about a second
/// ahead of what is heard, so a long tune costs no more time or memory than a beep.
class Stream {
public:
    /// It sounds from the first `Follow` on, `position` seconds into the file.
    Stream(SoundFile file, float position);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// Each step while the voice is listed. `filter` is the OpenAL filter that it sounds through.
    void Follow(const engine::Voice& voice, unsigned filter);
    /// Each step after that: cutting a wave off would click. False once it is silent and may go.
    bool FadeOut();

private:
    void Refill();
    /// False at the file's end.
    bool QueuePiece();

    SoundFile file_;
    unsigned source_ = 0;            ///< 0 when OpenAL had none left; the voice then stays unheard.
    std::vector<unsigned> buffers_;  ///< All that were made.
    std::vector<unsigned> spare_;    ///< Those that are not queued.
    bool fadeIn_;
    bool loop_ = false;
    float gain_ = 0;
    int fadedSteps_ = 0;
};

}  // namespace platform
