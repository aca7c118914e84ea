/*
 * Moves one traffic car along its lane and decides each frame whether it drives on, changes lane
 * or stands and waits. Update reads the road through short rays, then AdvanceGlides carries out
 * the gradual changes of speed and x that HurryUp and ChangeLine have started. A blocked car with
 * no clear side enters a wait, which EndWaiting tests again every second. A crash clears Live,
 * which stops both Update and EndWaiting until Activate puts the car back on the road.
 */
#include "road/traffic/obstacle_car.h"

#include "art/city/street.h"
#include "engine/animation/animator.h"
#include "road/contacts.h"
#include "road/line_manager.h"
#include "road/road_tuning.h"
#include "road/road_vehicle.h"

namespace game {
namespace {

constexpr float kRayHeight = 0.6f;
constexpr float kHurryFactor = 6;
constexpr float kCourtesyDistance = 60;  ///< Within this it keeps out of the bike's lane.
constexpr float kHoldBackDistance = 5;
constexpr std::string_view kSlowDown = "SlowDown";

const RoadTuning::TrafficRules& Rules() { return RoadTuning::Get().Traffic; }

// The offsets are added along the world's axes and don't turn with the car, so callers count on
// the car lying along z.
std::optional<engine::RayHit> Look(const Node& car, float x, float z, Vec3 direction, float length) {
    return engine::Raycast({car.Position() + Vec3(x, kRayHeight, z), direction}, length, layer::kSeenByTraffic);
}

}  // namespace

// Adds the frame's time before it interpolates, so a new glide already moves in its first frame.
// From 0 to 3 in 0.5 s, it gives 1.5 after 0.25 s.
float ObstacleCar::Glide::Advance() {
    Elapsed += Time().Delta();
    return engine::Lerp(From, To, Elapsed / Seconds);
}

ObstacleCar::ObstacleCar(const art::Car& model, ObstacleCarType type)
    : Obstacle(ObstacleType::Car, ObstacleField::Stopple, &model.BodyAnimator), MyType(type), model_(model) {
    // One that outruns a standing bike goes at the furthest that the road ever reaches.
    DeactiveFromForward = true;
    DistanceDeactiveFromForward = 5 * art::kTileLength;
}

void ObstacleCar::Activate(int lineNumber, float z, LineManager& lines) {
    Obstacle::Activate(lineNumber, z, lines);
    Live = true;
    Waiting = false;
    // A car may be activated again after a crash in mid-manoeuvre, so glides left from its last
    // run must go, or they would overwrite the new speed and x.
    speedingUp_ = slowingDown_ = changingLine_ = std::nullopt;
    Speed = Random().Range(Rules().MinSpeed, Rules().MaxSpeed);
    // Taken from the speed drawn here, not from the current one, so that repeated hurrying doesn't
    // multiply it: a car drawn at 5 hurries at 30 at most.
    hurrySpeed_ = kHurryFactor * Speed;
    art::Repaint(model_, MyType, Random().Int(0, art::kLiveryCount));
    MyAnimator->SetInteger("State", 1);
    After(0.5f, [this] { MyAnimator->SetInteger("State", 2); });
}

void ObstacleCar::Interact() {
    Live = false;
    MyAnimator->SetBool("CrashObstacleCAR", true);
    After(0.2f, [this] { MyAnimator->SetBool("CrashObstacleCAR", false); });
}

// Crashes both sides, but only with an obstacle of the Stopple field, the one that these cars have
// themselves. The obstacle is sought among the parents too, as the collider may sit on a child
// node.
void ObstacleCar::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Layer != layer::kObstacle) return;
    auto* obstacle = other.GetNode().FindInParents<Obstacle>();
    if (!obstacle || obstacle->Field != ObstacleField::Stopple) return;
    Interact();
    obstacle->Interact();
}

// The order matters: a crash hides all else, and a lane change hides a speed-up. A car that waits
// or slows down counts as Normal.
ObstacleCarState ObstacleCar::CurrentState() const {
    if (!Live) return ObstacleCarState::Crash;
    if (changingLine_) return ObstacleCarState::ChangingLine;
    return speedingUp_ ? ObstacleCarState::Acc : ObstacleCarState::Normal;
}

void ObstacleCar::Update() {
    if (!Live || Waiting) return;
    if (!HoldsBack()) GetNode().Translate({0, 0, Speed * Time().Delta()});

    // During a lane change the ray ahead is not asked, since the car is already leaving what
    // blocks it.
    if (changingLine_ || CheckForward()) {
        if (Speed == 0) Speed = Rules().MinSpeed;
    } else if (!Swerve()) {
        StartingWait();
    }
    if (!changingLine_ && CheckBackAmbulance()) HurryUp(false);
    AdvanceGlides();
}

// Stops only cars well behind a bike that is busy with its driver or passenger, so they don't run
// into it. With the bike at 100, a car at 94 stands while one at 97 drives on. Speed is left as it
// is, so the car resumes at once.
bool ObstacleCar::HoldsBack() const {
    const float limit = PlayerBike().Z() - kHoldBackDistance;
    switch (PlayerBike().CurrentCarState()) {
        case CarState::DriverOut: return Z() <= limit;
        case CarState::PassengerEntering:
        case CarState::PassengerExiting:
        case CarState::PassengerWithShipmentWaiting: return Z() < limit;
        default: return false;
    }
}

