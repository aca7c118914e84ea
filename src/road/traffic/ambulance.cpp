/*
 * Drives an ambulance up from behind, past the bike and on through the traffic. Update moves it
 * forward and then steers by its lead over the bike: far behind it follows the bike's lane, nearer
 * it holds its own, and once clear ahead it looks for a way round obstacles. Steering is either an
 * eased pull towards `aimX_` or a timed glide while `changingLine_` is set. Contact with the bike
 * ends in a sidestep or in a crash, after which Update does nothing until the next Activate.
 */
#include "road/traffic/ambulance.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "progression/quests/quest_manager.h"
#include "road/contacts.h"
#include "road/environment_admin.h"
#include "road/road_match.h"
#include "road/road_tuning.h"
#include "road/road_vehicle.h"
#include "road/street_tuning.h"

namespace game {
namespace {

constexpr float kAimSeconds = 1;
constexpr float kSteering = 3;
constexpr float kChangeLineSeconds = 0.5f;
constexpr float kPassedBy = 2;
/// From here on a change of lane cannot touch the bike.
constexpr float kClearBy = 6;
constexpr float kWreckReach = 10;

const StreetTuning::AmbulanceRules& Rules() { return StreetTuning::Get().Ambulance; }

/// Blinks on the side it is changing to, or on neither.
void Signal(Animator& body, bool left, bool right) {
    body.SetBool("ChangeLineLeft", left);
    body.SetBool("ChangeLineRight", right);
}

bool CannotMakeWay(CarState state) {
    using enum CarState;
    return state == Off || state == Starting || state == Crash || state == PassengerWithShipmentWaiting ||
           state == DriverOut;
}

}  // namespace

Ambulance::Ambulance()
    : car_(art::BuildAmbulance(GetNode().AddChild("Car"))),
      siren_(GetNode().Add<AudioSource>("effects/ambulance_siren")) {
    siren_.Loop = siren_.PlayOnEnable = true;
    siren_.Range = 90;
    AddStandingBox(GetNode(), car_.Size, layer::kKeepClear, tag::kAmbulance);
    DeactiveFromForward = true;
    DistanceDeactiveFromForward = RoadTuning::Get().FogDistance;
}

void Ambulance::Activate(int lineNumber, float z, LineManager& lines) {
    // The same object is used for many runs, so whatever the last one left, blinkers included, is
    // cleared first.
    crashed_ = passed_ = false;
    aimX_ = lines.X(lineNumber);
    sinceAiming_ = 0;
    changingLine_.reset();
    Signal(car_.BodyAnimator, false, false);
    // A jump gains on it, so it may fall back beyond where it started.
    DistanceDeactiveFromBack = 2 * RoadTuning::Get().AmbulanceDistance;
    EnvironmentObject::Activate(lineNumber, z, lines);
    car_.BodyAnimator.SetInteger("State", 2);

    CurrentMatch().ShowFirstEncounter(EOIType::Ambulance);
    AudioManager::Instance().Play(makeWay_);
    EnvironmentAdmin::Instance().IwantAlarm(*this);
}

void Ambulance::Crash() {
    crashed_ = true;
    // A wreck is dropped once it is 10 behind, instead of the long distance that Activate allows.
    DistanceDeactiveFromBack = kWreckReach;
    siren_.Stop();
    car_.BodyAnimator.SetBool("CrashObstacleCAR", true);
    EnvironmentAdmin::Instance().AmblanceActive = false;
    EnvironmentAdmin::Instance().DEACTIVEAralrm();
}

void Ambulance::Update() {
    if (crashed_) return;
    const RoadVehicle& bike = PlayerBike();
    const float delta = Time().Delta();
    // Adding to the bike's own speed makes it gain at a fixed rate however fast the rider goes: a
    // PlusSpeed of 10 closes a gap of 50 in 5 seconds.
    GetNode().Translate({0, 0, (bike.Speed() + Rules().PlusSpeed) * delta});

    const float lead = Z() - bike.Z();
    // `lead` is negative while it is behind. With a DistanceDetect of 20 it follows at -30 and
    // keeps its lane from -20 on.
    if (lead < -Rules().DistanceDetect) {
        FollowBike();
    } else {
        if (lead > kClearBy && !changingLine_) HurryUp();
        aimX_ = MyLineManager->X(CurrentLineNumber);
    }
    if (changingLine_) {
        GlideAcross(delta);
    } else {
        // Covers a share of the remaining way: 6% in a step of 0.02 s. The cap keeps a step longer
        // than a third of a second from overshooting.
        GetNode().Translate({(aimX_ - GetNode().Position().x) * std::min(delta * kSteering, 1.f), 0, 0});
    }
    // `passed_` is set just once the lead is reached, so the quest hears of each run once at most,
    // and not of one that crashed before.
    if (lead > kPassedBy && !std::exchange(passed_, true)) QuestManager::Instance().AmbulanceAvoided();
}

void Ambulance::FollowBike() {
    // The lane number follows the bike at every step, but the aim moves once a second, so it
    // trails a weaving rider. Once near, Update aims at the last lane noted here.
    CurrentLineNumber = MyLineManager->CurrentLine;
    sinceAiming_ += Time().Delta();
    if (sinceAiming_ < kAimSeconds) return;
    sinceAiming_ = 0;
    aimX_ = MyLineManager->X(CurrentLineNumber);
}

bool Ambulance::IsFree(int lineNumber) const {
    // Lanes off the road count as blocked, so HurryUp may ask about a neighbour without checking
    // the edges.
    if (lineNumber < 0 || lineNumber >= MyLineManager->Count()) return false;
    // Starting a car's length back catches what stands alongside, but shortens the view ahead:
    // with a length of 5 and a DistanceDetect of 20 it reaches 15 beyond Z().
    const engine::Ray ahead{{MyLineManager->X(lineNumber), 0.6f, Z() - car_.Size.z}, engine::kForward};
    return !engine::Raycast(ahead, Rules().DistanceDetect, engine::MaskOf(layer::kObstacle));
}

void Ambulance::HurryUp() {
    // If its own lane and both neighbours are blocked, it stays in its lane and drives on.
    if (IsFree(CurrentLineNumber)) return;
    if (IsFree(CurrentLineNumber - 1)) {
        ChangeLine(true);
    } else if (IsFree(CurrentLineNumber + 1)) {
        ChangeLine(false);
    }
}

void Ambulance::ChangeLine(bool toLeft) {
    changingLine_ = LaneChange{static_cast<float>(GetNode().Position().x)};
    // The lane number changes at once, while the body takes half a second to arrive.
    CurrentLineNumber += toLeft ? -1 : 1;
    Signal(car_.BodyAnimator, toLeft, !toLeft);
}

void Ambulance::GlideAcross(float delta) {
    changingLine_->Elapsed += delta;
    // Halfway over after 0.25 s; the cap makes it end exactly on the lane's middle.
    const float share = std::min(changingLine_->Elapsed / kChangeLineSeconds, 1.f);
    GetNode().SetX(engine::Lerp(changingLine_->FromX, MyLineManager->X(CurrentLineNumber), share));
    if (share < 1) return;
    changingLine_.reset();
    Signal(car_.BodyAnimator, false, false);
}

void Ambulance::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || crashed_) return;
    RoadVehicle& bike = PlayerBike();
    if (CannotMakeWay(bike.CurrentCarState())) {
        // Sidesteps to the right, or to the left from the last lane: of three lanes, 0 leads to 1
        // and 2 leads to 1.
        SetPosition(CurrentLineNumber + (CurrentLineNumber < MyLineManager->Count() - 1 ? 1 : -1), Z());
        return;
    }
    QuestManager::Instance().CrashIntoAmbulance(engine::RoundToInt(bike.TotalDistance()));
    bike.Crash(CrashType::Backward, this);
    Crash();
}

}  // namespace game
