/*
 * Runs a ride from waiting to payment. Activate borrows a figure and waits; the zone's trigger
 * offers the passenger to the bike, and EnterTheTaxi starts the walk that ends in FinishBoarding,
 * by way of EnterWithShipment if there is a parcel. Update then watches the distance until the
 * passenger asks to get off. ExitTaxi brings a new figure, which pays in ComeAndPay unless it is a
 * jump, and FinishExit frees the bike. The flags in `trip_` keep steps from happening twice in one
 * placement.
 */
#include "road/people/passenger.h"

#include "art/city/street.h"
#include "art/props/markers.h"
#include "engine/animation/animator.h"
#include "foundation/data/statistics_data.h"
#include "foundation/voices/driver_voices.h"
#include "progression/league/league_rewards.h"
#include "road/contacts.h"
#include "road/people/npc.h"
#include "road/road_match.h"
#include "road/road_tuning.h"
#include "road/road_vehicle.h"

namespace game {
namespace {

constexpr float kStandAside = 1;  ///< From the middle of the lane, towards the nearer kerb.
constexpr float kBoardingSecondsPerUnit = 0.6f;
constexpr float kPayingSecondsPerUnit = 0.3f;
constexpr float kPavementSpot = 7.5f;
constexpr float kOutOfSight = 30;

float SideOf(float x) { return x < 0 ? -1 : 1; }

void StrollToPavement(Npc& figure, float side) {
    const Vec3 from = figure.GetNode().Position();
    figure.StrollTo({side * (art::kPavementX + 1), from.y, from.z + 1});
}

}  // namespace

// Keeps the zone's built size, because a tutorial placement enlarges the collider and Activate has
// to restore it.
Passenger::Passenger(const Parts& parts) : parts_(parts), zoneSize_(parts.Zone.Size) {}

void Passenger::Activate(int lineNumber, float z, LineManager& lines) {
    const NecessaryInfo& info = NecessaryInfo::Instance();
    // The object is used again, so the flags of the last placement, the tutorial's among them,
    // must go before anything reads them.
    trip_ = {};
    ShipmentOk = PassengerGoingExit = Exiting = false;
    IsVip = Random().Value() < info.PassengerWithShipment_Vip_Buyyed;
    WithShipment = Random().Value() <= info.PassengerWithShipmentChangeBuyyed;
    ShipmentNummber = WithShipment ? Random().Int(0, 4) : 0;
    parts_.Zone.Size = zoneSize_;
    GetNode().SetY(0);
    EnvironmentObject::Activate(lineNumber, z, lines);

    const Vec3 place = GetNode().Position();
    // At x = -3 the figure stands at -4, at x = 3 it stands at 4.
    const Vec3 aside(SideOf(place.x) * kStandAside, 0, 0);
    TakeFigure(IsVip, place + aside);
    MyType = figure_->MyType;
    parts_.ShipmentIcon.SetLocalPosition(aside + engine::kUp * (figure_->Figure.Height + 0.7f));
    parts_.VipIcon.SetLocalPosition(aside + engine::kUp * (figure_->Figure.Height + 1.6f));
    SetState(StatePassenger::ReadyForEntering);
}

bool Passenger::CanDeactive(float referenceZ) const {
    // `InTaxi` lasts from EnterTheTaxi until Refresh or FinishExit, so walking to the bike and
    // paying count as on board too.
    return state_ != StatePassenger::InTaxi && EnvironmentObject::CanDeactive(referenceZ);
}

void Passenger::Deactive() {
    // Withdraws from the bike and from the match's list first, so that neither goes on holding a
    // passenger who is no longer placed.
    PlayerBike().DontUseMeForPassenger(*this);
    std::erase(CurrentMatch().PassengerWaitingForAlertExitList, this);
    Release(figure_);
    Release(traveller_);
    state_ = StatePassenger::Normal;
    EnvironmentObject::Deactive();
}

Vec3 Passenger::LookAtPoint() const { return GetNode().Position(); }

void Passenger::PlayVoice(std::initializer_list<PassengerDialogs> lines) const {
    // The voice outlasts the figure's return to the stock, so a load whose sender was left behind
    // can still ask to get off.
    if (voices_) voices_->Play(lines);
}

void Passenger::DeactiveShipmentBaseForTutorial() {
    trip_.ForTutorial = true;
    WithShipment = false;
    // Scales the built size and not the current one, so a second call does not enlarge the zone
    // further.
    parts_.Zone.Size = zoneSize_ * Vec3(2, 2, 3);
    ShowIcons();
}

void Passenger::Update() {
    // Repeated in each update because the match can switch the icons off and on at any time.
    ShowIcons();
    if (state_ == StatePassenger::InTaxi && !trip_.Asked) WatchTrip();
    // A sender who stays behind is soon forgotten, and the figure can serve again.
    if (trip_.Boarded && !Exiting && Z() < PlayerBike().Z() - kOutOfSight) Release(figure_);
}

void Passenger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && state_ == StatePassenger::ReadyForEntering) PlayerBike().UseMeForPassenger(*this);
}

