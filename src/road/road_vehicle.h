#pragma once

#include "foundation/vocabulary.h"
#include "road/ride_states.h"

namespace game {

namespace art {
struct Figure;
}
class EnvironmentObject;
class Passenger;

/// What the road needs of the player's bike. While one exists it is `PlayerBike()`; it must exist from the road's
/// `Start` on. The bike keeps `LineManager::CurrentLine` up to date, and its colliders follow `road/contacts.h`.
class RoadVehicle {
public:
    /// The road is laid and cleared by a point this far behind the bike.
    static constexpr float kReferenceLag = 20;

    /// The node that moves down the road. It stays on the ground during a jump.
    virtual Node& CarTransform() const = 0;
    float Z() const { return CarTransform().Position().z; }
    float MyZ() const { return Z() - kReferenceLag; }

    virtual CarState CurrentCarState() const = 0;
    /// The road never calls this on a bike that is in `Crash` or `Wasted`.
    virtual void SetCurrentCarState(CarState state) = 0;

    /// In units a second.
    virtual float Speed() const = 0;
    virtual float MinSpeed() const = 0;
    virtual float MaxSpeed() const = 0;
    /// Ridden in this match.
    virtual float TotalDistance() const = 0;

    /// Places in the world: where a passenger walks to, and where the police draw up.
    virtual Vec3 EnterPassengerToCarPosition() const = 0;
    virtual Vec3 PoliceBackCarPosition() const = 0;

    // Passengers

    /// The bike has entered or left the zone of a waiting passenger. The zone ends when the passenger starts boarding.
    virtual void UseMeForPassenger(Passenger& passenger) = 0;
    virtual void DontUseMeForPassenger(Passenger& passenger) = 0;
    /// The boarding passenger has a parcel to be fetched.
    virtual void PassengerShipmentWait() = 0;
    /// Puts the figure on the pillion, with `art::SeatPillion`; false for a bike without one. The road asks for one
    /// figure at a time, and takes it off again itself.
    virtual bool SeatPassenger(const art::Figure& figure) = 0;
    /// Null for a passenger who has not asked to get off.
    virtual Node* GetFreeDoor(Passenger& passenger) = 0;
    virtual void SetFreeDoor(Node* door) = 0;
    /// The passenger has paid and is off.
    virtual void ExitPassneger(Passenger& passenger) = 0;
    virtual bool ThisPassengerIsInCar(const Passenger& passenger) const = 0;

    // What road objects do to it

    /// `object` may be null.
    virtual void Crash(CrashType type, EnvironmentObject* object) = 0;
    /// The run-up to a ramp: `jumpSpeed` is to be reached `distance` beyond `startZ`.
    virtual void EnterToJumpPos(float jumpSpeed, float startZ, float distance) = 0;
    /// Flies for `kJumpSeconds` at `kJumpSpeedRatio` times its speed, up to `kJumpHeight`, and lands by itself.
    virtual void Jump() = 0;
    static constexpr float kJumpSeconds = 1.2f;
    static constexpr float kJumpHeight = 3.2f;
    static constexpr float kJumpSpeedRatio = 2;
    virtual void ActiveHelmet() = 0;
    /// A cone has been knocked over. While the last knock is still heard, another adds nothing.
    virtual void PlayConeSound() = 0;

protected:
    RoadVehicle() = default;
    ~RoadVehicle() = default;

private:
    friend RoadVehicle& PlayerBike();

    /// A member rather than a base, so that the bike can be a `Singleton` of its own.
    struct Listing : Singleton<Listing> {
        explicit Listing(RoadVehicle& bike) : Bike(bike) {}
        RoadVehicle& Bike;
    } listing_{*this};
};

/// Throws when there is none.
inline RoadVehicle& PlayerBike() { return RoadVehicle::Listing::Instance().Bike; }

}  // namespace game
