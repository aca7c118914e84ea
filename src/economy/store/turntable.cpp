/*
 * Presents one model at a time on a disc that turns by itself and can be spun with a finger. The
 * pad's touch events set the rotator's state, and its Update turns the disc and works out the next
 * speed. The bike and the rider both go through Present, which empties the stand, turns the disc
 * to a set heading and returns the node to build the model in.
 */
#include "economy/store/turntable.h"

#include <algorithm>

#include "art/bikes/bike.h"
#include "art/showroom/showroom.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "foundation/ui/touch/ui_object.h"

namespace game {
namespace {

constexpr float kSpeedPerUnitDragged = -2000;
constexpr int kParked = 4;

}  // namespace

StoreMyCarTouchRotator::StoreMyCarTouchRotator(Node& turned, UiObject& pad) : turned_(turned) {
    pad.OnTouchOrMouseDownEvent.Subscribe(*this, &StoreMyCarTouchRotator::OnDown);
    pad.OnTouchingOrHoldEvent.Subscribe(*this, &StoreMyCarTouchRotator::OnHold);
    pad.OnDetouchOrMouseUpEvent.Subscribe(*this, &StoreMyCarTouchRotator::OnUp);
    pad.OnCancelEvent.Subscribe(*this, &StoreMyCarTouchRotator::OnUp);
}

// The latest finger down takes over, and hold and release events of an earlier one are then
// ignored.
void StoreMyCarTouchRotator::OnDown(Vec3 point, int touch) {
    touch_ = touch;
    // With all samples equal the measured speed is 0, so a touch without a drag stops the disc.
    lastX_.fill(point.x);
}

void StoreMyCarTouchRotator::OnHold(Vec3 point, int touch) {
    if (touch_ != touch) return;
    // The oldest sample drops off the end, so the difference between front and back spans the last
    // five hold events.
    std::shift_right(lastX_.begin(), lastX_.end(), 1);
    lastX_.front() = point.x;
}

void StoreMyCarTouchRotator::OnUp(Vec3 point, int touch) {
    if (touch_ != touch) return;
    touch_.reset();
    releaseSpeed_ = speed_;
    // The idle turn keeps the direction of the drag: released to the left of the oldest sample it
    // settles at 14, otherwise at -14.
    targetSpeed_ = point.x < lastX_.back() ? kDefultSpeed : -kDefultSpeed;
    sinceRelease_ = 0;
}

void StoreMyCarTouchRotator::Update() {
    turned_.Rotate({0, speed_ * Time().Delta(), 0});
    if (touch_) {
        speed_ = std::clamp(kSpeedPerUnitDragged * (lastX_.front() - lastX_.back()), -kMaxSpeed, kMaxSpeed);
    } else {
        sinceRelease_ += Time().Delta();
        // Released at 300 with a target of 14, the speed is 157 after 1.5 seconds, half of kTimeF.
        speed_ = engine::Lerp(releaseSpeed_, targetSpeed_, sinceRelease_ / kTimeF);
    }
}

// The stand is made from the disc, so the disc must stay declared before it. The pad is a child of
// the turntable itself and does not turn with the disc.
Turntable::Turntable()
    : disc_(GetNode().AddChild("Disc")),
      stand_(disc_.AddChild("Stand")),
      pad_(GetNode().AddChild("TouchPad", {0, 1.05f, 0})) {
    art::BuildTurntableDisc(disc_);
    auto& touches = pad_.Add<UiObject>(pad_.Add<Collider>(Vec3(4.3f, 3, 0.1f)));
    GetNode().Add<StoreMyCarTouchRotator>(disc_, touches);
}

// The returned node lasts until the next call, which destroys the stand's children. The arrival
// animates the mount's scale, from 1.05 to 1.5 for a scale of 1.5, and leaves the model node below
// it free for a scale of its own.
Node& Turntable::Present(float scale, float heading) {
    stand_.DestroyChildren();
    disc_.SetLocalEuler({0, heading, 0});
    Node& mount = stand_.AddChild("Mount");
    mount.SetLocalScale(scale);
    mount.Add<Animator>().AddState(
        "Arrive", engine::Clip::Once(0.3f).Scale(mount, {{0, scale * 0.7f}, {0.3f, scale, engine::Ease::Overshoot}}));
    return mount.AddChild("Model");
}

void Turntable::ShowBike(const CarItem& bike) {
    const art::Bike model = art::BuildBike(Present(1.5f, 104), bike.MyType);
    art::ShowHealth(model, bike.MyType, bike.CarHealthState());
    model.BodyAnimator.SetInteger("State", kParked);
}

art::Figure Turntable::ShowRider(int index) { return art::BuildRider(Present(1.15f, 145), index); }

Turntable& AddTurntable(Node& root) { return root.AddChild("Turntable").Add<Turntable>(); }

}  // namespace game