void ObstacleCar::AdvanceGlides() {
    if (speedingUp_) {
        Speed = speedingUp_->Advance();
        if (speedingUp_->IsOver()) {
            speedingUp_.reset();
            // Reads Speed when the call fires, not when it is scheduled. The car ends at MinSpeed
            // rather than at the speed it had before hurrying.
            const auto slowDown = [this] { slowingDown_ = Glide{Speed, Rules().MinSpeed, 1}; };
            After(Rules().AccelerationTime, slowDown, kSlowDown);
        }
    }
    if (slowingDown_) {
        Speed = slowingDown_->Advance();
        if (slowingDown_->IsOver()) slowingDown_.reset();
    }
    if (changingLine_) {
        GetNode().SetX(changingLine_->Advance());
        if (changingLine_->IsOver()) {
            changingLine_.reset();
            MyAnimator->SetBool("ChangeLineLeft", false);
            MyAnimator->SetBool("ChangeLineRight", false);
        }
    }
}

void ObstacleCar::HurryUp(bool fromCore) {
    // Only the horn is subject to chance, and a higher HornRatioDetect means that more horns are
    // ignored.
    if (!Live || (fromCore && Random().Value() < Rules().HornRatioDetect)) return;
    if (CheckForward()) {
        // A slow-down still pending from an earlier hurry would otherwise start in the middle of
        // this one and fight over Speed.
        CancelCalls(kSlowDown);
        slowingDown_.reset();
        speedingUp_ = Glide{Speed, hurrySpeed_, 0.5f};
    } else if (!changingLine_ && Swerve()) {
        Waiting = false;
    }
}

bool ObstacleCar::Swerve() {
    const bool right = CheckRight();
    if (!right && !CheckLeft()) return false;
    ChangeLine(!right);
    return true;
}

void ObstacleCar::ChangeLine(bool toLeft) {
    const int target = CurrentLineNumber + (toLeft ? -1 : 1);
    // The bike's lane is refused when the bike is less than 60 away, ahead or behind. Nothing has
    // been changed yet at this point.
    if (target == MyLineManager->CurrentLine && std::abs(Z() - PlayerBike().Z()) < kCourtesyDistance) return;
    changingLine_ = Glide{GetNode().Position().x, MyLineManager->X(target), 0.5f};
    // Set at the start of the glide, so the side checks and the next change already count from the
    // new lane while x is still on its way.
    CurrentLineNumber = target;
    MyAnimator->SetBool(toLeft ? "ChangeLineLeft" : "ChangeLineRight", true);
}

void ObstacleCar::StartingWait() {
    Waiting = true;
    After(1, [this] { EndWaiting(); });
}

void ObstacleCar::EndWaiting() {
    if (!Live || !Waiting) return;
    Waiting = false;
    if (!CheckForward() && !Swerve()) StartingWait();
}

bool ObstacleCar::CheckForward() const {
    // The ray starts 0.1 inside the nose, so it still meets something that touches the bumper. Its
    // reach grows with Speed, by the distance driven in one second.
    return !Look(GetNode(), 0, model_.Size.z / 2 - 0.1f, engine::kForward, Rules().DistanceDetect + Speed);
}

bool ObstacleCar::SideIsClear(int side) const {
    const int lane = CurrentLineNumber + side;
    if (lane < 0 || lane >= MyLineManager->Count()) return false;
    // One ray from behind: two from the car's side would start inside a car that is level with it, and miss it.
    const float ahead = model_.Size.z / 2 + Rules().DistanceDetect + Speed, behind = ahead / 2;
    // With a length of 4, a DistanceDetect of 8 and a Speed of 10, `ahead` is 20 and `behind` 10,
    // so the ray runs 30 from 10 behind the car's middle.
    return !Look(GetNode(), side * art::kLaneWidth, -behind, engine::kForward, behind + ahead);
}

// Only the nearest thing behind counts: another car in between hides the ambulance. The player's
// bike has this effect only while it jumps.
bool ObstacleCar::CheckBackAmbulance() const {
    const auto hit =
        Look(GetNode(), 0, 0.1f - model_.Size.z / 2, -engine::kForward, Rules().DistanceDetectBack + Speed);
    if (!hit) return false;
    return hit->Target->GetNode().Tag == tag::kAmbulance ||
           (IsPlayer(*hit->Target) && PlayerBike().CurrentCarState() == CarState::Jump);
}

ObstacleCar& BuildObstacleCar(Node& node, ObstacleCarType type) {
    const art::Car model = art::BuildCar(node, type);
    // The obstacle layer is also what OnTriggerEnter looks for, so two such cars recognise each
    // other.
    AddStandingBox(node, model.Size, layer::kObstacle, tag::kObstacle).Senses = true;
    return node.Add<ObstacleCar>(model, type);
}

}  // namespace game
