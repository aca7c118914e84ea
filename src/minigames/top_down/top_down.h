// Weaving through two lanes of traffic, seen from above, until the first contact. The score is the time survived.
//
// There is always a way through: no two cars are ever side by side, and obstacles stand only on the shoulders.
#pragma once

#include <vector>

#include "foundation/vocabulary.h"

namespace game {

class Minigame_LayiBazi_Car;
class ScoreDisplay;
class TopDownCarMove;
class TopDownTutorial;

class TopDownGamePlay : public Component, public Singleton<TopDownGamePlay> {
public:
    static constexpr float kLaneX = 1.54f;

    struct Things {
        Camera& MyCamera;
        TopDownCarMove& Car;
        TopDownTutorial& tutorial;
        ScoreDisplay& Display;
        std::vector<Node*> MyChunks;  ///< In a ring: each follows the one before it.
        std::vector<Node*> staticObstacles;
        std::vector<Minigame_LayiBazi_Car*> Cars;
    };

    explicit TopDownGamePlay(Things things);

    const Things Parts;
    bool IsGameOver() const { return isGameOver_; }

    /// Only the first call counts.
    void GameOver();
    /// Both pay the coins of the points so far.
    void GoMenu();
    void Refresh();

private:
    void Start() override;
    void Update() override;

    float Ahead(const Node& thing) const;
    void RefreshScore();
    void MoveTiles();
    void PlaceObstacle();
    void PlaceCar(Minigame_LayiBazi_Car& car);

    float score_ = 0;  ///< Seconds survived.
    bool isGameOver_ = false;
    float obstacleWait_ = 0;
    Node* last_;  ///< The car placed most recently.
    float groupX_ = kLaneX;
    int leftInGroup_;
};

TopDownGamePlay& BuildTopDown(Node& root);

}  // namespace game
