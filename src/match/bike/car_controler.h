#pragma once

#include <vector>

#include "economy/garage/consumer.h"
#include "foundation/data/road_kinds.h"
#include "match/bike/driving_limits.h"
#include "road/line_manager.h"
#include "road/road_vehicle.h"

namespace game {

class CameraSystem;
class CarAudioSystem;
class CarModel;
class Collisions;
class LaneChanger;
class Seats;
class Starter;
class Throttle;
struct BikeRig;

/// The player's bike. It holds the state and runs the step; the work is shared out among its parts:
///
///     Starter      cranking and stalling          Seats       passengers, parcels, getting off and on
///     Throttle     gas, brake, wheelie, speed     Collisions  crashes, the helmet, the ghost after a second chance
///     LaneChanger  lane changes and near misses   BikeRig     what is seen and heard
///
/// An input that does not fit the state is ignored. Only `RefreshCar` leads out of `Crash` and `Wasted`.
class CarControler final : public Component, public Singleton<CarControler>, public RoadVehicle {
public:
    /// The values of `OnChangeLineClick`.
    static constexpr int kRight = 1;
    static constexpr int kLeft = 2;
    /// The speed board shows km/h, this many for each unit a second.
    static constexpr float kShownSpeedRatio = 4;

    /// Builds `bike`, which must outlive it, with that rider of the catalogue, and stands it on the current lane.
    CarControler(const CarItem& bike, int rider, LineManager& lines);

    // State

    CarState CurrentCarState() const override { return state_; }
    void SetCurrentCarState(CarState state) override;
    /// Before a state is entered, unless it is the one before the present one.
    Event<CarState> OnChangeCarState;
    /// Idle or under gas: the states in which it can be steered and braked.
    bool IsDriving() const;
    /// Crashed or arrested.
    bool IsDown() const { return state_ == CarState::Crash || state_ == CarState::Wasted; }

    Node& CarTransform() const override { return GetNode(); }
    float Speed() const override { return speed_; }
    void SetSpeed(float speed);
    float MinSpeed() const override { return Limits.MinSpeed; }
    float MaxSpeed() const override { return Limits.MaxSpeed; }
    float TotalDistance() const override { return static_cast<float>(totalDistance_); }
    /// The part of it ridden above the league's speed.
    float TotalDistanceOverSpeed() const { return static_cast<float>(totalDistanceOverSpeed_); }
    double StartGameTime = 0;  ///< On the clock of `Time().Now()`.
    Event<float> PlayerChangePosZEvent;
    /// Speeding, the horn or a stop: an offence, if the section forbids it.
    Event<Abuse> OnAbuseProbabiltityEvent;

    // Set-up

    const CarItem& MyCar;
    const Consumer MyConsumer;
    DrivingLimits Limits;
    /// Works the limits out again from the present wear, and draws a new start time. In the lesson it also ends the
    /// gentler limits, though the bike still never stalls.
    void AgainInit();
    /// The lesson's gentler bike, which never stalls.
    void ActiveTutorialMode(int startingTime, float minSpeed, float reduceBrake, float maxSpeed);
    bool TutorialMode = false;

    LineManager& MyLineController;
    CameraSystem* MyCameraSystem = nullptr;  ///< Is told the state in each step.
    BikeRig& Rig;
    CarModel& GetCarModel() const;
    CarAudioSystem& MyAudio() const;

    // The rider's inputs

    void AccelerationOn();
    void AccelerationOff();
    void BrakeOn();
    void BrakeOff();
    bool Braking() const;
    /// The wheelie. The `free` one runs on a budget that refills.
    void HandBrakeOn(bool free);
    void HandBrakeOff();
    bool IsAirTire() const;
    /// What is left of that budget, from 0 to 1.
    float GetAirTireTimeRate() const;
    /// How far the cranking has come, from 0 to 1.
    float GetStartingRate() const;
    void ResetAirTire();
    void OnChangeLineClick(int direction);
    /// The horn lets go by itself after three seconds.
    void OnHornClick_Down();
    void OnHornClick_Up();
    bool Horning() const;

    // Jumps

    void EnterToJumpPos(float jumpSpeed, float startZ, float distance) override;
    void Jump() override;
    void JumpBackToIdle();
    /// A cry from the rider or a passenger, for a jump or else a near miss.
    void PlayJumpAndMooiiDrvierOrPassengers(bool jump) const;

    // Passengers

    /// In the order of boarding, and those of them who have asked to get off.
    const std::vector<Passenger*>& MyPassengers() const;
    const std::vector<Passenger*>& WantExitPassengers() const;
    int PassengerAvailbeNumber() const;
    /// Picked up in this match, and set down.
    int CurrnetPassengerCount() const;
    int DroppedPassengerCount() const;
    Event<Passenger&> OnWantToDisembarkEvent;

    Vec3 EnterPassengerToCarPosition() const override;
    void UseMeForPassenger(Passenger& passenger) override;
    void DontUseMeForPassenger(Passenger& passenger) override;
    void PassengerShipmentWait() override { SetCurrentCarState(CarState::PassengerWithShipmentWaiting); }
    void PassengerEnter() { SetCurrentCarState(CarState::PassengerEntering); }
    void PassengerJumpDown(Passenger& passenger);
    bool SeatPassenger(const art::Figure& figure) override;
    Node* GetFreeDoor(Passenger& passenger) override;
    /// Each place in the queue has a door of its own, so there is nothing to give back.
    void SetFreeDoor(Node*) override {}
    void ExitPassneger(Passenger& passenger) override;
    bool ThisPassengerIsInCar(const Passenger& passenger) const override;

    // The rider on foot

    void GetOutDriver();
    void GetInDriver();
    /// He has brought the parcel: its sender boards and the bonus is paid.
    void DriverFinishedShipmentProject();
    /// This passenger's parcel is to be laid on the ground,
    Event<Passenger&> OnSetUpShipment;
    /// or taken away again.
    Event<> OnBackWithoutShipment;

    // Trouble

    void Crash(CrashType type, EnvironmentObject* object) override;
    Vec3 PoliceBackCarPosition() const override;
    void PoliceDetectMe();
    /// The second chance: it stands with its engine off, and is a ghost for four seconds from the next start.
    void RefreshCar();
    bool IsGhost() const;

    void ActiveHelmet() override;
    void DeactiveHelmet();
    void PlayConeSound() override;
    bool IsHelmetOn() const { return GetHelmetTime() > 0; }
    /// The seconds that it still lasts.
    float GetHelmetTime() const;
    Event<bool> OnHelmet;

private:
    void Start() override;
    void Update() override;

    void Enter(CarState state);
    void ShowState();
    void SoundState();
    void ReadDebugKeys();
    void WatchStandstill();
    void WearWithDistance();
    void Advance();
    void UpdateCamera();

    Starter& starter_;
    Throttle& throttle_;
    LaneChanger& laneChanger_;
    Seats& seats_;
    Collisions& collisions_;

    CarState state_ = CarState::Off;
    CarState lastState_ = CarState::Off;
    double stateSince_ = 0;
    float speed_ = 0;
    float lastZ_ = 0;
    float lastWearZ_ = 0;
    double totalDistance_ = 0;
    double totalDistanceOverSpeed_ = 0;
};

}  // namespace game
