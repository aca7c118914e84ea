/*
 * Runs the police ride around one suspect at a time: it waits ahead on an outer lane, is scanned
 * when the player stops near it and, if stolen, flees until it is shot to a wreck or gets away.
 * The suspect's own state says which stage this is. Update handles the gun, then the distance,
 * then the scan, and LateUpdate draws the health bar and the hint from the outcome. The same
 * suspect object is used throughout, and MakeStolledCar sets it ahead again with the scan and the
 * lock cleared.
 */
#include "minigames/police/police_mode_system.h"

#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "foundation/content/content.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "match/bike/car_controler.h"
#include "minigames/police/police_widgets.h"
#include "minigames/police/stolled_car.h"

namespace game {
namespace {

using SuspectState = StolledCar::StolledCarState;

constexpr float kStandstill = 0.05f;
constexpr float kLockDistance = 6;
constexpr float kPassedDistance = 30;
constexpr float kLostDistance = 100;
constexpr float kHealthBarDistance = 10;
constexpr float kHealthBarHeight = 2.2f;
constexpr float kInnocentShare = 0.3f;
constexpr int kOuterLanes[] = {0, 3};
constexpr float kStartLineDelay = 2;

constexpr Color kBadHealth{1, 0, 0, 1}, kHalfHealth{1, 235 / 255.f, 4 / 255.f, 1}, kGoodHealth{0, 1, 0, 1};

Color HealthColor(float health) {
    return health < 0.5f ? engine::Lerp(kBadHealth, kHalfHealth, health * 2)
                         : engine::Lerp(kHalfHealth, kGoodHealth, (health - 0.5f) * 2);
}

}  // namespace

const PatrolTuning& PatrolTuning::Instance() { return Content<PatrolTuning, "police.json">(); }

PatrolTuning PatrolTuning::Read(const Json& json) {
    const Json patrol = json["Patrol"];
    // UpdateAnalyse divides by MaxAnalyseTime, so its lower bound has to stay above 0.
    PatrolTuning tuning{.MinDistanceZ = patrol["MinDistanceZ"].AtLeast(20.0f),
                        .MaxDistanceZ = patrol["MaxDistanceZ"].AtLeast(20.0f),
                        .EachCarCoin = patrol["EachCarCoin"].AtLeast(0.0f),
                        .EachCarScore = patrol["EachCarScore"].AtLeast(0.0f),
                        .MinDistanceToAnalyse = patrol["MinDistanceToAnalyse"].AtLeast(2.0f),
                        .MaxAnalyseTime = patrol["MaxAnalyseTime"].AtLeast(0.1f)};
    // MakeStolledCar draws a distance between these two, so they have to be in order.
    patrol["MaxDistanceZ"].Require(tuning.MaxDistanceZ >= tuning.MinDistanceZ, "must not be below MinDistanceZ");
    return tuning;
}

// The catalogue must already exist, as the chosen gun is taken from it. That happens once, so a
// choice stored later does not change the gun of this ride.
PoliceModeSystem::PoliceModeSystem(CoreManager& match, const Parts& parts)
    : match_(match), parts_(parts), tuning_(PatrolTuning::Instance()), gun_(PoliceDataBase::Instance().ChosenGun()) {
    match.PoliceSystemClass = this;
    match.OnPoliceHornClick.Subscribe(*this, &PoliceModeSystem::OnHornClick);
    match.OnCarCrashed.Subscribe(*this, [this] {
        parts_.PoliceUI.SetActive(false);
        parts_.SirenSfx.Stop();  // The lamps may go on flashing over the wreck, but not the wail over the results.
    });
    parts.HornText.SetText(Text("police.play.siren"));
    parts.GunShot.SetClip(gun_.Sound);
    parts.HealthBarObj.SetActive(false);
    parts.AnalyseBaseObj.SetActive(false);
    parts.ScoreText.SetText(MathHelper::GetStringWithComma(0));
    if (parts.SirenEffect) parts.SirenEffect->SetActive(false);
}

void PoliceModeSystem::Start() {
    MakeStolledCar();
    After(kStartLineDelay, [this] { PlayDialoges(startClips_); });
}

void PoliceModeSystem::MakeStolledCar() {
    // With limits of 40 and 80 and the player at 100, the suspect would be placed between 140 and
    // 180.
    const float z = match_.MyCarController.Z() + Random().Range(tuning_.MinDistanceZ, tuning_.MaxDistanceZ);
    const int lane = kOuterLanes[Random().Value() < 0.5f ? 0 : 1];
    // A draw below 0.3 makes the suspect innocent, so about three in ten are. The player learns
    // which only from the scan.
    const auto type = Random().Value() < kInnocentShare ? StolledCarType::NotStolled : StolledCarType::Stolled;
    MakeStolledCar(type, lane, z);
}

void PoliceModeSystem::MakeStolledCar(StolledCarType type, int lane, float z) {
    // Without this the new suspect could not be scanned, because ActiveAnalyseSystem refuses once
    // a scan has been completed.
    isAnalyesed_ = false;
    DeactiveAnalyseSystem();
    // A lock on the last suspect must not carry over to this one.
    parts_.TargetSystem.Deactive();
    parts_.MyStolledCar.Active(lane, z, type);
}

void PoliceModeSystem::Update() {
    if (match_.CurrentGameState() == GameState::GameOver) return;
    if (match_.MyCarController.CurrentCarState() == CarState::Crash) return;
    // The gun comes before Follow, so a suspect wrecked by this frame's shot is already out of the
    // chase when the distances are judged.
    UpdateGun();
    const float along = parts_.MyStolledCar.GetNode().Position().z - match_.MyCarController.Z();
    Follow(along);
    UpdateAnalyse();
}

void PoliceModeSystem::LateUpdate() {
    if (match_.CurrentGameState() == GameState::GameOver) return;
    // Measured again and not kept from Update, which may have set a new suspect down elsewhere in
    // the meantime.
    UpdateHealthBar(parts_.MyStolledCar.GetNode().Position().z - match_.MyCarController.Z());
    ShowHint();
}

// A held button fires again after each reload, whether or not Shoot finds a target. The frame that
// completes the reload does not fire: with frames of 0.2 s and a ReloadTime of 0.5 s, the gun is
// ready after 0.6 s and fires on the next frame, at 0.8 s.
void PoliceModeSystem::UpdateGun() {
    if (!gunIsReloaded_) {
        currentReload_ += Time().Delta();
        gunIsReloaded_ = currentReload_ >= gun_.ReloadTime;
        parts_.GunReloadImage.SetFill(currentReload_ / gun_.ReloadTime);
    } else if (isShooting_) {
        // Stopped first, so that a shot still sounding starts again from its beginning.
        parts_.GunShot.Stop();
        parts_.GunShot.Play();
        parts_.Muzzle.Flash();
        parts_.GunReloadImage.SetFill(0);
        Shoot();
        currentReload_ = 0;
        gunIsReloaded_ = false;
    }
}

void PoliceModeSystem::Follow(float along) {
    StolledCar& suspect = parts_.MyStolledCar;
    const float distance = std::abs(along);
    switch (suspect.CurrentState) {
        case SuspectState::Off: {
            const Vec3 gap = suspect.GetNode().Position() - match_.MyCarController.CarTransform().Position();
            const bool close = glm::length(gap) <= tuning_.MinDistanceToAnalyse;
            // Runs each frame, and a scan already going is left to go on. Moving off or away
            // cancels it, and the next one starts from zero.
            close&& match_.MyCarController.Speed() < kStandstill ? ActiveAnalyseSystem() : DeactiveAnalyseSystem();
            break;
        }
        case SuspectState::Escape:
            // Below 6 the suspect is locked and above 6 it is released; at exactly 6 it keeps the
            // state it has.
            if (distance < kLockDistance) {
                parts_.TargetSystem.Active(suspect.ShownCar().WheelLeft);
                suspect.GoLock();
            }
            break;
        case SuspectState::Locked:
            if (distance > kLockDistance) {
                parts_.TargetSystem.Deactive();
                suspect.GoEscape();
            }
            break;
        case SuspectState::Crashed: break;
    }
    // Holds in every state, so a wreck, an innocent rider or a fleeing thief more than 30 behind
    // is replaced. It returns at once because `along` no longer fits the new suspect.
    if (distance > kPassedDistance && along < 0) return MakeStolledCar();
    // Only a fleeing suspect can get away. One still waiting to be scanned may have been placed
    // more than 100 ahead and must not count as lost.
    if (distance > kLostDistance && along > 0 && suspect.CurrentState == SuspectState::Escape) {
        MakeStolledCar();
        PlayDialoges(ranAwayClips_);
    }
}

void PoliceModeSystem::UpdateAnalyse() {
    if (!isAnalysing_) return;
    // Holds seconds, not a percentage: 1.5 s out of a MaxAnalyseTime of 3 s gives a share of 0.5,
    // shown as 50. The share is clamped for the text because the last frame can run past the end.
    currentAnalysePercent_ += Time().Delta();
    const float share = currentAnalysePercent_ / tuning_.MaxAnalyseTime;
    parts_.AnalyseBarImage.SetValue(share);
    parts_.AnalyseText.SetText(Text("police.play.percent", engine::RoundToInt(std::clamp(share, 0.0f, 1.0f) * 100)));
    if (currentAnalysePercent_ > tuning_.MaxAnalyseTime) AnalyseDone();
}

void PoliceModeSystem::UpdateHealthBar(float along) {
    const StolledCar& suspect = parts_.MyStolledCar;
    const bool fleeing = suspect.CurrentState == SuspectState::Escape || suspect.CurrentState == SuspectState::Locked;
    const bool shown = std::abs(along) < kHealthBarDistance && fleeing;
    parts_.HealthBarObj.SetActive(shown);
    if (!shown) return;
    parts_.HealthBar.SetValue(suspect.CurrentHealth);
    theme::SetBarColor(parts_.HealthBar, HealthColor(suspect.CurrentHealth));
    const Vec3 over = suspect.GetNode().Position() + Vec3(0, kHealthBarHeight, 0);
    parts_.HealthBarObj.Get<Rect>().SetPosition(
        MathHelper::WorldPointToScreenPoint(over, engine::CanvasSize(), &parts_.MyCamera));
}

void PoliceModeSystem::ShowHint() {
    const StolledCar& suspect = parts_.MyStolledCar;
    const char* hint = nullptr;
    switch (suspect.CurrentState) {
        // Nothing is asked of the player during a scan or after it, so beside a suspect found
        // innocent the hint stays hidden.
        case SuspectState::Off: hint = isAnalyesed_ || isAnalysing_ ? nullptr : "police.play.stop_to_scan"; break;
        case SuspectState::Escape: hint = "police.play.chase"; break;
        case SuspectState::Locked:
            hint = parts_.TargetSystem.TargetIsLocked() ? "police.play.locked" : "police.play.aiming";
            break;
        case SuspectState::Crashed: break;
    }
    parts_.HintText.GetNode().Parent()->SetActive(hint != nullptr);
    if (hint) parts_.HintText.SetText(Text(hint));
}

void PoliceModeSystem::Shoot() {
    StolledCar& suspect = parts_.MyStolledCar;
    // A wreck, or a car that the mark is not yet locked on, takes no hit.
    if (!parts_.TargetSystem.TargetIsLocked() || suspect.CurrentState != SuspectState::Locked) return;
    // With a Damage of 0.25, a whole suspect goes from 1 to 0.75, 0.5, 0.25 and 0. The fourth shot
    // wrecks it, since 0 is not above 0.
    suspect.CurrentHealth -= gun_.Damage;
    parts_.TargetSystem.ShowHit();
    if (suspect.CurrentHealth > 0) return;
    // The last hit can take the health below zero, so it is brought back to 0.
    suspect.CurrentHealth = 0;
    // The sum is kept unrounded and only the display is rounded. An EachCarScore of 2 and a draw
    // of 700 add 1400.
    currentScore_ += tuning_.EachCarScore * static_cast<float>(Random().Int(500, 1000));
    parts_.ScoreText.SetText(MathHelper::GetStringWithComma(engine::RoundToInt(currentScore_)));
    parts_.TargetSystem.Deactive();
    suspect.GoCrash();
    match_.ActiveAccidentParticle(suspect.GetNode().Position(), 0);
    PlayDialoges(crashClips_);
}

void PoliceModeSystem::ActiveAnalyseSystem() {
    // Follow calls this on each frame the player stands near. Without the test the scan would
    // start over each time and never finish, and a finished one would be repeated.
    if (isAnalyesed_ || isAnalysing_) return;
    parts_.AnalyseBaseObj.SetActive(true);
    isAnalysing_ = true;
    currentAnalysePercent_ = 0;
    parts_.AnalyseBarImage.SetValue(0);
    engine::PlaySound("effects/scan");
}

void PoliceModeSystem::DeactiveAnalyseSystem() {
    parts_.AnalyseBaseObj.SetActive(false);
    isAnalysing_ = false;
}

// A thief goes on to Escape, which opens the chase. An innocent suspect stays Off, and
// isAnalyesed_ alone keeps it from being scanned again until it is replaced.
void PoliceModeSystem::AnalyseDone() {
    isAnalysing_ = false;
    isAnalyesed_ = true;
    if (parts_.MyStolledCar.CurrentType == StolledCarType::Stolled) {
        parts_.PoliceAnalyseResultPage.Show(true);
        parts_.MyStolledCar.GoEscape();
        PlayDialoges(guiltyClips_);
    } else {
        PlayDialoges(noProblemClips_);
        parts_.PoliceAnalyseResultPage.Show(false);
    }
    parts_.AnalyseBaseObj.SetActive(false);
}

// Each press turns the wail, the match's police visuals and the lamps over together, so all three
// follow sirenIsOn_. The lamps are optional and may be null.
void PoliceModeSystem::OnHornClick() {
    sirenIsOn_ = !sirenIsOn_;
    if (sirenIsOn_) {
        parts_.SirenSfx.Play();
        match_.ActiveVisualPolice();
    } else {
        parts_.SirenSfx.Stop();
        match_.DeactiveVisualPolice();
    }
    if (parts_.SirenEffect) parts_.SirenEffect->SetActive(sirenIsOn_);
}

void PoliceModeSystem::PlayDialoges(const AudioManager::AudioPart& line) const { AudioManager::Instance().Play(line); }

}  // namespace game
