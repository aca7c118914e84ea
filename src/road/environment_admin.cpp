/*
 * Runs the road for each step of play and keeps the list of objects that stand on it.
 * UpdatePlayerPosition lays tiles, announces sections, takes down what was passed and then lets
 * the spawner add more. Objects come from pools and are hidden, not destroyed, so an object's
 * place in the list decides whether it counts as being on the road. DeactiveEnvirnmentObject is
 * the common way out, and it also clears the pointers to the police car and the ambulance.
 */
#include "road/environment_admin.h"

#include <algorithm>

#include "progression/quests/quest_manager.h"
#include "road/people/passenger.h"
#include "road/road_match.h"
#include "road/road_vehicle.h"
#include "road/spawner/spawner.h"
#include "road/tiles/chunk_maker.h"
#include "road/traffic/obstacle_car.h"

namespace game {
namespace {

bool LiesIn(const EnvironmentObject& object, int lane) {
    const bool spansRoad = object.Type == ObstacleType::Bump || object.Type == ObstacleType::JumpRoad ||
                           object.Type == ObstacleType::Passer;
    return spansRoad || object.CurrentLineNumber == lane;
}

// Clear asks this so that a passenger already riding is not taken away with the stretch of road
// around the bike.
bool IsOnBoard(const EnvironmentObject& object) {
    const auto* passenger = dynamic_cast<const Passenger*>(&object);
    return passenger && PlayerBike().ThisPassengerIsInCar(*passenger);
}

}  // namespace

// The spawner is built before objects_, which is declared after it, so its constructor may keep
// the reference to this admin but must not list anything yet.
EnvironmentAdmin::EnvironmentAdmin(LineManager& lines, ChunkMaker& tiles)
    : MyLineManager(lines), ChunkDetails(tiles), spawner_(std::make_unique<Spawner>(*this)) {}

// Defined here because the header only declares Spawner, and unique_ptr needs the whole type to
// delete it.
EnvironmentAdmin::~EnvironmentAdmin() = default;

void EnvironmentAdmin::Start() {
    // Without this the first step would count the whole way from 0 as ridden.
    playerZ_ = PlayerBike().MyZ();
    spawner_->Begin();
}

void EnvironmentAdmin::UpdatePlayerPosition(float referenceZ, float bikeZ) {
    // The exchange stores the new position while handing back the old: from 100 to 102.5 gives
    // 2.5. The absolute value makes the direction irrelevant.
    const float ridden = std::abs(referenceZ - std::exchange(playerZ_, referenceZ));
    ChunkDetails.Follow(referenceZ, Sections, DontMakeEnvironment);
    AnnounceSections(bikeZ);
    TakeDownPassed(referenceZ);
    Sections.RemoveBehind(referenceZ);
    ChunkDetails.ArmTrafficRule(ridden);
    if (!DontMakeEnvironment) spawner_->Step(ridden);
}

void EnvironmentAdmin::AnnounceSections(float bikeZ) {
    // The sections belong to the street. In the metro below it the bike is in none of them, so none of their signs
    // and rules follow it there.
    const bool underground = CurrentMatch().IsInOtherSide;
    for (const SectionRef& section : Sections.All()) {
        if (!underground && section->Holds(bikeZ)) OnEnterSectonsEvent.Raise(section, section->Type);
    }
    // Read after the entry events, so if a subscriber has just made another section current, that
    // one is tested and not the one left behind.
    const Section* current = CurrentMatch().CurrentSection();
    if (current && (underground || current->End < bikeZ)) OnExitSectionsEvent.Raise();
}

void EnvironmentAdmin::TakeDownPassed(float referenceZ) {
    // Taking one object down may unlist others, so the list is not walked meanwhile.
    std::vector<EnvironmentObject*> passed;
    std::ranges::copy_if(objects_, std::back_inserter(passed), [referenceZ](const EnvironmentObject* object) {
        return object->Active() && object->CanDeactive(referenceZ);
    });
    for (EnvironmentObject* object : passed) {
        // Has to come before the object is taken down, which clears PoliceActiveObject and would
        // make PoliceIsChasing false.
        if (object == PoliceActiveObject && PoliceIsChasing()) QuestManager::Instance().FleePolice();
        DeactiveEnvirnmentObject(*object);
    }
}

void EnvironmentAdmin::GivePool(SpawnKind kind, const std::vector<ObjectTemplate>& templates, Pool::Filling filling) {
    Pool& pool = GetNode().AddChild(NameOf(kind)).Add<Pool>(templates, RoadTuning::Get().Of(kind).Count, filling);
    spawner_->GiveMaker(kind, {pool, MyLineManager});
}

const Maker* EnvironmentAdmin::MakerOf(SpawnKind kind) const { return spawner_->MakerOf(kind); }

EnvironmentObject* EnvironmentAdmin::Place(SpawnKind kind, int lineNumber, float z, ObstacleType only) {
    const Maker* maker = MakerOf(kind);
    const bool slotIsTaken =
        (kind == SpawnKind::Police && PoliceActivated()) || (kind == SpawnKind::Ambulance && AmblanceActive);
    // The police car and the ambulance each have a single pointer here, so a second one would
    // displace the first.
    if (!maker || slotIsTaken) return nullptr;

    std::vector<EnvironmentObject*> free = maker->MyPool.Items();
    std::erase_if(free, [only](const EnvironmentObject* object) {
        // ObstacleType::None as the filter lets every type through.
        return object->Active() || (only != ObstacleType::None && object->Type != only);
    });
    if (free.empty()) return nullptr;

    EnvironmentObject* object = Random().Pick(free);
    object->Activate(lineNumber, z, MyLineManager);
    spawner_->Record(kind, *object);
    return object;
}

void EnvironmentAdmin::PassengerNeedEndTrip(Passenger& passenger) { spawner_->EndTripPassenger.push_back(&passenger); }

void EnvironmentAdmin::List(EnvironmentObject& object) {
    // Listing an object again moves it to the end and adds no second entry: listing A in A, B
    // gives B, A.
    Unlist(object);
    objects_.push_back(&object);
}

void EnvironmentAdmin::Unlist(EnvironmentObject& object) { std::erase(objects_, &object); }

void EnvironmentAdmin::DeactiveEnvirnmentObject(EnvironmentObject& object) {
    // The entry goes before Deactive runs, so a nested or repeated call for the same object finds
    // nothing and stops here. This also lets callers walk a copy whose later entries may already
    // be down.
    if (std::erase(objects_, &object) == 0) return;
    if (&object == AmbulnaceActived) {
        AmbulnaceActived = nullptr;
        AmblanceActive = false;
    }
    if (&object == PoliceActiveObject) PoliceActiveObject = nullptr;
    object.Deactive();
}

EnvironmentObject* EnvironmentAdmin::SearchFirstEnvironmentObjectInLine(int lineNumber, float z) const {
    EnvironmentObject* first = nullptr;
    for (EnvironmentObject* object : objects_) {
        // An object exactly at z does not count, and of two equally near ones the earlier in the
        // list wins.
        if (LiesIn(*object, lineNumber) && object->Z() > z && (!first || object->Z() < first->Z())) first = object;
    }
    return first;
}

EnvironmentObject* EnvironmentAdmin::SearchLastEnvironmentObjectInLine(int lineNumber) const {
    EnvironmentObject* last = nullptr;
    for (EnvironmentObject* object : objects_) {
        if (object->Type == ObstacleType::Coin || !LiesIn(*object, lineNumber)) continue;
        if (!last || object->Z() > last->Z()) last = object;
    }
    return last;
}

std::vector<ObstacleCar*> EnvironmentAdmin::FindRadarObstacleCars(float z, float distance, int lineNumber) const {
    std::vector<ObstacleCar*> cars;
    for (EnvironmentObject* object : objects_) {
        auto* car = dynamic_cast<ObstacleCar*>(object);
        // Both ends are left out: with z 10 and distance 30, cars at 10 and at 40 are skipped.
        if (car && car->CurrentLineNumber == lineNumber && car->Z() > z && car->Z() < z + distance) cars.push_back(car);
    }
    return cars;
}

void EnvironmentAdmin::DeleteForwardEO(float distance) { Clear(PlayerBike().Z(), PlayerBike().Z() + distance); }

void EnvironmentAdmin::DeleteAroundEnvironmentObject(float z, float distance) { Clear(z - distance, z + distance); }

void EnvironmentAdmin::Clear(float fromZ, float toZ) {
    // Remembered first, because taking the ambulance down resets the flag, and the alarm is called
    // off only after the loop.
    const bool hadAmbulance = AmblanceActive;
    // Walks a copy, since each removal changes objects_. Here both ends count: around 100 by 20
    // takes 80 to 120.
    for (EnvironmentObject* object : std::vector(objects_)) {
        const bool inStretch = object->Z() >= fromZ && object->Z() <= toZ && !IsOnBoard(*object);
        if (inStretch || object == PoliceActiveObject || object == AmbulnaceActived) DeactiveEnvirnmentObject(*object);
    }
    if (hadAmbulance) DEACTIVEAralrm();
}

void EnvironmentAdmin::ActiveDontMakeEnvironmentObject() {
    // Set before the list is emptied, so that later steps spawn nothing. The loop ends because
    // each call erases the front entry; unlike Clear, it spares nobody on board.
    DontMakeEnvironment = true;
    while (!objects_.empty()) DeactiveEnvirnmentObject(*objects_.front());
}

bool EnvironmentAdmin::PoliceIsChasing() const {
    return PoliceActiveObject && PoliceActiveObject->CurrentPoliceCar == PoliceCarState::Detecting;
}

bool EnvironmentAdmin::PoliceIsAlert() const {
    return PoliceActiveObject &&
           (PoliceActiveObject->CanDetect || PoliceActiveObject->CurrentPoliceCar != PoliceCarState::Stand);
}

}  // namespace game
