#pragma once

#include <vector>

#include "foundation/data/road_kinds.h"
#include "foundation/vocabulary.h"

namespace game {

class CarControler;
class Passenger;

/// The bike's side of its passengers: who boards at a stop, who gets off, and the parcels that the rider fetches on
/// foot. The road keeps a passenger alive for as long as it is listed here.
class Seats : public Component {
public:
    explicit Seats(CarControler& bike);

    std::vector<Passenger*> MyPassengers;
    std::vector<Passenger*> WantExitPassengers;
    Passenger* DetectPassenger = nullptr;  ///< Waits in the zone that the bike is in.
    int PickedUp = 0;
    int Dropped = 0;
    bool Horning = false;  ///< Only the horn calls a passenger who stands behind the bike.

    /// In each step in which the brake holds the bike.
    void PickUp();
    /// In each step at a standstill.
    void SetDown();
    bool PassengerExiting() const { return passengerExiting_; }
    /// The first who wants off and is still within the marked stretch, or null.
    Passenger* GetAvailbeExitPassenger() const;
    Node* DoorOf(const Passenger& passenger) const;
    void ExitPassneger(Passenger& passenger);
    void Remove(Passenger& passenger);

    void GetOutDriver();
    void GetInDriver();
    void DeliverParcel();
    /// Rides on, and leaves the sender of the parcel waiting.
    void GoWithoutParcel();
    /// A crash or an arrest ends the walk, and the errand with it.
    void BreakOffErrand();

private:
    void Board(Passenger& passenger, bool byHorn);
    void PassengerEnterEnd(bool withShipment, PassengerType type, bool byHorn);
    void SetPassengerExiting(bool exiting);
    void CountParcels(int change);
    Passenger* SenderOfUnfetchedParcel() const;
    void AbandonParcel();
    bool IsFull() const;

    CarControler& bike_;
    std::vector<Node*> doors_;
    bool passengerExiting_ = false;
    int shipmentCount_ = 0;
};

}  // namespace game
