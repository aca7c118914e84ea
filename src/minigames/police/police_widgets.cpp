/*
 * Keeps an aiming mark over a target in the world and shows a timed verdict on a notice. Active
 * starts the mark's countdown, Update runs it down to the lock, and LateUpdate projects the target
 * onto the canvas. The notice puts itself away through a delayed call, and until then its flag
 * turns further verdicts down.
 */
#include "minigames/police/police_widgets.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

constexpr float kNoticeSeconds = 2;

}  // namespace

PoliceShootTarget::PoliceShootTarget(const Camera& camera, Rect& mark, Animator& motion)
    : camera_(camera), mark_(mark), motion_(motion) {
    mark.GetNode().SetActive(false);
}

void PoliceShootTarget::Active(Node& target) {
    target_ = target;
    untilLocked_ = kLockSeconds;
    locked_ = false;
    motion_.SetBool("Locked", false);
    mark_.GetNode().SetActive(true);
    // Places the mark at once, so that it does not first show where the last target left it.
    LateUpdate();
}

void PoliceShootTarget::Deactive() {
    target_ = nullptr;
    locked_ = false;
    mark_.GetNode().SetActive(false);
}

void PoliceShootTarget::ShowHit() { motion_.SetTrigger("Hit"); }

void PoliceShootTarget::Update() {
    // The subtraction comes last, so time runs only with a target and no lock; in steps of 0.5 the
    // sixth one locks.
    if (!target_ || locked_ || (untilLocked_ -= Time().Delta()) > 0) return;
    locked_ = true;
    motion_.SetBool("Locked", true);
}

void PoliceShootTarget::LateUpdate() {
    if (!target_) return;
    mark_.SetPosition(MathHelper::WorldPointToScreenPoint(target_->Position(), engine::CanvasSize(), &camera_));
}

PoliceAnalyseResult::PoliceAnalyseResult(const Parts& parts, std::vector<std::string> reasons)
    : parts_(parts), cuzFarsis_(std::move(reasons)) {}

void PoliceAnalyseResult::Show(bool isGuilty) {
    if (isShowing_) return;
    parts_.ResultText.SetText(Text(isGuilty ? "police.play.guilty" : "police.play.innocent"));
    parts_.ResultText.Style.Ink = isGuilty ? theme::kRed : theme::kGreen;
    parts_.Stamp.SetPicture(isGuilty ? "icons/alert-octagon" : "icons/check-circle");
    parts_.Stamp.Style.Tint = parts_.ResultText.Style.Ink;
    parts_.CuzText.SetText(isGuilty ? cuzFarsis_[Random().Int(0, static_cast<int>(cuzFarsis_.size()))] : "-");
    parts_.MyAnimator.SetBool("Show", true);
    isShowing_ = true;
    After(kNoticeSeconds, [this] { Hide(); });
}

void PoliceAnalyseResult::Hide() {
    parts_.MyAnimator.SetBool("Show", false);
    isShowing_ = false;
}

}  // namespace game