void Passenger::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) PlayerBike().DontUseMeForPassenger(*this);
}

void Passenger::SetState(StatePassenger state) {
    state_ = state;
    const bool waiting = state == StatePassenger::ReadyForEntering;
    parts_.Box.SetActive(waiting);
    parts_.Zone.SetEnabled(waiting);
    SetMotion("TakeTaxi", waiting);
    // The point lies behind the node, so the waiting figure looks back at the oncoming bike and,
    // standing aside, slightly in towards the lane. This state needs a figure; for the others
    // `SetMotion` accepts that there is none.
    if (waiting) figure_->Face(GetNode().Position() - engine::kForward * 4.f);
    ShowIcons();
}

void Passenger::SetMotion(std::string_view name, bool on) {
    if (figure_) figure_->Figure.Motion.SetBool(name, on);
}

void Passenger::TakeFigure(bool isVip, Vec3 position) {
    // Drawn before the last one goes back, so that it is somebody else.
    Npc& figure = NpcManager::Instance().GetFree(isVip);
    Release(figure_);
    figure_ = &figure;
    voices_ = &figure.MyVoices;
    figure.Active(position);
    // From here on the node carries the figure, which is why WalkToBike and ComeAndPay move only
    // the node.
    figure.SetParent(GetNode());
}

// Accepts null and leaves the caller's pointer null, so releasing twice does no harm. A figure on
// the pillion also gives up the shared seat, which would otherwise stay taken by a hidden figure.
void Passenger::Release(Npc*& figure) {
    if (!figure) return;
    if (Npc*& pillion = NpcManager::Instance().Pillion; pillion == figure) pillion = nullptr;
    std::exchange(figure, nullptr)->Deactive();
}

void Passenger::ShowIcons() {
    const bool shown = WithShipment && !ShipmentOk && !CurrentMatch().CantShowShipmentIconBool;
    parts_.ShipmentIcon.SetActive(shown);
    parts_.VipIcon.SetActive(shown && IsVip);
}

// Boarding

void Passenger::EnterTheTaxi(EnteringAction onEntered) {
    if (trip_.Boarded) return onEntered(false, false, MyType, *this);

    const NecessaryInfo& info = NecessaryInfo::Instance();
    PassengerGoingExit = true;
    onEntered_ = std::move(onEntered);
    TripLength = Random().Range(info.MinTripLength, info.MaxTripLength);
    trip_.StartZ = PlayerBike().Z();
    SetState(StatePassenger::InTaxi);
    // Refresh leaves this flag set, so a passenger who is called a second time boards without
    // repeating the greeting.
    if (!std::exchange(trip_.Greeted, true)) {
        if (WithShipment) {
            PlayVoice({PassengerDialogs::WantEnter});
        } else {
            PlayVoice({PassengerDialogs::WantEnter, PassengerDialogs::WantEnterWithoutBar});
        }
    }
    // A walk still running from before would move the node together with the new one.
    StopRoutines();
    StartRoutine(WalkToBike());
}

Routine Passenger::WalkToBike() {
    // Measured afresh at each step, so the walk follows a bike that rolls on, and its sign gives
    // the direction.
    const auto gap = [this] { return PlayerBike().EnterPassengerToCarPosition().z - Z(); };
    figure_->Face(figure_->GetNode().Position() + engine::kForward * gap());
    SetMotion("Walk", true);
    do {
        co_await engine::NextStep();
        // The step starts from 0, so it never passes the gap. At 0.6 seconds per unit, a gap of 3
        // to a standing bike shrinks to 0.5 in about 1.5 seconds.
        GetNode().Translate({0, 0, engine::MoveTowards(0, gap(), Time().Delta() / kBoardingSecondsPerUnit)});
    } while (std::abs(gap()) >= 0.5f);
    SetMotion("Walk", false);
    figure_->Face(PlayerBike().CarTransform().Position());

    if (!WithShipment) {
        StartRoutine(FinishBoarding());
        co_return;
    }
    PlayVoice({PassengerDialogs::Shipment});
    PlayerBike().PassengerShipmentWait();
}

