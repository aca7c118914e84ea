/*
 * Runs the player's bike as a state machine and leaves the detail to helpers on the same node:
 * starter, throttle, lane changer, seats and collisions. State changes pass through `Enter`, which
 * brings looks, sound and helpers into line; `SetCurrentCarState` is the guarded way in and does
 * nothing while the bike is down. Each step settles state and speed first, then moves the bike,
 * then frames it with the camera. The rider's inputs mostly go straight to a helper.
 */
#include "match/bike/car_controler.h"

#include <algorithm>
#include <optional>

#include "art/people/riding.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "foundation/data/statistics_data.h"
#include "foundation/scenes/scene_loader.h"
#include "match/bike/bike_rig.h"
#include "match/bike/collisions.h"
#include "match/bike/lane_changer.h"
#include "match/bike/seats.h"
#include "match/bike/starter.h"
#include "match/bike/throttle.h"
#include "match/camera/camera_system.h"
#include "match/core_manager.h"
#include "progression/quests/quest_manager.h"
#include "road/people/passenger.h"

namespace game {
namespace {

// Compared with the raw `speed_`, not with the shown speed.
constexpr float kSpeedLimit = 30;
constexpr float kUnitsPerWearStep = 10;
constexpr float kHornSeconds = 3;
constexpr float kCrashCameraDelay = 1;
constexpr float kRiderCriesChance = 0.6f;
constexpr Vec3 kBoardingPlace{0.6f, 0, -0.5f};
constexpr Vec3 kPolicePlace{0, 0, -0.2f};

/// What entering a state changes in the bike's looks; the rest stays as it was.
struct StateLook {
    std::optional<int> BodyState;
    std::optional<ExhaustCarStat> Exhaust;
};

// `BodyState` is the number given to the body animator's "State". An empty field leaves that part
// alone: braking keeps the exhaust as it was, and a jump keeps both.
StateLook LookOf(CarState state) {
    switch (state) {
        case CarState::Off:
        case CarState::Wasted: return {0, ExhaustCarStat::Off};
        case CarState::Starting: return {1, {}};
        case CarState::Idle: return {2, ExhaustCarStat::Idle};
        case CarState::SpeedUp: return {2, ExhaustCarStat::SpeedUp};
        case CarState::Braking:
        case CarState::PassengerEntering: return {2, {}};
        case CarState::Crash: return {3, ExhaustCarStat::Off};
        case CarState::DriverOut: return {4, {}};
        default: return {};
    }
}

// Empty for states without a framing of their own, such as `Wasted`; the camera then gets no new
// framing.
std::optional<CameraStates> FramingOf(CarState state) {
    switch (state) {
        case CarState::Off: return CameraStates::Off;
        case CarState::Starting: return CameraStates::Starting;
        case CarState::Idle:
        case CarState::BeforeJump:
        case CarState::Jump: return CameraStates::Idel;
        case CarState::SpeedUp: return CameraStates::Acceleration;
        case CarState::Braking: return CameraStates::Braking;
        case CarState::Crash: return CameraStates::Crash;
        case CarState::DriverOut: return CameraStates::DriverOut;
        default: return {};
    }
}

CoreManager& Match() { return CoreManager::Instance(); }

}  // namespace

CarControler::CarControler(const CarItem& bike, int rider, LineManager& lines)
    : MyCar(bike),
      MyConsumer(bike),
      Limits(DrivingLimits::Of(bike.Driving, bike)),
      MyLineController(lines),
      Rig(GetNode().Add<BikeRig>(bike, rider, lines, [this] { JumpBackToIdle(); })),
      starter_(GetNode().Add<Starter>(*this)),
      throttle_(GetNode().Add<Throttle>(*this)),
      laneChanger_(GetNode().Add<LaneChanger>(*this)),
      seats_(GetNode().Add<Seats>(*this)),
      collisions_(GetNode().Add<Collisions>(*this)) {
    GetNode().SetPosition({lines.X(lines.CurrentLine), 0, kBikeStartZ});
    // Both marks start at the bike's real place, so standing at the start does not count as
    // movement or wear.
    lastZ_ = lastWearZ_ = Z();
    collisions_.OnCrashing.Subscribe(*this, [this](EnvironmentObject* hit) {
        // A crash may come without an object; the errand is broken off either way.
        if (hit) laneChanger_.RuleOut(*hit);
        seats_.BreakOffErrand();
    });
}

void CarControler::Start() { StartGameTime = Time().Now(); }

// Works the limits out afresh from the car, which also replaces those set by `ActiveTutorialMode`.
void CarControler::AgainInit() { Limits = DrivingLimits::Of(MyCar.Driving, MyCar); }

// Overrides four limits and keeps the rest. The starter is reset last, when the new starting time
// is in place.
void CarControler::ActiveTutorialMode(int startingTime, float minSpeed, float reduceBrake, float maxSpeed) {
    TutorialMode = true;
    Limits.StartingCarTime = static_cast<float>(startingTime);
    Limits.MinSpeed = minSpeed;
    Limits.BrakeReduceSpeed = reduceBrake;
    Limits.MaxSpeed = maxSpeed;
    starter_.Reset();
}

CarModel& CarControler::GetCarModel() const { return Rig.Model; }
CarAudioSystem& CarControler::MyAudio() const { return Rig.Audio; }

// State

bool CarControler::IsDriving() const {
    return state_ == CarState::Idle || state_ == CarState::SpeedUp || state_ == CarState::Braking;
}

void CarControler::SetCurrentCarState(CarState state) {
    if (!IsDown()) Enter(state);
}

// Has no guard of its own, so it can also bring a bike out of a state in which it is down. Call
// `SetCurrentCarState` for ordinary changes.
void CarControler::Enter(CarState state) {
    // Raised before `state_` changes: listeners get the new state as the argument, but still read
    // the old one from the bike.
    if (state != lastState_) OnChangeCarState.Raise(state);
    lastState_ = std::exchange(state_, state);
    stateSince_ = Time().Now();

    // Only `SpeedUp` can hold a wheelie. It is dropped before `ShowState`, which asks `IsAirTire`
    // for the animator's flags.
    if (state != CarState::SpeedUp) throttle_.AirTire.Drop();
    ShowState();
    SoundState();
    if (state == CarState::Off) throttle_.BrakeOff();
    if (IsDown()) starter_.Reset();
    // Idle is entered after each landing too, not just after the start, so both calls come many
    // times in one ride.
    if (state == CarState::Idle) {
        Match().StartMovingCar();
        collisions_.EngineRuns();
    }
}

void CarControler::ShowState() {
    const StateLook look = LookOf(state_);
    Animator& body = Rig.Model.BodyAnimator;
    if (look.BodyState) body.SetInteger("State", *look.BodyState);
    if (look.Exhaust) Rig.Exhaust.ChangeExhaustState(*look.Exhaust);
    // At most one of the two flags is set: "Gas" for a wheelie, "GasGround" for speeding up on
    // both wheels.
    body.SetBool("Gas", IsAirTire());
    body.SetBool("GasGround", state_ == CarState::SpeedUp && !IsAirTire());
    body.SetBool("Shake", false);
    Rig.AirTrail.Active = state_ == CarState::BeforeJump || state_ == CarState::Jump;
}

void CarControler::SoundState() {
    CarAudioSystem& audio = Rig.Audio;
    const bool stopped = state_ == CarState::Off || state_ == CarState::Starting;
    audio.Starting = state_ == CarState::Starting;
    audio.Gas = state_ == CarState::SpeedUp || state_ == CarState::BeforeJump || state_ == CarState::Jump;
    // Cleared only here and set only on entering `Idle`, so the flag keeps its value through
    // speeding up, braking and jumps.
    if (stopped) audio.StartEngine = false;
    if (stopped || IsDown()) audio.StopDamgeAudio();
    // Below this, the engine starts, and with it the rattle of a ruined bike.
    if (state_ != CarState::Idle) return;
    audio.StartEngine = true;
    if (MyCar.CarHealthState() == HealthState::Ruined) audio.StartDamgeAudio();
}

// Keeps the animator, the sound and the exhaust in step with `speed_`; setting the field directly
// would leave them behind.
void CarControler::SetSpeed(float speed) {
    speed_ = speed;
    Rig.Model.BodyAnimator.SetFloat("Speed", speed);
    Rig.Audio.Speed = speed;
    Rig.Exhaust.Standing = speed == 0;
}

// The step

void CarControler::Update() {
    // A false result from `Advance` ends the wheelie, just as if the rider had let go.
    if (!throttle_.AirTire.Advance(Time().Delta())) HandBrakeOff();
    collisions_.WearHelmetOut();
    // The wheelie and the helmet run on in any scene; all that follows needs the map.
    if (SceneLoader::Instance().AvailbeScene != Scenes::Map) return;

    Match().ActivePassengerExitPlan(seats_.GetAvailbeExitPassenger());
    starter_.RollForStall();
    // Stores the new place and compares the old one with it, so the event comes only in steps
    // after the bike has moved, and carries the new place.
    if (std::exchange(lastZ_, Z()) != Z()) PlayerChangePosZEvent.Raise(lastZ_);
    ReadDebugKeys();
    // Raised in each step spent above the limit, not once per offence.
    if (speed_ > kSpeedLimit) OnAbuseProbabiltityEvent.Raise(Abuse::Overspeed);
    WatchStandstill();
    WearWithDistance();

    // Cranking, throttle and brake come before the movement, so `Advance` uses the speed settled
    // in this same step.
    if (state_ == CarState::Starting) starter_.Crank();
    throttle_.Drive(seats_.PassengerExiting());
    // A true result counts as a stop: it may be an offence, and it is the moment to pick somebody
    // up.
    if (throttle_.Brake()) {
        OnAbuseProbabiltityEvent.Raise(Abuse::Stop);
        seats_.PickUp();
    }
    laneChanger_.Slide();
    Advance();
    // Last, so that the camera sees the bike where this step has put it.
    UpdateCamera();
}

void CarControler::ReadDebugKeys() {
    using engine::Key;
    const engine::InputState& input = engine::Input();
    if (input.DebugKeyPressed(Key::W)) HandBrakeOn(false);
    if (input.DebugKeyReleased(Key::W)) HandBrakeOff();
    if (input.DebugKeyPressed(Key::S)) BrakeOn();
    if (input.DebugKeyReleased(Key::S)) BrakeOff();
    // Jumps on the spot, without the run-up that `EnterToJumpPos` begins.
    if (input.DebugKeyPressed(Key::Q)) Jump();
}

void CarControler::WatchStandstill() {
    // Waiting at a crossroads does not count as standing, so nobody is set down there.
    const bool standing = speed_ == 0 && Match().CurrentSectionType() != SectionType::CrossRoad;
    if (standing) seats_.SetDown();
    // Raised in every step, with false as well, so listeners also learn when the stand is over.
    Match().OnStandstill.Raise(standing);
}

// Uses up oil and tyres once per 10 units. The next stretch is measured from where the bike is
// now: worn at 10.4, it wears again at 20.4.
void CarControler::WearWithDistance() {
    if (SceneLoader::Instance().CurrentScene != Scenes::Map || Z() < lastWearZ_ + kUnitsPerWearStep) return;
    lastWearZ_ = Z();
    MyConsumer.UseOil();
    MyConsumer.UseTire();
}

void CarControler::Advance() {
    const float distance = speed_ * Time().Delta(), shownSpeed = speed_ * kShownSpeedRatio;
    // Only the node's movement takes the jump's ratio; the wheels, the quests and the totals below
    // count the plain distance.
    GetNode().Translate({0, 0, state_ == CarState::Jump ? distance * kJumpSpeedRatio : distance});
    Rig.Model.Roll(distance);

    const int lane = MyLineController.CurrentLine;
    // With four lanes these are 0 and 3.
    const bool outerLane = lane == 0 || lane == MyLineController.Count() - 1;
    QuestManager::Instance().DistanceCovered(distance, outerLane, state_ == CarState::SpeedUp, shownSpeed);
    totalDistance_ += distance;
    if (shownSpeed > static_cast<float>(LeagueRewards::Instance().Speed)) totalDistanceOverSpeed_ += distance;
}

void CarControler::UpdateCamera() {
    // For the first second after a crash the camera gets no new framing, so the crash view comes
    // late on purpose; `SwingOut` is still updated.
    const bool watchingCrash = state_ == CarState::Crash && Time().Now() - stateSince_ < kCrashCameraDelay;
    const std::optional<CameraStates> framing = FramingOf(state_);
    if (!MyCameraSystem) return;
    MyCameraSystem->SwingOut = IsAirTire();
    if (framing && !watchingCrash) MyCameraSystem->UpdateTransfrom(*framing);
}

// The rider's inputs

void CarControler::AccelerationOn() {
    // While a passenger with a parcel is waiting, the throttle is the rider's answer: he leaves
    // without it.
    state_ == CarState::PassengerWithShipmentWaiting ? seats_.GoWithoutParcel() : throttle_.GasOn();
}

void CarControler::AccelerationOff() { throttle_.GasOff(); }
void CarControler::BrakeOn() { throttle_.BrakeOn(); }
void CarControler::BrakeOff() { throttle_.BrakeOff(); }
bool CarControler::Braking() const { return throttle_.Braking(); }

void CarControler::HandBrakeOn(bool free) {
    // The brake wins over a wheelie, and `CanLift` must agree before anything else happens.
    if (Braking() || !throttle_.AirTire.CanLift(free)) return;
    state_ == CarState::PassengerWithShipmentWaiting ? seats_.GoWithoutParcel() : throttle_.WheelieOn(free);
}

void CarControler::HandBrakeOff() { throttle_.WheelieOff(); }
bool CarControler::IsAirTire() const { return throttle_.AirTire.IsUp(); }
float CarControler::GetAirTireTimeRate() const { return throttle_.AirTire.Budget(); }
// Progress has a meaning only until the engine runs; in other states this is 0.
float CarControler::GetStartingRate() const {
    const CarState state = CurrentCarState();
    return state == CarState::Off || state == CarState::Starting ? starter_.Progress() : 0;
}
void CarControler::ResetAirTire() { throttle_.AirTire.Drop(); }

void CarControler::OnChangeLineClick(int direction) {
    // Any value other than the two directions is ignored; right is one lane up, left one lane
    // down.
    if (direction == kRight || direction == kLeft) laneChanger_.Begin(direction == kRight ? 1 : -1);
}

void CarControler::OnHornClick_Down() {
    OnAbuseProbabiltityEvent.Raise(Abuse::Horn);
    seats_.Horning = true;
    Match().OnHornHurryUpCars();
    // A second press starts the three seconds anew. Pressed at 0 s and at 2 s, the horn ends at 5
    // s; without this line the first call would silence it at 3 s.
    CancelCalls("Horn");
    After(
        kHornSeconds, [this] { OnHornClick_Up(); }, "Horn");
}

void CarControler::OnHornClick_Up() {
    seats_.Horning = false;
    // Letting go early also removes the pending call, so it cannot cut a later press short.
    CancelCalls("Horn");
}

bool CarControler::Horning() const { return seats_.Horning; }

// Jumps

void CarControler::EnterToJumpPos(float jumpSpeed, float startZ, float distance) {
    // `Enter` announces a state only if it differs from `lastState_`, so this makes sure that
    // `BeforeJump` is announced.
    lastState_ = CarState::Idle;
    SetCurrentCarState(CarState::BeforeJump);
    throttle_.BeginRunUp(jumpSpeed, startZ, distance);
}

// Refused in the air, so a jump cannot be doubled. The end is not timed here: the rig's jump arc
// calls `JumpBackToIdle` on landing.
void CarControler::Jump() {
    if (IsDown() || state_ == CarState::Jump) return;
    SetCurrentCarState(CarState::Jump);
    collisions_.SetFlying(true);
    Rig.JumpAnimator.SetTrigger("Jump");
    Rig.Audio.PlayJumpSound();
    QuestManager::Instance().Jumped();
    CountForLeague(LeagueType::JumpMatch);
    StatisticsData::Instance().AddSdValue(StatisticsData::SDType::JumpCount);
    PlayJumpAndMooiiDrvierOrPassengers(true);
}

void CarControler::JumpBackToIdle() {
    // Comes before the check, so a bike that crashed in the air also stops flying; only one still
    // in `Jump` goes back to `Idle`.
    collisions_.SetFlying(false);
    if (state_ != CarState::Jump) return;
    engine::PlaySound("effects/land");
    Rig.Model.BodyAnimator.SetTrigger("Bumping");
    SetCurrentCarState(CarState::Idle);
}

void CarControler::PlayJumpAndMooiiDrvierOrPassengers(bool jump) const {
    // Alone, the rider always cries out. With passengers he does so six times in ten, and
    // otherwise one of them, picked at random, does. The test for empty comes first, so `Pick`
    // always has somebody to choose.
    if (MyPassengers().empty() || Random().Value() < kRiderCriesChance) {
        DriverVoices::Instance().Play(jump ? DriverDiloges::Jump : DriverDiloges::Mooii);
    } else {
        Random().Pick(MyPassengers())->PlayVoice({PassengerDialogs::JumpingOrMooii});
    }
}

// Passengers

const std::vector<Passenger*>& CarControler::MyPassengers() const { return seats_.MyPassengers; }
const std::vector<Passenger*>& CarControler::WantExitPassengers() const { return seats_.WantExitPassengers; }
int CarControler::PassengerAvailbeNumber() const { return MyCar.Driving.PassengerCapacityMax + 1; }
int CarControler::CurrnetPassengerCount() const { return seats_.PickedUp; }
int CarControler::DroppedPassengerCount() const { return seats_.Dropped; }

Vec3 CarControler::EnterPassengerToCarPosition() const {
    const Vec3 own = NecessaryInfo::Instance().GetPassengerEnterPosCars(MyCar.MyType);
    // An x of -1 marks a bike without a boarding place of its own. Both places are relative to the
    // bike and are turned into world coordinates here.
    return GetNode().ToWorld(own.x == -1 ? kBoardingPlace : own);
}

void CarControler::UseMeForPassenger(Passenger& passenger) { seats_.DetectPassenger = &passenger; }

void CarControler::DontUseMeForPassenger(Passenger& passenger) {
    // Another passenger may have been noticed since; he must not be forgotten when this one
    // withdraws.
    if (seats_.DetectPassenger == &passenger) seats_.DetectPassenger = nullptr;
}

void CarControler::PassengerJumpDown(Passenger& passenger) {
    seats_.Remove(passenger);
    Match().RefreshMirror(false);
}

bool CarControler::SeatPassenger(const art::Figure& figure) {
    art::SeatPillion(figure, Rig.Model.Parts);
    return true;
}

Node* CarControler::GetFreeDoor(Passenger& passenger) { return seats_.DoorOf(passenger); }
void CarControler::ExitPassneger(Passenger& passenger) { seats_.ExitPassneger(passenger); }

bool CarControler::ThisPassengerIsInCar(const Passenger& passenger) const {
    // Compares addresses, so it asks for this very passenger and not for one like him.
    return std::ranges::find(MyPassengers(), &passenger) != MyPassengers().end();
}

void CarControler::GetOutDriver() { seats_.GetOutDriver(); }
void CarControler::GetInDriver() { seats_.GetInDriver(); }
void CarControler::DriverFinishedShipmentProject() { seats_.DeliverParcel(); }

// Trouble

void CarControler::Crash(CrashType type, EnvironmentObject* object) { collisions_.Crash(type, object); }
Vec3 CarControler::PoliceBackCarPosition() const { return GetNode().ToWorld(kPolicePlace); }

void CarControler::PoliceDetectMe() {
    seats_.BreakOffErrand();
    SetCurrentCarState(CarState::Wasted);
}

// Puts the bike back to standing with its engine off. It calls `Enter` directly, because
// `SetCurrentCarState` would ignore the change while the bike is down.
void CarControler::RefreshCar() {
    AgainInit();
    collisions_.ClearWreck();
    SetSpeed(0);
    Enter(CarState::Off);
}

bool CarControler::IsGhost() const { return collisions_.IsGhost(); }
void CarControler::ActiveHelmet() { collisions_.ActiveHelmet(); }
void CarControler::DeactiveHelmet() { collisions_.DeactiveHelmet(); }
float CarControler::GetHelmetTime() const { return collisions_.HelmetTime(); }
void CarControler::PlayConeSound() { MyAudio().PlayConeSound(); }

}  // namespace game
