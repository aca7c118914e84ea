// The police version's ride: one suspect car at a time stands ahead at the kerb; the patrol stops beside it to check
// it, chases a stolen one, locks on and shoots until it is wrecked. Each wreck scores, and the score pays at the end.
#pragma once

#include "art/props/police.h"
#include "foundation/voices/audio_manager.h"
#include "match/core_manager.h"
#include "minigames/police/police_data_base.h"

namespace game {

class GamePlayHUD;
class PoliceAnalyseResult;
class PoliceShootTarget;
class StolledCar;
enum class StolledCarType;

/// content/police.json, "Patrol".
struct PatrolTuning {
    float MinDistanceZ;  ///< A suspect stands this far ahead of the patrol, or up to
    float MaxDistanceZ;
    float EachCarCoin;           ///< Coins for each point, at the end.
    float EachCarScore;          ///< A wreck scores this times 500 to 999.
    float MinDistanceToAnalyse;  ///< The patrol checks a car from no further than this,
    float MaxAnalyseTime;        ///< for so many seconds.

    static const PatrolTuning& Instance();
    static PatrolTuning Read(const Json& json);
};

class PoliceModeSystem : public Component, public Singleton<PoliceModeSystem>, public PatrolRecord {
public:
    /// The displays that the ride adds, and the sounds.
    struct Parts {
        PoliceShootTarget& TargetSystem;
        StolledCar& MyStolledCar;
        PoliceAnalyseResult& PoliceAnalyseResultPage;
        const Camera& MyCamera;
        Node& PoliceUI;  ///< Hidden once the patrol has crashed.
        Image& GunReloadImage;
        Node& HealthBarObj;
        Slider& HealthBar;
        Node& AnalyseBaseObj;
        Slider& AnalyseBarImage;
        Label& AnalyseText;
        Label& ScoreText;
        Label& HintText;
        Label& HornText;
        AudioSource& GunShot;
        art::MuzzleFlash Muzzle;  ///< At the gun on the patrol bike.
        AudioSource& SirenSfx;
        Node* SirenEffect;  ///< The lamps on the patrol bike, if it has any.
    };

    PoliceModeSystem(CoreManager& match, const Parts& parts);

    void OnShootClickDown() { isShooting_ = true; }
    void OnShootClickUp() { isShooting_ = false; }
    /// Switches the siren on or off.
    void OnHornClick();

    float CurrentScore() const override { return currentScore_; }
    float EachCarCoin() const override { return tuning_.EachCarCoin; }
    std::weak_ptr<const void> Life() const override { return Component::Life(); }
    bool SirenIsOn() const { return sirenIsOn_; }
    bool IsAnalysing() const { return isAnalysing_; }
    StolledCar& Suspect() const { return parts_.MyStolledCar; }
    const PoliceShootTarget& Aim() const { return parts_.TargetSystem; }

    /// Puts a new suspect ahead of the patrol; a random one is stolen seven times in ten.
    void MakeStolledCar();
    void MakeStolledCar(StolledCarType type, int lane, float z);

private:
    void Start() override;
    void Update() override;
    /// The displays that follow the suspect, once it has moved in this step.
    void LateUpdate() override;

    void UpdateGun();
    void Follow(float along);
    void UpdateAnalyse();
    void UpdateHealthBar(float along);
    void ShowHint();
    void Shoot();
    void ActiveAnalyseSystem();
    void DeactiveAnalyseSystem();
    void AnalyseDone();
    void PlayDialoges(const AudioManager::AudioPart& line) const;

    CoreManager& match_;
    Parts parts_;
    const PatrolTuning& tuning_;
    const PoliceDataBase::Gun& gun_;
    float currentScore_ = 0;
    float currentReload_ = 0;
    bool gunIsReloaded_ = true;
    bool isShooting_ = false;
    float currentAnalysePercent_ = 0;  ///< Seconds, despite its name.
    bool isAnalysing_ = false;
    bool isAnalyesed_ = false;
    bool sirenIsOn_ = false;

    const AudioManager::AudioPart startClips_ = AudioManager::AudioPart::Named("voices/patrol/start");
    const AudioManager::AudioPart guiltyClips_ = AudioManager::AudioPart::Named("voices/patrol/guilty", 2, true);
    const AudioManager::AudioPart noProblemClips_ = AudioManager::AudioPart::Named("voices/patrol/no_problem", 2, true);
    const AudioManager::AudioPart ranAwayClips_ = AudioManager::AudioPart::Named("voices/patrol/ran_away", 2, true);
    const AudioManager::AudioPart crashClips_ = AudioManager::AudioPart::Named("voices/patrol/crash", 2, true);
};

/// Adds the police ride to the match, when the next match is one; otherwise nothing.
void BuildPoliceMode(Node& root, CoreManager& match, GamePlayHUD& hud);

}  // namespace game
