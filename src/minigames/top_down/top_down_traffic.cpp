/*
 * Moves the cars and the sliding obstacles of the road. Both are reused: `SetPos` and `Activate`
 * place them and draw their behaviour by lot, and each `Update` then carries it out. The lanes
 * mirror each other around x 0, so changing sides is a change of sign.
 */
#include "minigames/top_down/top_down_traffic.h"

#include "engine/animation/animator.h"

namespace game {
namespace {

constexpr float kCarSpeed = 3;
constexpr float kSwerveChance = 0.4f;
constexpr float kWobbleChance = 0.35f;
constexpr float kObstacleX = 2.75f;

}  // namespace

void Minigame_LayiBazi_Car::SetPos(Vec3 position) {
    GetNode().SetPosition(position);
    targetPos_ = position.x;
    speed_ = kCarSpeed;
    swerving_ = false;
    maySwerve_ = Random().Value() < kSwerveChance;
    // Only a car that will not swerve may wobble: 40% swerve, 0.6 * 0.35 = 21% wobble, and 39% do
    // neither.
    wobble_.SetBool("L", !maySwerve_ && Random().Value() < kWobbleChance);
    body_.SetInteger("State", 2);
    Indicate(0);
}

void Minigame_LayiBazi_Car::GoToNextLine() {
    // The permission is used up here, so further calls do nothing until the next `SetPos`.
    if (!std::exchange(maySwerve_, false)) return;
    swerving_ = true;
    targetPos_ = -targetPos_;
    swerveShare_ = 0;
    swerveRate_ = Random().Range(1.5f, 2.5f);
    Indicate(targetPos_);
}

void Minigame_LayiBazi_Car::Stop() {
    speed_ = 0;
    swerving_ = false;
    wobble_.SetEnabled(false);
    body_.SetBool("CrashObstacleCAR", true);
}

void Minigame_LayiBazi_Car::Update() {
    Node& car = GetNode();
    car.Translate(car.Forward() * speed_ * Time().Delta());
    if (!swerving_) return;
    swerveShare_ += swerveRate_ * Time().Delta();
    // At a rate of 1.5 to 2.5 a second, crossing takes about 0.4 to 0.67 seconds.
    car.SetX(engine::Lerp(-targetPos_, targetPos_, swerveShare_));
    swerving_ = std::abs(car.Position().x - targetPos_) > 0.1f;
    if (!swerving_) Indicate(0);
}

void Minigame_LayiBazi_Car::Indicate(float direction) {
    body_.SetBool("ChangeLineLeft", direction < 0);
    body_.SetBool("ChangeLineRight", direction > 0);
}

void TopDownObstacle::Activate(float z) {
    const float x = Random().Int(0, 3) < 2 ? kObstacleX : -kObstacleX;
    GetNode().SetPosition({x, 0, z});
    goPosition_ = -x;
    canMove_ = Random().Value() < 0.75f;
    distance_ = static_cast<float>(Random().Int(10, 13));
    GetNode().SetActive(true);
}

void TopDownObstacle::Deactive() {
    // `Activate` does not reset this time, so an obstacle must pass through here before its next
    // use, or its slide would begin partway.
    elapsed_ = 0;
    GetNode().SetActive(false);
}

void TopDownObstacle::Update() {
    // With a distance of 10, an obstacle at z 100 starts once the player is past z 90.
    if (!canMove_ || player_.Position().z <= GetNode().Position().z - distance_) return;
    elapsed_ += Time().Delta();
    GetNode().SetX(engine::Lerp(-goPosition_, goPosition_, 2 * elapsed_));
}

}  // namespace game
