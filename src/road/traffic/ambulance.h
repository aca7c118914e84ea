#pragma once

#include <optional>

#include "art/cars/car.h"
#include "foundation/voices/audio_manager.h"
#include "road/objects/environment_object.h"

namespace game {

/// Comes up from behind, always faster than the bike. It follows the bike's lane until it is near and then keeps its
/// own, which the rider must leave. It swerves round a bike that cannot move, and runs into any other. Once ahead, it
/// signals and changes lane round what blocks its own, rather than drive through it.
class Ambulance : public EnvironmentObject {
public:
    Ambulance();

    void Activate(int lineNumber, float z, LineManager& lines) override;
    /// It stands where it is, and the alarm ends.
    void Crash();

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void FollowBike();
    /// Changes to a free lane beside its own when that is blocked: the left one first.
    void HurryUp();
    /// One lane over, blinking on that side until it is there.
    void ChangeLine(bool toLeft);
    void GlideAcross(float delta);
    bool IsFree(int lineNumber) const;

    const art::Car car_;
    AudioSource& siren_;
    const AudioManager::AudioPart makeWay_ = AudioManager::AudioPart::Named("voices/ambulance/make_way", 3);
    bool crashed_ = false;
    bool passed_ = false;
    float aimX_ = 0;
    float sinceAiming_ = 0;
    /// Where a change of lane began, and how long ago.
    struct LaneChange {
        float FromX;
        float Elapsed = 0;
    };
    std::optional<LaneChange> changingLine_;
};

}  // namespace game
