/*
 * Turns touches on a thin sheet into a press, a hold and a release, and lets one tool at a time
 * own the finger. A press must find nothing selected in the shared FlatTire and be accepted by
 * Pressed; only then does index_ take the finger's number. Later touches count only if they carry
 * that number, until EndTouch sets it back to -1.
 */
#include "minigames/flat_tire/hand_tool.h"

#include "engine/physics/physics.h"
#include "foundation/text/math_helper.h"
#include "foundation/ui/touch/ui_object.h"
#include "minigames/flat_tire/flat_tire.h"

namespace game {
namespace {

constexpr float kSheetThickness = 0.002f;
/// In hand the sheet covers the whole screen, so that no finger is too quick for it.
constexpr float kHeldReach = 30;

}  // namespace

HandTool::HandTool(float reach, float depth)
    : sheet_(GetNode().AddChild("Touch", {depth, 0, 0}).Add<Collider>(Vec3(0))) {
    SetReach(reach);
    auto& target = sheet_.GetNode().Add<UiObject>(sheet_);
    target.OnTouchOrMouseDownEvent.Subscribe(*this, [this](Vec3 touch, int index) {
        FlatTire& game = FlatTire::Instance();
        if (game.Selected() || !Pressed(touch)) return;
        game.Select();
        index_ = index;
        SetReach(reach_);
    });
    target.OnTouchingOrHoldEvent.Subscribe(*this, [this](Vec3 touch, int index) {
        if (index == index_) Held(touch);
    });
    target.OnDetouchOrMouseUpEvent.Subscribe(*this, [this](Vec3, int index) {
        if (index == index_) LetGo();
    });
    // No finger at all is on the sheet any more, whichever index the last one had.
    target.OnCancelEvent.Subscribe(*this, [this](Vec3, int) {
        if (IsHeld()) LetGo();
    });
}

void HandTool::LetGo() {
    // The touch ends first, so Released already finds the selection free and the tool not held.
    EndTouch();
    Released();
}

void HandTool::EndTouch() {
    // The index is cleared before SetReach, which therefore shrinks the sheet to reach_. A tool
    // that is not held returns here and leaves another tool's selection alone.
    if (std::exchange(index_, -1) < 0) return;
    SetReach(reach_);
    FlatTire::Instance().UnSelect();
}

void HandTool::SetReach(float reach) {
    reach_ = reach;
    sheet_.Size = {kSheetThickness, Vec2(IsHeld() ? kHeldReach : reach)};
}

void HandTool::FollowFinger(Vec3 touch, float x, float lowest) {
    GetNode().SetPosition({x, std::max(touch.y, lowest), touch.z});
}

float HandTool::AngleOf(Vec3 touch, const Node& centre) {
    const Vec3 middle = centre.Position();
    return MathHelper::GetDegrees({-touch.z, touch.y}, {-middle.z, middle.y});
}

float HandTool::TurnStep(float& last, float now) {
    const float step = now - std::exchange(last, now);
    // From 179 to -179 the difference is -358 and counts as 0, but `last` is already -179, so the
    // next step is right again.
    return std::abs(step) < 180 ? step : 0;
}

}  // namespace game
