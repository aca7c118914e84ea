/*
 * Runs the traffic of passengers and parcels on the bike, from boarding to getting off. `PickUp`
 * boards whoever is detected, and the passenger's callback completes it in `PassengerEnterEnd`.
 * One who asks to get off joins `WantExitPassengers`, is released by `SetDown` at a fitting place
 * and is struck from both lists by `Remove`. The parcel errand sends the rider out on foot and
 * ends in `DeliverParcel` or in `AbandonParcel`. Many steps depend on the bike's state, and some
 * set it.
 */
#include "match/bike/seats.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "foundation/data/enum_names.h"
#include "match/bike/bike_rig.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "progression/quests/quest_manager.h"
#include "road/people/passenger.h"

namespace game {
namespace {

constexpr float kTailLength = 1.1f;  ///< From the bike's middle to its back.
constexpr int kBestTier = 3;

CoreManager& Match() { return CoreManager::Instance(); }

}  // namespace

Seats::Seats(CarControler& bike) : bike_(bike) {
    // One door for each seat, by turns at 0.9 and -0.9 across the bike.
    for (int seat = 0; seat < bike.PassengerAvailbeNumber(); ++seat) {
        doors_.push_back(&GetNode().AddChild("Door", {seat % 2 ? -0.9f : 0.9f, 0, -0.5f}));
    }
}

bool Seats::IsFull() const { return std::ssize(MyPassengers) >= bike_.PassengerAvailbeNumber(); }

// Boarding

void Seats::PickUp() {
    const CarState state = bike_.CurrentCarState();
    if (!DetectPassenger || state == CarState::PassengerEntering) return;
    if (IsFull()) {
        if (!passengerExiting_ && state == CarState::Idle) Match().OnBikeFull.Raise();
        return;
    }
    // With the bike at 100, someone at 99 boards unasked, but one at 98 has been passed and comes
    // only for the horn.
    const bool behind = DetectPassenger->LookAtPoint().z <= bike_.Z() - kTailLength;
    if (!behind || Horning) Board(*DetectPassenger, behind);
}

void Seats::Board(Passenger& passenger, bool byHorn) {
    if (bike_.ThisPassengerIsInCar(passenger)) return;
    // The seat is taken before boarding ends, so `IsFull` already counts a passenger who is still
    // on the way. `PickedUp` waits for success.
    MyPassengers.push_back(&passenger);
    passenger.OnDisembarkEvent.Subscribe(*this, [this](Passenger& asking) {
        WantExitPassengers.push_back(&asking);
        bike_.OnWantToDisembarkEvent.Raise(asking);
    });
    bike_.PassengerEnter();
    passenger.EnterTheTaxi([this, byHorn](bool ok, bool withShipment, PassengerType type, Passenger&) {
        if (ok) PassengerEnterEnd(withShipment, type, byHorn);
    });
}

void Seats::PassengerEnterEnd(bool withShipment, PassengerType type, bool byHorn) {
    ++PickedUp;
    bike_.Rig.Audio.PlayDoorSound();
    Match().OnPassengerBoarded.Raise();
    // An engine that is off, after a second chance, still has to be started.
    if (bike_.CurrentCarState() != CarState::Off) bike_.SetCurrentCarState(CarState::Idle);
    bike_.BrakeOff();
    Match().RefreshMirror(true);
    if (withShipment) {
        CountParcels(1);
        Match().DeactiveDriverCamera();
    }
    QuestManager::Instance().PickedUpPassenger(type, byHorn, IsFull());
    // The voice hangs on the last letter of the type's name, so renaming a type can change it.
    const bool male = NameOf(type).ends_with('m');
    DriverVoices::Instance().Play({DriverDiloges::EnterPassenger,
                                   male ? DriverDiloges::EnterPassengerMale : DriverDiloges::EnterPassengerFemale});
}

// Getting off

void Seats::SetDown() {
    const CarState state = bike_.CurrentCarState();
    // Nor during an errand: the end of a drop-off would send the bike on without its rider.
    if (state == CarState::Off || bike_.IsDown() || state == CarState::DriverOut ||
        state == CarState::PassengerWithShipmentWaiting) {
        return;
    }
    const LineManager& lines = bike_.MyLineController;
    // Of four lanes, 3 counts as the kerb for an exit on the right and 0 for one on the left.
    const bool atKerb = lines.CurrentLine == (Match().CurrentExitPlanRight ? lines.Count() - 1 : 0);
    for (Passenger* passenger : WantExitPassengers) {
        // Whoever is in `OutOfLentgh` gets off from whichever lane the bike is in; the others wait
        // for the kerb. One already on the way out is not sent again.
        if (passenger->Exiting || !(atKerb || passenger->CurrentMode() == ExitingMode::OutOfLentgh)) continue;
        SetPassengerExiting(true);
        bike_.Rig.Audio.PlayDoorSound();
        passenger->ExitTaxi();
    }
}

void Seats::SetPassengerExiting(bool exiting) {
    // Raised on a change only, so `SetDown` may set it for several passengers in a row.
    if (std::exchange(passengerExiting_, exiting) != exiting) Match().OnPassengerExiting.Raise(exiting);
}

Passenger* Seats::GetAvailbeExitPassenger() const {
    const auto found = std::ranges::find_if(WantExitPassengers, [](const Passenger* passenger) {
        return passenger->CurrentMode() != ExitingMode::OutOfLentgh;
    });
    return found == WantExitPassengers.end() ? nullptr : *found;
}

Node* Seats::DoorOf(const Passenger& passenger) const {
    const auto found = std::ranges::find(WantExitPassengers, &passenger);
    // The place among those who have asked picks the door, so it can shift when someone ahead is
    // removed.
    return found == WantExitPassengers.end() ? nullptr : doors_.at(found - WantExitPassengers.begin());
}

void Seats::ExitPassneger(Passenger& passenger) {
    ++Dropped;
    if (passenger.WithShipment) CountParcels(-1);
    // The lower the mode's number, the higher the tier: 0 gives 3 and 2 gives 1.
    Match().MakeCoinRainOnCar(kBestTier - static_cast<int>(passenger.CurrentMode()));
    // Must come before `Remove`: a size of 1 means that this passenger is the last aboard.
    QuestManager::Instance().DropOffPassenger(passenger.MyType, MyPassengers.size() == 1);
    Remove(passenger);
}

void Seats::Remove(Passenger& passenger) {
    std::erase(MyPassengers, &passenger);
    std::erase(WantExitPassengers, &passenger);
    passenger.OnDisembarkEvent.Unsubscribe(*this);
    // Worked out afresh, because another passenger may still be getting off.
    SetPassengerExiting(std::ranges::any_of(WantExitPassengers, &Passenger::Exiting));
}

// Parcels

void Seats::CountParcels(int change) {
    shipmentCount_ += change;
    // One box stands for all parcels and goes only with the last of them.
    shipmentCount_ > 0 ? bike_.Rig.CurrentBox.Active() : bike_.Rig.CurrentBox.Hide();
}

Passenger* Seats::SenderOfUnfetchedParcel() const {
    // Only the latest to board is looked at, so a parcel still to be fetched must belong to that
    // passenger.
    Passenger* last = MyPassengers.empty() ? nullptr : MyPassengers.back();
    return last && last->WithShipment && !last->ShipmentOk ? last : nullptr;
}

void Seats::GetOutDriver() {
    // The bike must stand completely still; the slowest roll keeps the rider on.
    if (bike_.Speed() != 0 || bike_.IsDown() || bike_.CurrentCarState() == CarState::DriverOut) return;
    bike_.SetCurrentCarState(CarState::DriverOut);
    bike_.Rig.Audio.PlayDoorSound();
    Match().ActiveDriverCamera();
    if (!SenderOfUnfetchedParcel()) return DriverVoices::Instance().Play(DriverDiloges::GoFreeGetOut);
    After(0.1f, [this] {
        // Looked up again, since the sender may have gone during the delay.
        if (Passenger* sender = SenderOfUnfetchedParcel()) bike_.OnSetUpShipment.Raise(*sender);
    });
}

void Seats::DeliverParcel() {
    Passenger* sender = SenderOfUnfetchedParcel();
    if (!sender) return;
    sender->EnterWithShipment();
    Match().MakeCoinRainOnCar(kBestTier);
    Match().AddCoin(NecessaryInfo::Instance().ShipmentPassengerDriverCoin);
}

void Seats::GetInDriver() {
    if (bike_.CurrentCarState() != CarState::DriverOut) return;
    Match().DeactiveDriverCamera();
    GoWithoutParcel();
}

void Seats::GoWithoutParcel() {
    // Lets go of a brake held from before the errand, so that the bike does not return to `Idle`
    // with it on.
    bike_.BrakeOff();
    bike_.SetCurrentCarState(CarState::Idle);
    AbandonParcel();
}

void Seats::BreakOffErrand() {
    // Call this while the state is still `DriverOut`, or the camera is not switched back. Unlike
    // `GoWithoutParcel`, it leaves the state alone.
    if (bike_.CurrentCarState() == CarState::DriverOut) Match().DeactiveDriverCamera();
    AbandonParcel();
}

void Seats::AbandonParcel() {
    Passenger* sender = SenderOfUnfetchedParcel();
    if (!sender) return;
    bike_.OnBackWithoutShipment.Raise();
    sender->Refresh();
    // Goes past `ExitPassneger`, so this passenger brings no coins and does not count as dropped.
    Remove(*sender);
    Match().RefreshMirror(false);
}

}  // namespace game
