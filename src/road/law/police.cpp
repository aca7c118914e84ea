/*
 * Runs the car through three states, on which `Update` dispatches. An offence seen from the
 * roadside only sets `CanDetect`; `Watch` starts `PrepareChase` once the bike is ahead, and that
 * routine switches to `Chase`. A chase ends in `SetStateToGereftan` or with the car taken down.
 * `Deactive` puts the state back to `Stand` and drops the match events; `Activate` subscribes to
 * them but leaves the state alone, so it relies on `Deactive` having run after an earlier use.
 */
#include "road/law/police.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "foundation/voices/driver_voices.h"
#include "progression/quests/quest_manager.h"
#include "road/contacts.h"
#include "road/environment_admin.h"
#include "road/law/mulct_manager.h"
#include "road/road_match.h"
#include "road/road_vehicle.h"
#include "road/street_tuning.h"

namespace game {
namespace {

/// Between the first lane and the kerb.
constexpr float kRoadsideX = -5.55f;
constexpr float kParkedReach = 10;
constexpr float kHeadStartSeconds = 2;
constexpr float kStandstillSeconds = 1;
constexpr float kTicketSeconds = 2;
// The share of the sideways offset that is closed per second: a frame of 0.02 s takes off a fifth
// of what is left.
constexpr float kSteering = 10;
constexpr float kDistanceDetect = 10;

const StreetTuning::PoliceRules& Rules() { return StreetTuning::Get().Police; }

bool IsOffTheBike() {
    const CarState state = PlayerBike().CurrentCarState();
    return state == CarState::Crash || state == CarState::DriverOut;
}

void Stand(const art::Figure& figure, Vec3 place, float heading) {
    figure.Root.SetLocalPosition(place);
    figure.Root.SetLocalEuler({0, heading, 0});
    figure.Root.SetActive(true);
}

}  // namespace

Police::Police()
    : car_(art::BuildPoliceCar(GetNode().AddChild("Car"))),
      officer_(art::BuildOfficer(GetNode().AddChild("Officer"))),
      sirenAlarm_(GetNode().Add<AudioSource>("effects/police_siren")) {
    sirenAlarm_.Loop = true;
    AddStandingBox(GetNode(), car_.Size, layer::kObstacle, tag::kPolice);
}

void Police::Activate(int lineNumber, float z, LineManager& lines) {
    CanDetect = preparing_ = playedPlayerVoices_ = false;
    standstill_ = 0;
    DistanceDeactiveFromBack = kParkedReach;
    // An arrest clears the tag, so each placement has to set it again.
    GetNode().Tag = tag::kPolice;
    Stand(officer_, {0.1f, 0, -car_.Size.z / 2 - 1.2f}, 160);

    RoadMatch& match = CurrentMatch();
    match.OnPlayerAbusedPoliceEvent.Subscribe(*this, [this](Abuse) { NoticeOffence(); });
    match.OnCarCrashed.Subscribe(*this, [this] {
        if (CurrentPoliceCar == PoliceCarState::Detecting) EnvironmentAdmin::Instance().DeactiveEnvirnmentObject(*this);
    });
    Pursuer::Activate(lineNumber, z, lines);
    // The base class puts the car in the middle of a lane, so this has to come after it.
    GetNode().SetX(kRoadsideX);
}

bool Police::CanDeactive(float referenceZ) const {
    // A car that has noticed an offence stays, however far the bike gets ahead during the head
    // start.
    if (CanDetect || preparing_) return false;
    const bool givesUp =
        CurrentPoliceCar == PoliceCarState::Detecting && Time().Now() - chaseStart_ >= Rules().TimeToNaresidanRemove;
    return givesUp || Pursuer::CanDeactive(referenceZ);
}

void Police::Deactive() {
    CurrentMatch().OnPlayerAbusedPoliceEvent.Unsubscribe(*this);
    CurrentMatch().OnCarCrashed.Unsubscribe(*this);
    // Judged before the state is reset below. An arrest has already left `Detecting`, so it brings
    // no escape fine.
    if (CurrentPoliceCar == PoliceCarState::Detecting) MulctManager::Instance().PlayerAbused(Abuse::EscapeFromPolice);
    SetSiren(false);
    CurrentPoliceCar = PoliceCarState::Stand;
    Pursuer::Deactive();
}

void Police::Update() {
    switch (CurrentPoliceCar) {
        case PoliceCarState::Stand: return Watch();
        case PoliceCarState::Detecting: return Chase();
        case PoliceCarState::Gereftan: return GetNode().SetZ(PlayerBike().PoliceBackCarPosition().z);
    }
}

bool Police::IsClearAt(float x) const {
    // The ray starts 0.1 beyond the front, outside the car's own box.
    const engine::Ray ahead{GetNode().ToWorld({x, 0.6f, car_.Size.z / 2 + 0.1f}), GetNode().Forward()};
    return !engine::Raycast(ahead, kDistanceDetect, layer::kSeenByTraffic);
}

bool Police::CanSeeBike() const {
    // There is no limit ahead: with a distance of 30, a car at 100 sees a bike at 71 and one at
    // 500 alike.
    return PlayerBike().Z() > Z() - Rules().DetectingPlayerDistance && !CurrentMatch().IsInOtherSide;
}

void Police::NoticeOffence() {
    // Offences during the head start, a chase or an arrest change nothing here.
    if (CurrentPoliceCar == PoliceCarState::Stand && !preparing_ && CanSeeBike()) CanDetect = true;
}

void Police::Watch() {
    const RoadVehicle& bike = PlayerBike();
    if (CanDetect && bike.CurrentCarState() != CarState::DriverOut && Z() < bike.Z()) StartRoutine(PrepareChase());
    // The exchange runs only when the bike is in sight, so the line is spoken once per placement,
    // at the first sighting.
    if (CanSeeBike() && !std::exchange(playedPlayerVoices_, true)) {
        DriverVoices::Instance().Play(DriverDiloges::SeenPolice);
    }
}

Routine Police::PrepareChase() {
    // Cleared first, or `Watch` would start a second routine. `preparing_` takes over from it in
    // keeping the car on the road.
    CanDetect = false;
    preparing_ = true;
    // The wait repeats in whole steps: if the rider falls at second 1 and is back at second 5, the
    // checks at 2 and 4 fail and the chase begins at 6.
    do {
        co_await Seconds(kHeadStartSeconds);
    } while (IsOffTheBike());

    preparing_ = false;
    CurrentPoliceCar = PoliceCarState::Detecting;
    // The time limit in `CanDeactive` counts from here and not from the offence.
    chaseStart_ = Time().Now();
    DistanceDeactiveFromBack = Rules().GiveUpDistance;
    officer_.Root.SetActive(false);
    car_.BodyAnimator.SetInteger("State", 2);
    SetSiren(true);
    AudioManager::Instance().Play(chaseLine_);
    DriverVoices::Instance().Play(DriverDiloges::PoliceDetected);
}

void Police::Chase() {
    const RoadVehicle& bike = PlayerBike();
    const float delta = Time().Delta();
    // Any movement resets the count, so only an unbroken second at zero speed leads to an arrest.
    standstill_ = bike.Speed() == 0 ? standstill_ + delta : 0;
    if (Z() >= bike.Z() - Rules().DistancePlayerGereftan || standstill_ >= kStandstillSeconds) {
        SetStateToGereftan();
        return;
    }
    CurrentLineNumber = Rules().PlayerLineCatch;
    const float aside = MyLineManager->X(CurrentLineNumber) - GetNode().Position().x;
    // The cap of 1 keeps a frame longer than 0.1 s from steering past the lane. Forward, speed
    // limits of 10 and 30 give 20, so a faster bike draws away.
    GetNode().Translate({aside * std::min(delta * kSteering, 1.f), 0, (bike.MaxSpeed() + bike.MinSpeed()) / 2 * delta});
}

void Police::SetStateToGereftan() {
    // Changed first, so that a crash or a removal from here on no longer counts as an escape.
    CurrentPoliceCar = PoliceCarState::Gereftan;
    QuestManager::Instance().GereftanPolice();
    DrawUpBesideBike();
    CurrentMatch().PlayerEmalGhanoon();
    SetSiren(false);
    AudioManager::Instance().Play(arrestLine_);
    After(kTicketSeconds, [this] {
        CurrentMatch().PlayerWasted();
        EnvironmentAdmin::Instance().DeactiveEnvirnmentObject(*this);
    });
}

// The car takes the lane left of the bike, or lane 1 when the bike is in lane 0. For a bike in
// lane 2 the car stands in lane 1, with the officer at +3.7 and turned to 215. It needs two lanes
// at least, since `X` throws for a missing one.
void Police::DrawUpBesideBike() {
    const int bikeLane = MyLineManager->CurrentLine;
    const bool bikeIsRight = bikeLane != 0;
    // A bike that is caught between two lanes may overlap the car, and must not crash into it.
    GetNode().Tag.clear();
    SetPosition(bikeIsRight ? bikeLane - 1 : 1, PlayerBike().PoliceBackCarPosition().z);
    car_.BodyAnimator.SetBool("Right", bikeIsRight);
    car_.BodyAnimator.SetTrigger("Wasted");

    const float side = bikeIsRight ? 1 : -1;
    // The officer's place is relative to the car, so this needs the car's new z from above. He
    // ends up 1.8 beyond the bike.
    Stand(officer_, {side * 3.7f, 0, PlayerBike().Z() - Z() + 1.8f}, 180 + side * 35);
    officer_.Motion.SetTrigger("Wasted");
}

void Police::SetSiren(bool on) {
    if (on) {
        sirenAlarm_.Play();
        CurrentMatch().ActiveVisualPolice();
    } else {
        sirenAlarm_.Stop();
        CurrentMatch().DeactiveVisualPolice();
    }
}

}  // namespace game
