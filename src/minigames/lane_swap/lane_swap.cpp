/*
 * Drives cars along their lanes and moves them between lanes on a stroke. SM_TouchPad turns a
 * press and its hold into a start point and a direction, SM_Core picks the nearest car, and SM_Car
 * carries out the change over several frames. CurrentDirect is the car's state: while it reads
 * ChangeLine, Update blends two poses and further requests are dropped.
 */
#include "minigames/lane_swap/lane_swap.h"

#include "engine/render/camera.h"
#include "foundation/ui/touch/ui_object.h"

namespace game {

SM_Car::SM_Car(const SM_LineManager& lines, int line, float speed)
    : CurrentDirect(lines.Lines.at(line).Direction), CurrentLine(line), Speed(speed), lines_(lines) {
    GetNode().SetZ(lines.Lines[line].Z);
    GetNode().SetLocalEuler(FacingOn(line));
}

Vec3 SM_Car::FacingOn(int line) const {
    return lines_.Lines[line].Direction == GoingDirect::LeftToRight ? LeftDirectionEuler : RightDirectionEuler;
}

void SM_Car::ChangeLine(int step) {
    const int target = CurrentLine + step;
    if (CurrentDirect == GoingDirect::ChangeLine || target < 0 || target >= std::ssize(lines_.Lines)) return;
    CurrentDirect = GoingDirect::ChangeLine;
    targetLine_ = target;
    elapsed_ = 0;

    Vec3 facing = FacingOn(target);
    // 270 and -90 are one heading, but from the 90 that the car starts at they lie on opposite
    // sides: 90 to 270 runs through 180, 90 to -90 through 0. This overrides LeftDirectionEuler.y,
    // so the two must name the same heading.
    if (step < 0 && lines_.Lines[target].Direction == GoingDirect::LeftToRight) facing.y = 270;
    start_ = end_ = GetNode().LocalPose();
    // Only z and the rotation differ between the two poses, so the car makes no way along the road
    // while it changes.
    end_.Position.z = lines_.Lines[target].Z;
    end_.Rotation = engine::Euler(facing);
}

void SM_Car::Update() {
    Node& car = GetNode();
    if (CurrentDirect != GoingDirect::ChangeLine) {
        car.Translate(car.Forward() * Speed * Time().Delta());
        car.SetLocalEuler(FacingOn(CurrentLine));
        return;
    }
    elapsed_ += Time().Delta();
    const float share = elapsed_ / TimeChangeLine;
    car.SetLocalPosition(engine::Lerp<Vec3>(start_.Position, end_.Position, share));
    car.SetLocalRotation(engine::Lerp(start_.Rotation, end_.Rotation, share));
    if (share < 1) return;
    CurrentLine = targetLine_;
    CurrentDirect = lines_.Lines[CurrentLine].Direction;
}

void SM_Core::Start() {
    InputManager::InputCamerasArr() = {camera_};
    InputManager::SetActiveUIGroups({UiGroups::General});
}

void SM_Core::Swape(Vec3 point, bool up) {
    SM_Car* nearest = nullptr;
    float reach = MaxDistanceSwape;
    for (SM_Car* car : MyCars) {
        const float distance = glm::distance(car->GetNode().Position(), point);
        // Of two cars equally near, the earlier one in the list wins, and a car exactly at the
        // limit is out of reach.
        if (distance >= reach) continue;
        nearest = car;
        reach = distance;
    }
    if (nearest) up ? nearest->ChangeLineUp() : nearest->ChangeLineDown();
}

void SM_Core::ChangeEveryLine(bool up) {
    for (SM_Car* car : MyCars) up ? car->ChangeLineUp() : car->ChangeLineDown();
}

SM_TouchPad::SM_TouchPad(UiObject& ground, SM_Core& core) : core_(core) {
    ground.OnTouchOrMouseDownEvent.Subscribe(*this, [this](Vec3 point, int index) {
        press_ = {index, Time().Now(), point};
    });
    ground.OnTouchingOrHoldEvent.Subscribe(*this, &SM_TouchPad::OnHold);
}

void SM_TouchPad::OnHold(Vec3 point, int index) {
    if (!press_ || press_->Index != index || Time().Now() - press_->When >= TimeOver) return;
    const Vec3 from = press_->Where;
    if (glm::distance(from, point) <= ScreenRatioSwape) return;
    // Ends this press, so one long stroke moves a car by a single lane; the next change needs a
    // new touch.
    press_.reset();
    core_.Swape(from, point.z > from.z);
}

}  // namespace game
