// Parking: the bike rolls along a row of cars, and one press swings it towards the kerb. In the gap, that is a win and
// another turn follows; any contact ends the game.
#pragma once

#include <vector>

#include "foundation/vocabulary.h"

namespace game {

class PlayerBikeModel;
class ScoreDisplay;

enum class ParkState { Idle, GotoPark, Crash, Parked, Wait };

/// The row of parked cars, on either side of the street.
class ParkedRow {
public:
    /// There is a pose for each car. `bay` marks the gap, and is one unit long at scale 1.
    ParkedRow(std::vector<Node*> cars, Node& bay) : cars_(std::move(cars)), bay_(bay) {}

    static constexpr int kCars = 8;
    /// Shuffles the cars along the kerb at that side (-1 or 1), with a gap of a new length.
    void RefreshCars(float side);

private:
    std::vector<Node*> cars_;
    Node& bay_;
};

/// The bike and its manoeuvre. Its node rolls; the manoeuvre moves `swing`, the child that carries bike and collider.
class ParkMiniGame : public Component {
public:
    ParkMiniGame(Node& swing, PlayerBikeModel& bike, ParkedRow row);

    ParkState CurrentParkState() const { return state_; }
    /// 1 while the kerb is on the right.
    float Side() const { return side_; }
    void Play() { SetState(ParkState::Idle); }
    /// Only while it rolls.
    void Park();
    /// Only the first end of a turn counts.
    void EndPark(bool crash);
    /// A new turn on either side, rolling at once.
    void Refresh();

    float Speed = 0;
    Event<ParkState> OnState;

private:
    void Start() override { SetState(ParkState::Wait); }
    void Update() override;
    void SetUpTurn(float side);
    void SetState(ParkState state);

    PlayerBikeModel& bike_;
    Animator& manoeuvre_;
    ParkedRow row_;
    ParkState state_ = ParkState::Wait;
    float side_ = 1;
};

/// The turns and the score.
class MiniGamePark : public Component {
public:
    MiniGamePark(ParkMiniGame& vehicle, ScoreDisplay& display, Node& moveButton, Node& blackScreen);

    void MoveClick();
    /// Both pay the coins of the game just played.
    void Reload();
    void GoMenu();

    int WinCount = 0;

private:
    void EndPark(bool crash);
    void RefreshScoreBoard();

    ParkMiniGame& vehicle_;
    ScoreDisplay& display_;
    Node& moveButton_;
    Node& blackScreen_;
};

MiniGamePark& BuildParking(Node& root);

}  // namespace game
