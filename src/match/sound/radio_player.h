#pragma once

#include "match/sound/radio_system.h"

namespace game {

enum class RadioState {
    Music,
    Radio,  ///< A spoken segment.
};

/// The radio on the bike, for one match: the player's tracks and the station's in a cycle from a random start, or the
/// one chosen track over and over.
class RadioPlayer : public Component {
public:
    RadioPlayer();

    /// Only the first call of a match counts. Which tracks the player owns is read now.
    void StartRadio();
    void StopRadio();
    /// Moves on to the next clip, or the next part.
    void NextMusic();
    /// Starts a part. A spoken one comes only when there are any and the last is long enough ago; otherwise music.
    void StartPlay(RadioState state);

    RadioState CurrentState() const { return state_; }

    /// Whether the radio's picture should show; raised when that changes.
    Event<bool> OnSpeaking;
    /// Whether the holiday's segments come first.
    std::function<bool()> IsHoliday = [] { return false; };

private:
    void Update() override;

    const RadioPart& GetRadioRandom() const;
    std::vector<std::string> NextMusicClips();
    void PlayCurrentClip();

    AudioSource& source_;
    RadioState state_ = RadioState::Music;
    std::vector<RadioPart> myMusics_;
    std::size_t musicNumber_ = 0;
    std::vector<std::string> playListClips_;
    std::size_t playListCounter_ = 0;
    bool started_ = false;
    bool turnOn_ = false;
    bool speaking_ = false;
};

}  // namespace game
