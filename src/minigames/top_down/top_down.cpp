/*
 * Runs an endless ride with a fixed stock of road tiles, cars and obstacles, by setting what the
 * bike has passed ahead of it again. Update moves the tiles first; once the lesson is over it also
 * counts the score, places obstacles and recycles cars. A contact reported by the bike ends the
 * game and shows the result, and both ways out pay before they load a scene.
 */
#include "minigames/top_down/top_down.h"

#include "art/city/parkway.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/ui/touch/input_manager.h"
#include "minigames/common/minigame_tuning.h"
#include "minigames/common/score_display.h"
#include "minigames/top_down/top_down_bike.h"
#include "minigames/top_down/top_down_traffic.h"

namespace game {
namespace {

constexpr float kTileBehind = 10;
constexpr float kPassed = 15;
constexpr float kSwerveDistance = 15;
/// Just beyond the top of the screen.
constexpr float kOutOfSight = 25;
constexpr int kObstaclePicks = 100;

}  // namespace

// Parts is declared before last_, so Cars can be read from it here, after `things` has been moved
// from; it must hold at least one car.
TopDownGamePlay::TopDownGamePlay(Things things)
    : Parts(std::move(things)), last_(&Parts.Cars.back()->GetNode()), leftInGroup_(Random().Int(1, 3)) {
    Parts.Car.OnContact.Subscribe(*this, &TopDownGamePlay::GameOver);
    Parts.Display.OnMenu.Subscribe(*this, &TopDownGamePlay::GoMenu);
    Parts.Display.OnAgain.Subscribe(*this, &TopDownGamePlay::Refresh);
}

void TopDownGamePlay::Start() {
    InputManager::InputCamerasArr() = {Parts.MyCamera};
    InputManager::SetActiveUIGroups({UiGroups::General});
    Parts.tutorial.Activate();
    for (Node* obstacle : Parts.staticObstacles) obstacle->SetZ(10);
    RefreshScore();
}

float TopDownGamePlay::Ahead(const Node& thing) const { return thing.Position().z - Parts.Car.GetNode().Position().z; }

void TopDownGamePlay::Update() {
    // The bike rides on during the lesson, so the road has to keep up with it even then.
    MoveTiles();
    if (Parts.tutorial.IsActive() || isGameOver_) return;

    score_ += Time().Delta();
    RefreshScore();
    obstacleWait_ -= Time().Delta();
    if (obstacleWait_ <= 0) PlaceObstacle();
    for (Minigame_LayiBazi_Car* car : Parts.Cars) {
        const float ahead = Ahead(car->GetNode());
        if (ahead < -kPassed) PlaceCar(*car);
        if (ahead > 0 && ahead < kSwerveDistance) car->GoToNextLine();
    }
}

void TopDownGamePlay::RefreshScore() {
    const MinigameTuning::TopDown& tuning = MinigameTuning::Instance().LayiBazi;
    // Both numbers are rounded from the exact score: with a Ration of 2, 10.4 seconds give 10 and
    // 21, not 20.
    Parts.Display.Refresh(engine::RoundToInt(score_), engine::RoundToInt(score_ * tuning.Ration),
                          tuning.everySecondCoinReward);
}

void TopDownGamePlay::MoveTiles() {
    // The ring closes here: the first tile follows the last. As `before` may itself have just
    // moved, two tiles passed in one step still line up one after the other.
    const Node* before = Parts.MyChunks.back();
    for (Node* tile : Parts.MyChunks) {
        if (Ahead(*tile) < -kTileBehind) tile->SetZ(before->WorldPose().Position.z + art::kParkwayLength);
        before = tile;
    }
}

void TopDownGamePlay::PlaceObstacle() {
    obstacleWait_ = Random().Range(3.5f, 5.5f);
    const auto isFree = [this](const Node* obstacle) { return Ahead(*obstacle) <= -kPassed; };
    Node* obstacle = Random().Pick(Parts.staticObstacles);
    for (int picks = 1; picks < kObstaclePicks && !isFree(obstacle); ++picks)
        obstacle = Random().Pick(Parts.staticObstacles);
    if (!isFree(obstacle)) engine::LogInfo("NO_OBSTACLES_FOUND");

    const Vec3 was = obstacle->Position(), bike = Parts.Car.GetNode().Position();
    // The obstacle comes up on the bike's side: one at x -6 goes to 6 for a bike at 1.5, and the
    // half turn keeps the same face to the road.
    const bool changesSide = (was.x < 0) != (bike.x < 0);
    obstacle->SetPosition({changesSide ? -was.x : was.x, was.y, bike.z + kOutOfSight});
    if (changesSide) obstacle->Rotate({0, 180, 0});
}

void TopDownGamePlay::PlaceCar(Minigame_LayiBazi_Car& car) {
    const float spaces = Random().Value() < 0.5f ? 2 : 1;
    // The car that brings the count to 0 opens the next group in the other lane and counts as its
    // first, so a draw of 2 puts two cars there before the lane changes again.
    if (--leftInGroup_ == 0) {
        leftInGroup_ = Random().Int(1, 3);
        groupX_ = -groupX_;
    }
    // After a long lesson even the foremost car is behind the bike, and the next must not land on it or in view.
    const float after = std::max(last_->Position().z, Parts.Car.GetNode().Position().z + kSwerveDistance);
    const float gap = MinigameTuning::Instance().LayiBazi.FirstMake * Random().Range(0.9f, 1.1f);
    car.SetPos({groupX_, 0, after + spaces * gap});
    last_ = &car.GetNode();
}

void TopDownGamePlay::GameOver() {
    if (std::exchange(isGameOver_, true)) return;
    Parts.Car.Crash();
    Parts.tutorial.Deactivate();
    Parts.Display.ShowResult();
}

void TopDownGamePlay::GoMenu() {
    Parts.Display.Pay();
    SceneLoader::Instance().Load(Scenes::Menu);
}

void TopDownGamePlay::Refresh() {
    Parts.Display.Pay();
    SceneLoader::Instance().Load(Scenes::Minigame_LayiBazi);
}

}  // namespace game
