/*
 * Plays the engine as a state machine read from data. Each update tests the current piece's rules
 * against the public flags and `Speed`, and a rule that fires starts its next piece. Two sources
 * swap roles at every change, one fading in while the other fades out, and the pitch glides
 * between them. Horn, jump, damage and the other effects have sources of their own and do not
 * touch that machine.
 */
#include "match/sound/car_audio_system.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "foundation/content/content.h"
#include "foundation/data/data_base.h"
#include "foundation/data/necessary_info.h"

namespace game {
namespace {

// The level to which each engine piece fades in.
constexpr float kFullVolume = 0.5f;
// In seconds, counted from the press.
constexpr float kShortestHorn = 0.5f;

struct EngineSound {
    std::vector<CarAudioSystem::AudioPiece> Pieces;
    static EngineSound Read(const Json& json) { return {json["MyPieces"].NonEmpty()}; }
};

const std::string& ChosenHorn() {
    const DataBase& data = DataBase::Instance();
    return data.Horns[data.CurrentHornSelected()].AudioClip;
}

}  // namespace

// A rule that names no condition waits for the end of the clip, and a comparison that names no
// type is `Greater`.
CarAudioSystem::Bet CarAudioSystem::Bet::Read(const Json& json) {
    return {.If = json["If"].Or(AudioBools::EndTime),
            .Value = json["Value"].Or(true),
            .FloatValue = json["FloatValue"].Or(0.0f),
            .Comparison = json["FloatType"].Or(FloatType::Greater),
            .WithBrake = json["WithBrake"].Or(false),
            .AllBetActive = json["AllBetActive"].Or(false),
            .BrakeAndHandBrakeModeIdle = json["BrakeAndHandBrakeModeIdle"].Or(false),
            .HaveExitTime = json["HaveExitTime"].Or(false),
            .NextState = json["NextState"]};
}

CarAudioSystem::AudioPiece CarAudioSystem::AudioPiece::Read(const Json& json) {
    return {.MyPart = json["MyPart"],
            .Pitch = json["Pitch"].Or(1.0f),
            .ChangePitchTime = json["ChangePitchTime"].Or(1.0f),
            .Loop = json["Loop"].Or(false),
            .FadInTime = json["FadInTime"].Or(0.0f),
            .FadeOutTime = json["FadeOutTime"].Or(0.0f),
            .WithForce = json["WithForce"].Or(false),
            .Bets = json["Bets"]};
}

// A glide from 0 to 0.5 over 2 seconds stands at 0.25 after 1 second. Without a duration it is at
// `To` at once, which also avoids a division by zero.
float CarAudioSystem::Glide::Advance(float seconds) {
    Elapsed += seconds;
    return engine::Lerp(From, To, Duration > 0 ? Elapsed / Duration : 1);
}

CarAudioSystem::CarAudioSystem(CarAudioType engine)
    : CarAudioSystem(engine, ChosenHorn(), Content<EngineSound, "engine_sound.json">().Pieces) {}

// `currentPiece_` points into `pieces_`, so the list must not be changed later, and `at(0)` throws
// if it is empty. The first piece is made current but not played; its rules are walked from the
// first update on.
CarAudioSystem::CarAudioSystem(CarAudioType engine, const std::string& horn, std::vector<AudioPiece> pieces)
    : clipFolder_(NecessaryInfo::GetCarAudioSource(engine)),
      pieces_(std::move(pieces)),
      currentPiece_(&pieces_.at(0)),
      active_(&AddSource()),
      fading_(&AddSource()),
      horn_(AddSource(horn)),
      jump_(AddSource("effects/jump")),
      bump_(AddSource("effects/bump")),
      door_(AddSource("effects/door")),
      cone_(AddSource("effects/cone")),
      damaged_(AddSource("effects/damaged")),
      changeLine_{&AddSource("effects/change_line_1"), &AddSource("effects/change_line_2")} {
    horn_.Loop = damaged_.Loop = true;
}

AudioSource& CarAudioSystem::AddSource(const std::string& clip) { return GetNode().Add<AudioSource>(clip); }

void CarAudioSystem::PlayPiece(CarAudioState state, bool withForce) {
    // Searched from the back, so the last of several pieces for one state wins. A state without a
    // piece leaves the sound as it is.
    const auto piece = std::find_if(pieces_.rbegin(), pieces_.rend(), [state](auto& p) { return p.MyPart == state; });
    if (piece == pieces_.rend()) return;
    currentPiece_ = &*piece;
    // The source heard so far becomes the fading one. The other is reused at once, which cuts off
    // whatever it was still fading out.
    std::swap(active_, fading_);

    // Both glides start from what is heard now, so that quick changes do not make the sound jump.
    fadeOut_ = {fading_->Volume, 0, piece->FadeOutTime};
    fadeIn_ = {0, kFullVolume, piece->FadInTime};
    pitch_ = {fading_->Pitch, piece->Pitch, piece->ChangePitchTime};

    active_->Stop();
    // The clip's file name is the state's name in snake case, inside the folder of the chosen
    // engine.
    active_->SetClip(clipFolder_ + "/" + SnakeNameOf(state));
    active_->Loop = piece->Loop;
    // Advancing by 0 sets the starting values before the clip plays: silent with a fade-in time,
    // full volume without one.
    active_->Volume = fadeIn_.Advance(0);
    active_->Pitch = pitch_.Advance(0);
    // `Update` passes false, so a piece marked `WithForce` becomes current there without being
    // played.
    if (withForce == piece->WithForce) active_->Play();
}

void CarAudioSystem::Update() {
    // The flag is used up here and overrides the current piece's rules, which is why `Fires` never
    // fires on `Crash`.
    if (std::exchange(Crash, false)) PlayPiece(CarAudioState::Crash, false);
    // After a change of piece the walk goes on in the new piece's rules, from the next position.
    for (std::size_t i = 0; i < currentPiece_->Bets.size(); ++i) {
        // A rule that fires at index 1 hands over to index 2 of the new piece. The loop reads the
        // size afresh each time, so a shorter list just ends the walk.
        if (const Bet& rule = currentPiece_->Bets[i]; Fires(rule)) PlayPiece(rule.NextState, false);
    }

    const float delta = Time().Delta();
    active_->Pitch = pitch_.Advance(delta);
    active_->Volume = fadeIn_.Advance(delta);
    fading_->Volume = fadeOut_.Advance(delta);
    // A source that has faded out is stopped, or a looping clip would run on unheard.
    if (fading_->Volume == 0) fading_->Stop();
}

bool CarAudioSystem::Fires(const Bet& rule) const {
    const bool ended = !active_->IsPlaying();
    // With `HaveExitTime` a rule has to wait until the clip has ended.
    const bool mayLeave = ended || !rule.HaveExitTime;
    // This form needs gas and brake together and ignores `If`.
    if (rule.AllBetActive) return Gas && Brake && mayLeave;
    switch (rule.If) {
        case AudioBools::EndTime: return ended;
        case AudioBools::Starting: return Starting == rule.Value && mayLeave;
        case AudioBools::StartEngine: return StartEngine == rule.Value && mayLeave;
        case AudioBools::Gas: return Gas == rule.Value && mayLeave;
        case AudioBools::HandBrake: return HandBrake == rule.Value && mayLeave;
        case AudioBools::Brake:
            // The idle form wants both brakes off and ignores `Value`.
            return rule.BrakeAndHandBrakeModeIdle ? !Brake && !HandBrake : Brake == rule.Value && mayLeave;
        case AudioBools::Crash: return false;
        case AudioBools::Speed: break;
    }
    switch (rule.Comparison) {
        // With `WithBrake`, a pressed brake blocks the rule: at a `FloatValue` of 10, a speed of
        // 12 fires only while the brake is off.
        case FloatType::Greater: return Speed > rule.FloatValue && !(rule.WithBrake && Brake) && mayLeave;
        case FloatType::Less: return Speed < rule.FloatValue && mayLeave;
        default: return Speed == rule.FloatValue && mayLeave;
    }
}

void CarAudioSystem::SetMuted(bool muted) {
    // A pause holds the call that would end a short hoot, so the horn must fall silent with the engine.
    active_->Mute = fading_->Mute = horn_.Mute = damaged_.Mute = muted;
}

void CarAudioSystem::PlayHornSound() {
    // A stop still pending from the last short hoot would otherwise cut this one off.
    CancelCalls("StopHornSound");
    horn_.Play();
    lastClickHorn_ = Time().Now();
}

void CarAudioSystem::StopHornSound() {
    // A horn let go 0.2 seconds after the press sounds for another 0.3; after half a second or
    // more it stops at once.
    const auto left = static_cast<float>(lastClickHorn_ + kShortestHorn - Time().Now());
    if (left <= 0) {
        horn_.Stop();
        return;
    }
    After(
        left, [this] { horn_.Stop(); }, "StopHornSound");
}

// The second source steps in while the first is busy, so two quick changes of lane can overlap.
void CarAudioSystem::PlayChangeLineSound() { changeLine_[changeLine_[0]->IsPlaying() ? 1 : 0]->Play(); }

// The sound loops, so repeated calls must not start it over.
void CarAudioSystem::StartDamgeAudio() { PlayUnlessPlaying(damaged_); }

void CarAudioSystem::StopDamgeAudio() { damaged_.Stop(); }

void CarAudioSystem::PlayUnlessPlaying(AudioSource& source) {
    if (!source.IsPlaying()) source.Play();
}

}  // namespace game
