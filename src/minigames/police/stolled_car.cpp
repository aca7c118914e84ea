/*
 * Drives one reusable suspect through standing, fleeing, being locked on and wrecked. Active
 * resets it and picks one of the bodies built in advance; GoEscape, GoLock and GoCrash then switch
 * the state and its marks. Update goes by that state to ease the speed, lets Steer change lanes
 * unless the car is wrecked, and moves the node forward. The bodies share one collider and one ray
 * point, both sized for the largest of them.
 */
#include "minigames/police/stolled_car.h"

#include "art/props/police.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "foundation/data/enum_names.h"
#include "foundation/text/math_helper.h"
#include "road/contacts.h"
#include "road/line_manager.h"
#include "road/road_vehicle.h"

namespace game {
namespace {

using State = StolledCar::StolledCarState;

constexpr float kLookAhead = 4;
constexpr float kLaneChangeSeconds = 0.5f;
constexpr float kEscapeShare = 0.8f;  ///< Of the patrol's top speed.
constexpr float kEscapeRate = 5;      ///< Shares of the gap to its speed that it closes in a second.
constexpr float kLockedRate = 8;
constexpr float kMarkHeight = 2.4f;

/// The bodies that a suspect may have: none of them wears a taxi's sign.
constexpr std::pair<ObstacleCarType, int> kBodies[] = {
    {ObstacleCarType::Pegout206, 3}, {ObstacleCarType::Samand, 5},    {ObstacleCarType::Pride, 4},
    {ObstacleCarType::L90, 2},       {ObstacleCarType::Pegout206, 5}, {ObstacleCarType::Samand, 0},
};

// Takes the largest value on each axis by itself: bodies of 1.7 by 4.5 and 1.9 by 4 give 1.9 by
// 4.5.
Vec3 Widest(const std::vector<StolledCar::Cars>& cars) {
    Vec3 size(0);
    for (const StolledCar::Cars& car : cars) size = glm::max(size, car.Model.Size);
    return size;
}

std::vector<StolledCar::Cars> BuildBodies(Node& parent) {
    std::vector<StolledCar::Cars> cars;
    for (const auto& [type, livery] : kBodies) {
        Node& body = parent.AddChild(NameOf(type));
        const art::Car model = art::BuildCar(body, type);
        art::Repaint(model, type, livery);
        Node& wheel = body.AddChild("WheelLeft", {-model.Size.x / 2, 0.45f, -model.Size.z * 0.32f});
        cars.push_back({body, model, wheel});
        body.SetActive(false);
    }
    return cars;
}

Node& AddMark(Node& parent, bool fleeing) {
    Node& mark = parent.AddChild(fleeing ? "ChaseArrow" : "AnalyseArrow", {0, kMarkHeight, 0});
    art::BuildSuspectMark(mark, fleeing);
    mark.SetActive(false);
    return mark;
}

Node& AddWreckSmoke(Node& parent, Vec3 size) {
    Node& smoke = parent.AddChild("WreckSmoke", {0, size.y * 0.7f, size.z * 0.3f});
    art::BuildWreckSmoke(smoke);
    smoke.SetActive(false);
    return smoke;
}

}  // namespace

// Members are built in the order in which the class declares them, so MyCars must stay declared
// ahead of WreckSmoke, rayPoint_ and collider_, which are measured from it. The ray point lies
// 0.15 beyond the longest body, and the box is 3% shorter than that body, so the ray starts
// outside the suspect's own box, which is on the very layer that the ray looks for.
StolledCar::StolledCar(const LineManager& lines, std::function<float()> fleeAt)
    : MyCars(BuildBodies(GetNode())),
      AnalyseArrow(AddMark(GetNode(), false)),
      ChaseArrow(AddMark(GetNode(), true)),
      WreckSmoke(AddWreckSmoke(GetNode(), Widest(MyCars))),
      lines_(lines),
      fleeAt_(std::move(fleeAt)),
      rayPoint_(GetNode().AddChild("RayPoint", {0, 0.6f, Widest(MyCars).z / 2 + 0.15f})),
      collider_(
          AddStandingBox(GetNode().AddChild("Collider"), Widest(MyCars) * Vec3(0.95f, 1, 0.97f), layer::kObstacle)),
      crashSfx_(GetNode().Add<AudioSource>("effects/crash")) {
    collider_.GetNode().Add<BikeTrigger>([] { PlayerBike().Crash(CrashType::Forward, nullptr); });
    GetNode().SetActive(false);
}

void StolledCar::Active(int lane, float z, StolledCarType type) {
    collider_.SetEnabled(true);
    CurrentHealth = 1;
    CurrentSpeed = 0;
    CurrentType = type;
    CurrentLine = lane;
    // A wreck no longer steers, so a lane change cut short by the crash is still marked as
    // running; left so, it would pull the new suspect to the old lane.
    clLerp_ = false;
    GetNode().SetPosition({lines_.X(lane), 0, z});
    ShownCar().CarObj.SetActive(false);
    CurrentCarIndex = Random().Int(0, static_cast<int>(MyCars.size()));
    for (const Cars& car : MyCars) car.CarObj.SetActive(&car == &ShownCar());
    Animator& body = ShownCar().Model.BodyAnimator;
    body.SetBool("CrashObstacleCAR", false);
    body.SetInteger("State", 0);
    CurrentState = State::Off;
    AnalyseArrow.SetActive(true);
    ChaseArrow.SetActive(false);
    WreckSmoke.SetActive(false);
    GetNode().SetActive(true);
}

void StolledCar::GoEscape() {
    CurrentState = State::Escape;
    ShownCar().Model.BodyAnimator.SetInteger("State", 2);
    AnalyseArrow.SetActive(false);
    ChaseArrow.SetActive(true);
}

void StolledCar::GoLock() {
    CurrentState = State::Locked;
    ChaseArrow.SetActive(false);
}

// Leaves CurrentSpeed alone, so that Update lets the wreck roll to a stop. With the collider off,
// the patrol no longer crashes on touching it.
void StolledCar::GoCrash() {
    crashSfx_.Play();
    collider_.SetEnabled(false);
    CurrentState = State::Crashed;
    Animator& body = ShownCar().Model.BodyAnimator;
    body.SetBool("CrashObstacleCAR", true);
    body.SetInteger("State", 0);
    AnalyseArrow.SetActive(false);
    ChaseArrow.SetActive(false);
    WreckSmoke.SetActive(true);
}

void StolledCar::GoLeftLine() {
    if (CurrentLine > 0) ChangeLane(CurrentLine - 1);
}

void StolledCar::GoRightLine() {
    if (CurrentLine < lines_.Count() - 1) ChangeLane(CurrentLine + 1);
}

// CurrentLine names the new lane from the first moment, not on arrival. The slide starts from the
// present x, so a change ordered in the middle of another goes on without a jump.
void StolledCar::ChangeLane(int lane) {
    const bool right = lane > CurrentLine;
    CurrentLine = lane;
    clLerp_ = true;
    startX_ = GetNode().Position().x;
    targetX_ = lines_.X(lane);
    lerpT_ = 0;
    ShownCar().Model.BodyAnimator.SetBool(right ? "ChangeLineRight" : "ChangeLineLeft", true);
}

void StolledCar::Update() {
    const float step = Time().Delta();
    const float top = fleeAt_();
    // Closes a share of the gap in each step: fleeing with a top speed of 20 aims at 16, and steps
    // of 0.02 close a tenth, so 0 becomes 1.6 and then 3.04. The clamp keeps a long step from
    // overshooting.
    const auto approach = [&](float target, float rate) {
        CurrentSpeed = engine::Lerp(CurrentSpeed, target, std::clamp(rate * step, 0.0f, 1.0f));
    };
    switch (CurrentState) {
        case State::Off: CurrentSpeed = 0; break;
        case State::Escape: approach(kEscapeShare * top, kEscapeRate); break;
        case State::Locked: approach(top, kLockedRate); break;
        case State::Crashed: approach(0, kLockedRate); break;
    }
    if (CurrentState != State::Crashed) Steer();
    GetNode().Translate(GetNode().Forward() * (CurrentSpeed * step));
}

void StolledCar::Steer() {
    Node& node = GetNode();
    if (clLerp_) {
        lerpT_ += Time().Delta();
        const float flow = MathHelper::GetEaseFlow(lerpT_ / kLaneChangeSeconds, VeshEaseMode::CubicInOut);
        const Vec3 at = node.Position();
        if (flow >= 1) {
            clLerp_ = false;
            node.SetPosition({targetX_, at.y, at.z});
            Animator& body = ShownCar().Model.BodyAnimator;
            body.SetBool("ChangeLineRight", false);
            body.SetBool("ChangeLineLeft", false);
        } else {
            node.SetPosition({startX_ + std::clamp(flow, 0.0f, 1.0f) * (targetX_ - startX_), at.y, at.z});
        }
        return;
    }
    if (CurrentState != State::Escape && CurrentState != State::Locked) return;
    const Vec3 from = rayPoint_.Position();
    if (!engine::Raycast({from, node.Forward()}, kLookAhead, engine::MaskOf(layer::kObstacle))) return;
    const int last = lines_.Count() - 1;
    // The outer lanes have one way out, the inner ones toss a coin. On a road of a single lane the
    // first test holds, and GoLeftLine does nothing.
    if (CurrentLine == last) return GoLeftLine();
    if (CurrentLine == 0) return GoRightLine();
    Random().Value() < 0.5f ? GoLeftLine() : GoRightLine();
}

}  // namespace game
