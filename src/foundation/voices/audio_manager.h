#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

/// The one queue of spoken lines, so that nobody talks over anybody. A line waits until the one before it has ended,
/// an urgent line cuts the queue, and a line that waited too long is dropped. Each scene with voices has its own.
class AudioManager : public Component, public Singleton<AudioManager> {
public:
    /// One line, with its variants. Copies share their memory of the variant heard last.
    struct AudioPart {
        static constexpr float kNeverExpires = -1;

        /// The line whose clips are `name`_1, `name`_2 and so on. One without any is a problem.
        static AudioPart Named(const std::string& name, float maxWait = kNeverExpires, bool instant = false);

        std::vector<std::string> Clip;
        float MaxWait = kNeverExpires;  ///< Game seconds that it may wait in the queue.
        bool Instant = false;           ///< Clears the queue.
        std::shared_ptr<int> LastClip = std::make_shared<int>(0);
    };

    AudioManager();

    void Play(const AudioPart& part, bool instant);
    void Play(const AudioPart& part) { Play(part, part.Instant); }
    /// Queues one of `parts`, each as likely as it has clips; nothing when none has any.
    void PlayOneOf(std::span<const AudioPart* const> parts);

    AudioSource& Player;

private:
    struct Waiting {
        AudioPart Part;
        double AddTime;
    };

    void Update() override;
    void PlayNext();

    std::deque<Waiting> playList_;  ///< Without the line that is playing.
};

}  // namespace game
