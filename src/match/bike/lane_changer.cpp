/*
 * Carries the bike sideways between lanes and pays for a near miss on arrival. `Begin` fixes the
 * target, the duration and the car being dodged; `Slide` moves the bike step by step and `Arrive`
 * settles the reward.
 */
#include "match/bike/lane_changer.h"

#include "match/bike/bike_rig.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "road/environment_admin.h"

namespace game {
namespace {

constexpr float kChangeLineMinSpeed = 2.5f;
constexpr float kSlowSeconds = 0.3f;
constexpr float kQuickSeconds = 0.2f;

}  // namespace

void LaneChanger::Begin(int side) {
    LineManager& lines = bike_.MyLineController;
    const int target = lines.CurrentLine + side;
    if (!bike_.IsDriving() || bike_.Speed() < kChangeLineMinSpeed || target < 0 || target >= lines.Count()) return;

    // Must come before `CurrentLine` changes, since it searches the lane being left.
    missed_ = CheckForwardForMooii();
    lines.CurrentLine = target;
    moving_ = true;
    side_ = side;
    // Taken from where the bike is, not from its lane, so a move begun during another starts
    // without a leap. The newer move also replaces `missed_`.
    fromX_ = GetNode().Position().x;
    elapsed_ = 0;
    duration_ = bike_.Speed() <= bike_.Limits.RangeLevelSpeed ? kSlowSeconds : kQuickSeconds;
    bike_.Rig.Audio.PlayChangeLineSound();
    bike_.Rig.Model.Steer(side);
}

const EnvironmentObject* LaneChanger::CheckForwardForMooii() const {
    const EnvironmentObject* ahead = CoreManager::Instance().MyEnvironmentAdmin.SearchFirstEnvironmentObjectInLine(
        bike_.MyLineController.CurrentLine, bike_.Z());
    const bool close = ahead && ahead->Active() && ahead->Z() - bike_.Z() <= NecessaryInfo::Instance().MooiiDistance;
    return close && (ahead->Type == ObstacleType::Car || ahead->Type == ObstacleType::PoliceCar) ? ahead : nullptr;
}

void LaneChanger::Slide() {
    if (!moving_ || bike_.CurrentCarState() == CarState::Crash) return;
    elapsed_ += Time().Delta();
    // The slack absorbs rounding in the summed steps. On arrival the factor is exactly 1, which
    // puts the bike right on its lane.
    const bool arrived = elapsed_ + engine::kTimeSlack >= duration_;
    const LineManager& lines = bike_.MyLineController;
    GetNode().SetX(engine::Lerp(fromX_, lines.X(lines.CurrentLine), arrived ? 1 : elapsed_ / duration_));
    if (arrived) Arrive();
}

void LaneChanger::Arrive() {
    moving_ = false;
    bike_.Rig.Model.Steer(0);
    CoreManager& match = CoreManager::Instance();
    if (!missed_ || missed_ == ruledOut_ || match.IsInOtherSide || !bike_.IsDriving()) return;
    RuleOut(*missed_);
    match.Mooooiii(side_ > 0);
}

// Just the latest car is remembered, and its address is only compared.
void LaneChanger::RuleOut(const EnvironmentObject& car) { ruledOut_ = &car; }

}  // namespace game
