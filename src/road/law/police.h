#pragma once

#include "art/cars/car.h"
#include "art/people/figure.h"
#include "foundation/voices/audio_manager.h"
#include "road/law/pursuer.h"

namespace game {

/// The police car at the roadside. Two seconds after an offender has passed it, it gives chase at the mean of the
/// bike's lowest and highest speed. It arrests a bike that it catches up with or that stands still; taken off the
/// road during a chase, for whatever reason, it fines the escape.
class Police : public Pursuer {
public:
    Police();

    void Activate(int lineNumber, float z, LineManager& lines) override;
    bool CanDeactive(float referenceZ) const override;
    void Deactive() override;

    /// Whether the way is clear ahead of its left side, its middle and its right side.
    bool CheckLeft() const { return IsClearAt(-car_.Size.x / 2); }
    bool CheckForward() const { return IsClearAt(0); }
    bool CheckRight() const { return IsClearAt(car_.Size.x / 2); }

private:
    void Update() override;

    bool IsClearAt(float x) const;
    void NoticeOffence();
    bool CanSeeBike() const;
    void Watch();
    Routine PrepareChase();
    void Chase();
    void SetStateToGereftan();
    void DrawUpBesideBike();
    void SetSiren(bool on);

    const art::Car car_;
    const art::Figure officer_;
    AudioSource& sirenAlarm_;
    const AudioManager::AudioPart chaseLine_ = AudioManager::AudioPart::Named("voices/officer/chase", 2);
    const AudioManager::AudioPart arrestLine_ = AudioManager::AudioPart::Named("voices/officer/arrest", 2, true);
    bool preparing_ = false;
    bool playedPlayerVoices_ = false;
    double chaseStart_ = 0;
    float standstill_ = 0;  ///< For how long the chased bike has stood.
};

}  // namespace game
