#pragma once

#include <functional>

#include "road/objects/environment_object.h"
#include "road/people/fare.h"
#include "road/people/passenger_voices.h"

namespace game {

class Npc;

/// Done or not yet placed; boarding or riding; waiting for a ride.
enum class StatePassenger { Normal, InTaxi, ReadyForEntering };

/// Someone who waves for a ride in a marked zone, boards when the bike stops there, asks to get off after a trip of
/// random length and pays by how promptly the bike stops.
///
/// The pillion holds one person. Whoever finds it taken, or has a parcel, sends the load alone and stays behind. At
/// the end of every trip somebody comes from the pavement to take the load and pay.
class Passenger : public EnvironmentObject {
public:
    struct Parts {
        Collider& Zone;
        Node& Box;  ///< The zone's marking.
        Node& ShipmentIcon;
        Node& VipIcon;
    };
    /// Whether boarding succeeded, whether with a parcel, and who it is.
    using EnteringAction = std::function<void(bool ok, bool withShipment, PassengerType, Passenger&)>;

    explicit Passenger(const Parts& parts);

    void Activate(int lineNumber, float z, LineManager& lines) override;
    /// Never while on board.
    bool CanDeactive(float referenceZ) const override;
    void Deactive() override;

    StatePassenger CurrentPassenger() const { return state_; }
    /// Where the figure stands; a passenger behind the bike's tail must be called with the horn.
    Vec3 LookAtPoint() const;

    // Boarding

    /// Walks to the bike. With a parcel it calls `RoadVehicle::PassengerShipmentWait` there and waits for
    /// `EnterWithShipment` or `Refresh`. One who has already boarded answers "not ok" at once.
    void EnterTheTaxi(EnteringAction onEntered);
    void EnterWithShipment();
    /// The bike went on without the parcel: back to waiting.
    void Refresh();

    // Getting off

    /// Asks to get off, as it does by itself at the end of the trip.
    void StartExiting();
    Event<Passenger&> OnDisembarkEvent;
    ExitingMode CurrentMode() const;
    /// Holds the bike in `PassengerExiting` until the fare is paid, then calls `RoadVehicle::ExitPassneger` and puts
    /// the bike in `Idle`. With `jump` the passenger is off at once and pays nothing.
    void ExitTaxi(bool jump = false);
    /// Pays, once.
    void PayMoney();

    void PlayVoice(std::initializer_list<PassengerDialogs> lines) const;
    /// Makes it the lesson's passenger: no parcel, no fare, and a zone that is hard to miss.
    void DeactiveShipmentBaseForTutorial();

    PassengerType MyType{};
    bool IsVip = false;
    bool WithShipment = false;
    bool ShipmentOk = false;  ///< The parcel has been fetched.
    int ShipmentNummber = 0;  ///< Which of four parcels it is.
    float TripLength = 0;
    bool PassengerGoingExit = false;  ///< Boarding is under way.
    bool Exiting = false;             ///< Getting off is under way.

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetState(StatePassenger state);
    void TakeFigure(bool isVip, Vec3 position);
    static void Release(Npc*& figure);
    void ShowIcons();
    void WatchTrip();
    Routine WalkToBike();
    Routine FinishBoarding();
    void TakePillion();
    void LeavePillion(float side);
    void SetMotion(std::string_view name, bool on);
    Routine ComeAndPay(Vec3 from);
    void FinishExit();

    Parts parts_;
    const Vec3 zoneSize_;
    StatePassenger state_ = StatePassenger::Normal;
    Npc* figure_ = nullptr;     ///< Stands at this node.
    Npc* traveller_ = nullptr;  ///< Rides on the pillion, or has just left it.
    const PassengerVoices* voices_ = nullptr;
    EnteringAction onEntered_;
    Node* door_ = nullptr;

    /// All that one placement goes through.
    struct Trip {
        bool ForTutorial = false;
        bool Greeted = false;
        bool Boarded = false;
        bool Asked = false;
        bool Paid = false;
        float StartZ = 0;
        float AskToExitPosz = 0;
    } trip_;
};

Passenger& BuildPassenger(Node& node);

}  // namespace game
