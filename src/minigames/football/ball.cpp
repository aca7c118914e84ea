/*
 * Passes a taken or missed ball on to the scoreboard, and does nothing when there is no board.
 */
#include "minigames/football/ball.h"

#include "minigames/football/scoreboard.h"

namespace game {

Ball::Ball() : LanePickup(ObstacleType::None, art::BuildBall) {}

void Ball::Reward() {
    if (auto* board = FootballEvent_Scoreboard::Find()) board->AddScore();
}

void Ball::Passed() {
    if (auto* board = FootballEvent_Scoreboard::Find()) board->MissBall();
}

}  // namespace game
