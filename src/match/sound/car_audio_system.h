#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/data/bike_kinds.h"
#include "foundation/vocabulary.h"

namespace game {

class Json;

/// A piece of the engine's sound. Its name, in snake case, is that of its clip.
enum class CarAudioState {
    Off,
    Starting,
    Idle,
    StartEngine,
    StartMoving,
    Moving,
    Acc,
    Brake,
    Crash,
    HandBrake,
    AccMoving,
    Drift,
    DriftHandBrake,
};

/// What a rule looks at.
enum class AudioBools { EndTime, Starting, StartEngine, Gas, Brake, Crash, HandBrake, Speed };
enum class FloatType { Greater, Less, Equals };

/// The sound of the player's bike. The bike only writes the inputs; rules from content/engine_sound.json then pick the
/// piece to play, and two sources fade from one piece into the next while the pitch glides.
class CarAudioSystem : public Component, public Singleton<CarAudioSystem> {
public:
    /// A way out of a piece.
    struct Bet {
        static Bet Read(const Json& json);

        AudioBools If = AudioBools::EndTime;
        bool Value = true;
        float FloatValue = 0;
        FloatType Comparison = FloatType::Greater;
        bool WithBrake = false;                  ///< A speed counts as greater only while the brake is off.
        bool AllBetActive = false;               ///< Fires on gas and brake together, whatever `If` says.
        bool BrakeAndHandBrakeModeIdle = false;  ///< A brake rule fires, at once, when both brakes are off.
        bool HaveExitTime = false;               ///< Waits for the clip to end.
        CarAudioState NextState = CarAudioState::Off;
    };

    struct AudioPiece {
        static AudioPiece Read(const Json& json);

        CarAudioState MyPart = CarAudioState::Off;
        float Pitch = 1;
        float ChangePitchTime = 1;
        bool Loop = false;
        float FadInTime = 0;     ///< 0: it starts at full volume.
        float FadeOutTime = 0;   ///< For the piece before it. 0: that one is cut.
        bool WithForce = false;  ///< Heard only when asked for with force, never through a rule.
        std::vector<Bet> Bets;
    };

    /// Plays the clips of this engine and the player's chosen horn.
    explicit CarAudioSystem(CarAudioType engine);
    CarAudioSystem(CarAudioType engine, const std::string& horn, std::vector<AudioPiece> pieces);

    bool Starting = false;
    bool StartEngine = false;
    bool Gas = false;
    bool Brake = false;
    bool HandBrake = false;
    bool Crash = false;  ///< Clears itself.
    float Speed = 0;

    const AudioPiece& CurrentPiece() const { return *currentPiece_; }
    void PlayPiece(CarAudioState state, bool withForce);
    /// The engine is heard to die.
    void TurnOffMachine() { PlayPiece(CarAudioState::Off, true); }
    void Mute() { SetMuted(true); }
    void UnMute() { SetMuted(false); }

    void PlayHornSound();
    /// However short the press, the horn sounds for half a second.
    void StopHornSound();
    void PlayJumpSound() { PlayUnlessPlaying(jump_); }
    void PlayBumpSound() { PlayUnlessPlaying(bump_); }
    void PlayDoorSound() { PlayUnlessPlaying(door_); }
    void PlayConeSound() { PlayUnlessPlaying(cone_); }
    void PlayChangeLineSound();
    void StartDamgeAudio();
    void StopDamgeAudio();

private:
    /// A value on its way, evenly, to a target.
    struct Glide {
        float From = 0;
        float To = 0;
        float Duration = 0;
        float Elapsed = 0;

        float Advance(float seconds);
    };

    void Update() override;

    bool Fires(const Bet& rule) const;
    void SetMuted(bool muted);
    AudioSource& AddSource(const std::string& clip = {});
    static void PlayUnlessPlaying(AudioSource& source);

    const std::string clipFolder_;
    const std::vector<AudioPiece> pieces_;
    const AudioPiece* currentPiece_;
    AudioSource* active_;
    AudioSource* fading_;
    Glide pitch_{1, 1};
    Glide fadeIn_;
    Glide fadeOut_;

    AudioSource& horn_;
    AudioSource& jump_;
    AudioSource& bump_;
    AudioSource& door_;
    AudioSource& cone_;
    AudioSource& damaged_;
    std::array<AudioSource*, 2> changeLine_;
    double lastClickHorn_ = 0;
};

}  // namespace game
