/*
 * Assembles the selected bike with a rider, engine sound and voices, and keeps animation, sound
 * and wheels in step with one speed. SetSpeed stores that speed and sets the running pose, and
 * Update turns the wheels by it. Crash goes through SetSpeed too, then overrides the pose and
 * silences the engine.
 */
#include "minigames/common/player_bike.h"

#include "art/people/figure.h"
#include "art/people/riding.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "foundation/data/data_base.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/voices/driver_voices.h"

namespace game {
namespace {

constexpr int kRunning = 2;
constexpr int kCrashed = 3;

const CarItem& SelectedBike() {
    const CarItem* owned = PlayerInformation::Instance().FindSelectedCar();
    // With no selected bike of the player's own, the first in the database stands in, so that list
    // must not be empty.
    return owned ? *owned : DataBase::Instance().Car.front();
}

}  // namespace

PlayerBikeModel::PlayerBikeModel()
    : bike_(art::BuildBike(GetNode().AddChild("Model"), SelectedBike().MyType)),
      engine_(GetNode().Add<AudioSource>(NecessaryInfo::GetCarAudioSource(SelectedBike().Driving.MyCarAudioType) +
                                         "/moving")) {
    const DataBase& data = DataBase::Instance();
    art::SeatRider(art::BuildRider(GetNode().AddChild("Rider"), data.CurrentDriverId()), bike_);
    AddVoices(GetNode().SceneRoot(), data.Drivers[data.CurrentDriverId()].Voice);
    engine_.Loop = true;
    engine_.Volume = 0.35f;
    SetSpeed(0);
}

void PlayerBikeModel::SetSpeed(float speed) {
    speed_ = speed;
    bike_.BodyAnimator.SetInteger("State", kRunning);
    bike_.BodyAnimator.SetBool("CrashF", false);
    bike_.BodyAnimator.SetFloat("Speed", speed);
    // The pitch is 0.7 at rest and 1.5 at 20 units a second.
    engine_.Pitch = 0.7f + 0.04f * speed;
    if (!engine_.IsPlaying()) engine_.Play();
}

void PlayerBikeModel::Lean(int side) {
    bike_.BodyAnimator.SetBool("ChangeLineLeft", side < 0);
    bike_.BodyAnimator.SetBool("ChangeLineRight", side > 0);
}

void PlayerBikeModel::Crash() {
    // SetSpeed has to come first: it sets the running state, clears CrashF and starts a silent
    // engine, all of which the lines below override. In the other order the bike would be upright
    // again with its engine on.
    SetSpeed(0);
    Lean(0);
    bike_.BodyAnimator.SetInteger("State", kCrashed);
    bike_.BodyAnimator.SetBool("CrashF", true);
    engine_.Stop();
    engine::PlaySound("effects/crash");
}

void PlayerBikeModel::Update() {
    const Vec3 turn{bike_.WheelDegreesPerUnit * speed_ * Time().Delta(), 0, 0};
    bike_.FrontWheel.Rotate(turn);
    bike_.RearWheel.Rotate(turn);
}

}  // namespace game
