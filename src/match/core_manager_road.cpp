// The match's rules of the road: offences, rough ground, what may happen where, and the way into the metro.
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "match/bike/bike_rig.h"
#include "match/bike/car_controler.h"
#include "match/camera/camera_system.h"
#include "match/core_manager.h"
#include "progression/quests/quest_manager.h"
#include "road/environment_admin.h"
#include "road/traffic/obstacle_car.h"

namespace game {
namespace {

constexpr float kHornReach = 30;
constexpr float kClearedAround = 100;

// Each of these sections forbids one act, and other pairs pass: a horn in a `NoStop` section is no
// offence. `SectionType::None` matches nothing, which is why `JudgeOffence` may use `section_`
// without a null test once this has returned true.
bool Forbids(SectionType section, Abuse abuse) {
    return (section == SectionType::NoStop && abuse == Abuse::Stop) ||
           (section == SectionType::NoHorn && abuse == Abuse::Horn) ||
           (section == SectionType::NoOverSpeed && abuse == Abuse::Overspeed);
}

}  // namespace

void CoreManager::JudgeOffence(Abuse candidate) {
    if (IsArcade() || !Forbids(CurrentSectionType(), candidate)) return;
    // The mark stays on the section, so an offence repeated there costs one ticket: the first call
    // swaps false for true and goes on, later ones get true back and stop.
    if (!std::exchange(section_->Abused, true)) PlayerAbused(candidate);
}

void CoreManager::PlayerAbused(Abuse abuse) {
    if (IsArcade()) return;
    QuestManager::Instance().GotTicket();
    DriverVoices::Instance().Play(DriverDiloges::Jarime);
    OnPlayerAbusedPoliceEvent.Raise(abuse);
}

void CoreManager::PlayerEmalGhanoon() { MyCarController.PoliceDetectMe(); }

void CoreManager::Mooooiii(bool right) {
    OnNearMiss.Raise(right);
    QuestManager::Instance().NearMiss();
    MyCarController.PlayJumpAndMooiiDrvierOrPassengers(false);
    CountForLeague(LeagueType::MooiiMatch);
    AddCoin(NecessaryInfo::Instance().mooiiCoinValue);
    // Raised directly and not through `PlayerAbused`, so a near miss brings no ticket and no
    // `Jarime` cry, and it is reported in the arcade versions too.
    OnPlayerAbusedPoliceEvent.Raise(Abuse::Mooii);
}

void CoreManager::OnHornHurryUpCars() const {
    const int lane = MyCarController.MyLineController.CurrentLine;
    for (ObstacleCar* car : MyEnvironmentAdmin.FindRadarObstacleCars(MyCarController.Z(), kHornReach, lane)) {
        car->HurryUp(true);
    }
}

void CoreManager::CarOnBump(bool empty) {
    // Quests hear of the bump on both paths, so this stands before the early return. After an
    // `empty` pass nothing is shaken and no tire is used.
    QuestManager::Instance().PassedSpeedBump(MyCarController.CurrentCarState() == CarState::SpeedUp, empty);
    if (empty) return OnBumpDodged.Raise();
    OnLoadJolted.Raise();
    MyCarController.MyAudio().PlayBumpSound();
    Jolt(DriverDiloges::Bumbing);
}

void CoreManager::CarOnPit() {
    engine::PlaySound("effects/pit");
    Jolt(DriverDiloges::Chale);
}

void CoreManager::Jolt(DriverDiloges cry) {
    MyCarController.GetCarModel().BodyAnimator.SetTrigger("Bumping");
    MyCarController.MyConsumer.UseTire(1);
    DriverVoices::Instance().Play(cry);
}

// The counterpart of `CanMakeAmbulance` and `CanMakeCrossRoad`. Those refuse while a passenger
// wants off, and this refuses while a crossroad, an ambulance or a chase is present, which keeps
// the two kinds of event apart.
bool CoreManager::CanPassengerAlertToExit() const {
    const EnvironmentAdmin& road = MyEnvironmentAdmin;
    return !road.Sections.Has(SectionType::CrossRoad) && !road.AmblanceActive && !road.PoliceIsChasing();
}

// Both lists count: passengers still waiting for their alert, and those the bike already reports
// as wanting to leave.
bool CoreManager::NobodyWantsOff() const {
    return PassengerWaitingForAlertExitList.empty() && MyCarController.WantExitPassengers().empty();
}

bool CoreManager::CanGetOutDriver() const {
    const SectionType section = CurrentSectionType();
    return section != SectionType::CrossRoad && section != SectionType::JumpRoad && !MyEnvironmentAdmin.PoliceIsAlert();
}

void CoreManager::GoOtherSide() {
    MoveToLevel(true);
    DriverVoices::Instance().Play(DriverDiloges::Metro);
}

void CoreManager::GoGround() { MoveToLevel(false); }

void CoreManager::MoveToLevel(bool underground) {
    IsInOtherSide = underground;
    Node& bike = MyCarController.CarTransform();
    // Measured from the present height, not from the other level, so the bike lands exactly on the
    // target even in mid-jump: going to the ground from y 0.5 gives a drop of -0.5. Repeating a
    // move to the same level gives 0.
    const float drop = (underground ? -kMetroDepth : 0) - bike.Position().y;
    bike.Translate({0, drop, 0});
    // The camera cuts with it, or it would sink through the asphalt.
    MyCameraSystem.GetNode().Translate({0, drop, 0});
    // What stood around the bike belongs to the level it has left, so the road is emptied both
    // ahead and around. The second call reads `Z()`, which the vertical move leaves alone.
    MyEnvironmentAdmin.DeleteForwardEO(kClearedAhead);
    MyEnvironmentAdmin.DeleteAroundEnvironmentObject(MyCarController.Z(), kClearedAround);
}

}  // namespace game