void Passenger::EnterWithShipment() {
    ShipmentOk = true;
    StartRoutine(FinishBoarding());
}

void Passenger::Refresh() {
    // Once FinishBoarding has begun there is no way back to waiting; stopping it halfway would
    // leave the bike without its answer.
    if (trip_.Boarded) return;
    StopRoutines();
    PassengerGoingExit = false;
    SetMotion("Walk", false);
    SetState(StatePassenger::ReadyForEntering);
}

Routine Passenger::FinishBoarding() {
    // Set before the pause, so that a second EnterWithShipment in that half second cannot board
    // twice.
    if (std::exchange(trip_.Boarded, true)) co_return;
    if (!WithShipment) CurrentMatch().ShowPassengerIcon(false, figure_->GetNode(), PlayerBike().CarTransform());
    co_await Seconds(0.5f);

    // Must come before the stroll: it empties `figure_` when the figure takes the seat, so only
    // one who stays behind walks to the pavement.
    TakePillion();
    if (figure_) StrollToPavement(*figure_, SideOf(figure_->GetNode().Position().x));
    onEntered_(true, WithShipment, MyType, *this);
    PassengerGoingExit = false;
    CountForLeague(LeagueType::PassengerPickUpMatch);
    StatisticsData::Instance().AddSdValue(StatisticsData::SDType::PassengerPickUpCount);
}

void Passenger::TakePillion() {
    Npc*& pillion = NpcManager::Instance().Pillion;
    // `SeatPassenger` is tested last, so the bike is asked only when there is no parcel, the
    // pillion is free and a figure is there.
    if (WithShipment || pillion || !figure_ || !PlayerBike().SeatPassenger(figure_->Figure)) return;
    pillion = traveller_ = std::exchange(figure_, nullptr);
}

// Getting off

void Passenger::WatchTrip() {
    // With a start at 100 and a length of 250, the passenger asks once the bike is beyond 350.
    if (PlayerBike().Z() <= trip_.StartZ + TripLength) return;
    std::vector<Passenger*>& heldBack = CurrentMatch().PassengerWaitingForAlertExitList;
    // This runs in each update until the passenger has asked, so the old entry goes first;
    // otherwise the list would fill with duplicates.
    std::erase(heldBack, this);
    if (CurrentMatch().CanPassengerAlertToExit()) {
        StartExiting();
    } else {
        heldBack.push_back(this);
    }
}

void Passenger::StartExiting() {
    // Ends the watching in Update. The position stored next is the zero point from which
    // CurrentMode measures the zone.
    trip_.Asked = true;
    trip_.AskToExitPosz = PlayerBike().Z();
    PlayVoice({PassengerDialogs::WantToExit});
    OnDisembarkEvent.Raise(*this);
}

ExitingMode Passenger::CurrentMode() const { return ZoneAfter(PlayerBike().Z() - trip_.AskToExitPosz); }

void Passenger::ExitTaxi(bool jump) {
    RoadVehicle& bike = PlayerBike();
    if (bike.CurrentCarState() != CarState::Crash && bike.CurrentCarState() != CarState::Wasted) {
        bike.SetCurrentCarState(CarState::PassengerExiting);
    }
    // Keeps Update from releasing the new figure as a sender left behind. The door taken next is
    // held until FinishExit hands it back.
    Exiting = true;
    door_ = bike.GetFreeDoor(*this);
    CountForLeague(LeagueType::PassengerDropMatch);
    StatisticsData::Instance().AddSdValue(StatisticsData::SDType::PassengerDropOffCount);

    const Vec3 stop = bike.CarTransform().Position();
    const float side = Random().Int(0, 2) ? 1 : -1;
    const Vec3 pavement(side * kPavementSpot, stop.y, stop.z + static_cast<float>(Random().Int(-1, 1)));
    // The node moves first because the new figure is shown where the node stands.
    GetNode().SetPosition(jump && door_ ? door_->Position() : pavement);
    TakeFigure(false, GetNode().Position());
    LeavePillion(SideOf(stop.x));
    if (jump) {
        After(0.2f, [this] { FinishExit(); });
    } else {
        StartRoutine(ComeAndPay(pavement));
    }
}

