// The police version's marks on the screen: the aiming mark that follows the suspect, and the notice of a check's
// verdict.
#pragma once

#include <string>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

/// The aiming mark. Shots hit only once it is locked, a few seconds after it was put on a target.
class PoliceShootTarget : public Component {
public:
    static constexpr float kLockSeconds = 3;

    PoliceShootTarget(const Camera& camera, Rect& mark, Animator& motion);

    /// Shows the mark over `target`, and locks it in `kLockSeconds` unless it is put away first.
    void Active(Node& target);
    /// Hides the mark, unlocked; a lock that was coming does not come.
    void Deactive();
    /// Jolts the mark as a shot strikes home.
    void ShowHit();

    bool TargetIsLocked() const { return locked_; }
    /// While shown, whether locked or not.
    bool IsAiming() const { return static_cast<bool>(target_); }

private:
    void Update() override;
    /// Follows the target, once it has moved in this step.
    void LateUpdate() override;

    const Camera& camera_;
    Rect& mark_;
    Animator& motion_;  ///< The bool "Locked" turns it red; the trigger "Hit" jolts it.
    Handle<Node> target_;
    float untilLocked_ = 0;
    bool locked_ = false;
};

/// A notice that shows a verdict and its reason for two seconds, and ignores another while it shows.
class PoliceAnalyseResult : public Component {
public:
    struct Parts {
        Animator& MyAnimator;  ///< The bool "Show".
        Label& ResultText;
        Label& CuzText;
        Image& Stamp;
    };

    PoliceAnalyseResult(const Parts& parts, std::vector<std::string> reasons);

    void Show(bool isGuilty);
    void Hide();
    bool IsShowing() const { return isShowing_; }

private:
    Parts parts_;
    std::vector<std::string> cuzFarsis_;
    bool isShowing_ = false;
};

}  // namespace game
