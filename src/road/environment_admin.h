#pragma once

#include <memory>
#include <vector>

#include "road/law/pursuer.h"
#include "road/line_manager.h"
#include "road/sections.h"
#include "road/spawner/pool.h"
#include "road/spawner/spawn_kind.h"

namespace game {

class ChunkMaker;
class ObstacleCar;
class Passenger;
class Spawner;

/// The road of a match: it lays tiles ahead of the bike, keeps the sections, has the spawner place objects, and takes
/// down what falls behind. It answers questions about the objects that it lists. Pointers to road objects hold for as
/// long as the scene, but the object may be hidden or placed anew.
class EnvironmentAdmin : public Component, public Singleton<EnvironmentAdmin> {
public:
    EnvironmentAdmin(LineManager& lines, ChunkMaker& tiles);
    ~EnvironmentAdmin() override;

    /// One step of play. `referenceZ` is `RoadVehicle::MyZ`.
    void UpdatePlayerPosition(float referenceZ, float bikeZ);

    LineManager& MyLineManager;
    ChunkMaker& ChunkDetails;

    // Sections

    SectionList Sections;
    /// In every step, for each section that holds the bike on the street; none does in the metro.
    Event<const SectionRef&, SectionType> OnEnterSectonsEvent;
    /// In every step in which the match's current section lies behind the bike, or the bike is in the metro.
    Event<> OnExitSectionsEvent;
    bool AvaibleThisSectionType(SectionType type) const { return Sections.Has(type); }

    // The spawner. A kind without a pool is never placed.

    /// Stocks a kind, once, before the first step; `content/road.json` says with how many objects.
    ///
    ///     admin.GivePool(SpawnKind::Pit, {BuildPit});
    void GivePool(SpawnKind kind, const std::vector<ObjectTemplate>& templates,
                  Pool::Filling filling = Pool::Filling::InTurn);
    /// Null for a kind without a pool.
    const Maker* MakerOf(SpawnKind kind) const;
    /// Places and lists an object as the spawner would, whatever its rules say; with `only`, one of that type. Null
    /// when none is free, and for a second police car or ambulance.
    EnvironmentObject* Place(SpawnKind kind, int lineNumber, float z, ObstacleType only = ObstacleType::None);
    /// Orders a drop-off box for the passenger.
    void PassengerNeedEndTrip(Passenger& passenger);

    // The listed objects

    /// In the order of placing, each at most once.
    const std::vector<EnvironmentObject*>& ActiveEnvironments() const { return objects_; }
    void List(EnvironmentObject& object);
    /// Drops it from the list and leaves it shown: for a pickup that plays its last motion.
    void Unlist(EnvironmentObject& object);
    /// Takes a listed object down; any other is left alone.
    void DeactiveEnvirnmentObject(EnvironmentObject& object);

    // Bumps, ramps and pedestrians count as lying in every lane.

    /// The nearest one beyond `z`, or null.
    EnvironmentObject* SearchFirstEnvironmentObjectInLine(int lineNumber, float z) const;
    /// The furthest one that is not a coin, or null.
    EnvironmentObject* SearchLastEnvironmentObjectInLine(int lineNumber) const;
    /// The traffic cars of a lane that lie beyond `z` by less than `distance`.
    std::vector<ObstacleCar*> FindRadarObstacleCars(float z, float distance, int lineNumber) const;

    // Clearing spares those on board. It takes the police car and the ambulance wherever they are.

    void DeleteForwardEO(float distance);
    void DeleteAroundEnvironmentObject(float z, float distance);
    /// Takes everything down. From then on nothing is spawned and only plain tiles are laid.
    void ActiveDontMakeEnvironmentObject();
    bool DontMakeEnvironment = false;

    // The police car and the ambulance

    Pursuer* PoliceActiveObject = nullptr;
    bool PoliceActivated() const { return PoliceActiveObject; }
    bool PoliceIsChasing() const;
    /// It has noticed an offence, or is chasing or arresting.
    bool PoliceIsAlert() const;

    EnvironmentObject* AmbulnaceActived = nullptr;
    bool AmblanceActive = false;  ///< An ambulance that crashes clears it.
    /// An ambulance asks for the lane alarm,
    Event<EnvironmentObject&> IwANTalarm;
    void IwantAlarm(EnvironmentObject& ambulance) { IwANTalarm.Raise(ambulance); }
    /// and the alarm is called off.
    Event<> OnAlarmStopped;
    void DEACTIVEAralrm() { OnAlarmStopped.Raise(); }

private:
    void Start() override;

    void AnnounceSections(float bikeZ);
    void TakeDownPassed(float referenceZ);
    void Clear(float fromZ, float toZ);

    std::unique_ptr<Spawner> spawner_;
    std::vector<EnvironmentObject*> objects_;
    float playerZ_ = 0;
};

}  // namespace game
