/*
 * Walks a pedestrian over the road one lane at a time. `Activate` borrows a figure and starts the
 * first walk; `WalkTo` records a start and a goal, `Update` slides between them, and `Arrive`
 * picks the next walk or a pause. `Danger` breaks into this with a run to the side, after which
 * `Arrive` starts nothing new until `ActiveColider` calms the walker. `Activate` must come before
 * the walking methods, since they use the figure and the line manager.
 */
#include "road/people/passer.h"

#include "art/props/markers.h"
#include "engine/animation/animator.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/user.h"
#include "progression/league/league_rewards.h"
#include "progression/nicknames/nickname_settings.h"
#include "progression/quests/quest_manager.h"
#include "road/contacts.h"
#include "road/line_manager.h"
#include "road/people/npc.h"
#include "road/road_vehicle.h"
#include "road/street_tuning.h"

namespace game {
namespace {

constexpr float kFlight = 6;
constexpr float kDangerSpeed = 2;
constexpr float kHarmlessSpeed = 1;

const StreetTuning::PasserRules& Rules() { return StreetTuning::Get().Passer; }

Collider& AddScareZone(Node& walker) {
    const float reach = Rules().ScareDistance;
    return AddStandingBox(walker.AddChild("ScareZone"), {3, 2, reach}, layer::kUnseen, {}, -reach / 2);
}

}  // namespace

Passer::Passer(PassengerType type)
    : Obstacle(ObstacleType::Passer, ObstacleField::Stopple),
      MyType(type),
      walker_(GetNode().AddChild("Walker")),
      scareZone_(AddScareZone(walker_)) {
    AddStandingBox(walker_, {0.6f, 1.8f, 0.6f}, layer::kObstacle, tag::kObstacle);
    art::AddBeacon(walker_, art::Beacon::Danger, 2);
    scareZone_.GetNode().Add<BikeTrigger>([this] {
        if (PlayerBike().Speed() > kHarmlessSpeed) Danger();
    });
}

void Passer::Activate(int lineNumber, float z, LineManager& lines) {
    Obstacle::Activate(lineNumber, z, lines);
    currentLine_ = targetLine_ = 0;
    scared_ = false;
    scareZone_.SetEnabled(true);
    walker_.SetX(lines.X(0) - Rules().DistanceToCenter);

    npc_ = &NpcManager::Instance().GetFree(false);
    MyType = npc_->MyType;
    MyAnimator = &npc_->Figure.Motion;
    MyAnimator->Speed = Rules().GeneralSpeed;
    npc_->SetParent(walker_);
    npc_->Active(walker_.Position());
    GoNextLine();
}

void Passer::Deactive() {
    // Clearing the pointer first keeps a second call from giving the same figure back twice.
    if (npc_) std::exchange(npc_, nullptr)->Deactive();
    MyAnimator = nullptr;
    // `Update` must stop here, since `Arrive` would use the animator that is now null.
    walking_ = false;
    Obstacle::Deactive();
}

// At the last lane the step becomes -1: with 4 lanes, 2 leads to 3, and 3 leads back to 2.
void Passer::GoNextLine() { WalkToLine(currentLine_ + (targetLine_ < MyLineManager->Count() - 1 ? 1 : -1)); }

void Passer::GoPreviusLine() { WalkToLine(currentLine_ + (targetLine_ > 0 ? -1 : 1)); }

void Passer::GoToLine(int lineNumber) {
    if (lineNumber > currentLine_) GoNextLine();
    if (lineNumber < currentLine_) GoPreviusLine();
}

void Passer::WalkToLine(int lineNumber) {
    targetLine_ = std::clamp(lineNumber, 0, MyLineManager->Count() - 1);
    WalkTo(MyLineManager->X(targetLine_) - Rules().DistanceToCenter, lineNumber > currentLine_);
}

void Passer::WalkTo(float x, bool rightwards) {
    // A pause may still have a walk pending, which would otherwise cut into this one.
    CancelCalls();
    startX_ = X();
    targetX_ = x;
    time_ = 0;
    walking_ = true;
    rightwards_ = rightwards;
    npc_->Face(walker_.Position() + Vec3(rightwards ? 1 : -1, 0, 0));
    MyAnimator->SetBool("Walk", true);
}

void Passer::Danger() {
    CountForLeague(LeagueType::ScarePeapleMatch);
    QuestManager::Instance().ScaredPeople();
    if (!MainManager::Instance().IsPoliceGame) npc_->MyVoices.Play({PassengerDialogs::Passer});

    scared_ = true;
    scareZone_.SetEnabled(false);
    // `Arrive` copies this to `currentLine_`, so wherever the flight ends, the walk after
    // `ActiveColider` counts from lane 0.
    targetLine_ = 0;
    const bool rightwards = PlayerBike().CarTransform().Position().x <= X();
    WalkTo(X() + (rightwards ? kFlight : -kFlight), rightwards);
    MyAnimator->SetTrigger("Run");
}

void Passer::ActiveColider() {
    scared_ = false;
    scareZone_.SetEnabled(true);
    After(0.5f, [this] { GoNextLine(); });
}

void Passer::Update() {
    if (!walking_) return;
    time_ += Time().Delta();
    // A walk takes the same time whatever its length: a `WalkTime` of 3 at a `GeneralSpeed` of 1.5
    // gives 2 seconds, or 1 when scared.
    const float seconds = Rules().WalkTime / Rules().GeneralSpeed / (scared_ ? kDangerSpeed : 1);
    walker_.SetX(std::lerp(startX_, targetX_, std::min(time_ / seconds, 1.f)));
    if (std::abs(X() - targetX_) < 0.1f) Arrive();
}

void Passer::Arrive() {
    walking_ = false;
    currentLine_ = targetLine_;
    MyAnimator->SetBool("Walk", false);
    if (scared_) return;

    // Each test draws anew: 80% go on the same way, 6% (0.2 x 0.3) go right, 8.4% (0.14 x 0.6) go
    // left, and the other 5.6% pause before going right.
    if (Random().Value() <= 0.8f) {
        rightwards_ ? GoNextLine() : GoPreviusLine();
    } else if (Random().Value() < 0.3f) {
        GoNextLine();
    } else if (Random().Value() < 0.6f) {
        GoPreviusLine();
    } else {
        After(Random().Range(0.5f, 3), [this] { GoNextLine(); });
    }
}

std::vector<ObjectTemplate> PasserTemplates() {
    std::vector<ObjectTemplate> templates;
    for (const NickNameSettings::PasserClassLevel& kind : NickNameSettings::Instance().Passengers) {
        // The level counts as it stands when the list is built.
        if (kind.MinLevel > User::Level()) continue;
        templates.push_back([kind](Node& node) -> EnvironmentObject& { return node.Add<Passer>(kind.Type); });
    }
    return templates;
}

}  // namespace game