void Passenger::LeavePillion(float side) {
    if (!traveller_) return;
    NpcManager::Instance().Pillion = nullptr;
    // Hangs the figure back on the stock and resets its turn and scale before it is shown beside
    // the bike. `traveller_` stays set, so that Deactive can still return the stroller.
    traveller_->Deactive();
    traveller_->Active(PlayerBike().CarTransform().Position() + Vec3(side * 0.7f, 0, -1.2f));
    StrollToPavement(*traveller_, side);
}

Routine Passenger::ComeAndPay(Vec3 from) {
    const Vec3 stop = PlayerBike().CarTransform().Position();
    const Vec3 to = stop + engine::Normalized(from - stop) * 0.75f + engine::kForward * Random().Range(-0.6f, 0.6f);
    // Only the sideways distance counts: from x = 7.5 to 0.75 takes about 2 seconds. If it is 0
    // the loop is skipped, so nothing is divided by zero.
    const float seconds = std::abs(from.x - to.x) * kPayingSecondsPerUnit;

    figure_->Face(to);
    figure_->Figure.Motion.Speed = 2;
    SetMotion("Walk", true);
    for (float time = 0; time < seconds;) {
        co_await engine::NextStep();
        time += Time().Delta();
        GetNode().SetPosition(engine::Lerp(from, to, time / seconds));
    }
    figure_->Figure.Motion.Speed = 1;
    SetMotion("Walk", false);

    PayMoney();
    co_await Seconds(0.5f);
    FinishExit();
}

void Passenger::PayMoney() {
    if (trip_.ForTutorial || std::exchange(trip_.Paid, true)) return;

    // Read at the moment of paying, so any distance the bike covers before then still counts.
    const ExitingMode zone = CurrentMode();
    const bool content = zone == ExitingMode::Green || zone == ExitingMode::Yellow;
    PlayVoice({content ? PassengerDialogs::GreenExit : PassengerDialogs::RedOrOutExit});
    DriverVoices::Instance().Play(content                    ? DriverDiloges::PassengerGreenPay
                                  : zone == ExitingMode::Red ? DriverDiloges::PassengerRedPay
                                                             : DriverDiloges::PassengerDontPay);

    // `OutOfLentgh` comes through here as well, with a fare of 0.
    const int fare = FareOf(TripLength, zone);
    CurrentMatch().AddCoin(fare);
    StatisticsData::Instance().AddSdValue(StatisticsData::SDType::TaxiFare, static_cast<float>(fare));
}

void Passenger::FinishExit() {
    RoadVehicle& bike = PlayerBike();
    Exiting = false;
    bike.ExitPassneger(*this);
    bike.SetFreeDoor(std::exchange(door_, nullptr));
    SetState(StatePassenger::Normal);
    CurrentMatch().RefreshMirror(false);
    // A bike that has crashed or been arrested meanwhile stays so.
    if (bike.CurrentCarState() == CarState::PassengerExiting) bike.SetCurrentCarState(CarState::Idle);
    CurrentMatch().ShowPassengerIcon(ShipmentOk, bike.CarTransform(), figure_->GetNode());
    // The side is taken from the bike and not from the middle of the road: a payer at x = 2 beside
    // a bike at x = 3 leaves to the left.
    StrollToPavement(*figure_, SideOf(GetNode().Position().x - bike.CarTransform().Position().x));
}

Passenger& BuildPassenger(Node& node) {
    const RoadTuning& tuning = RoadTuning::Get();
    const Vec2 zone(art::kLaneWidth - 0.2f, tuning.ZoneBefore + tuning.ZoneAfter);
    // The zone is not centred on the node: with 6 before and 2 after, it is 8 long with its middle
    // at -2, and reaches from -6 to 2.
    const float middleZ = (tuning.ZoneAfter - tuning.ZoneBefore) / 2;

    Node& box = node.AddChild("Box", {0, 0, middleZ});
    art::BuildPassengerZone(box, zone);
    Node& parcel = node.AddChild("ShipmentIcon");
    art::BuildBadge(parcel, art::Badge::Parcel);
    Node& vip = node.AddChild("VipIcon");
    art::BuildBadge(vip, art::Badge::Vip);
    Collider& trigger = AddStandingBox(node, {zone.x, 2, zone.y}, layer::kKeepClear, {}, middleZ);
    return node.Add<Passenger>(Passenger::Parts{trigger, box, parcel, vip});
}

}  // namespace game
