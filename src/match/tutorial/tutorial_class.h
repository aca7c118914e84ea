#pragma once

#include <functional>
#include <string_view>

#include "foundation/ui/touch/swipe_system.h"

namespace game {

class CarControler;
class GamePlayHUD;
class Passenger;

struct TutorialHints {
    Node& StartingHint;
    Node& AccHint;
    Node& ChangeLineHint;
    Node& BrakeHint;
    Node& MirrorHint;
    Node& ChangeLineHint2;
    Node& BrakeHint2;
    Node& BrakeHold;  ///< Takes a brake hint's place when the brake is let go too soon.
    Node& Tick;       ///< Hides itself.
    Label& TickText;
};

/// Turns a ride into a guided lesson: start, change lane, pick somebody up, set them down. The road is emptied, and the
/// display keeps only the control that the step is about. Where the player must act, the game freezes behind a hint.
///
/// Its node is shown for as long as the lesson runs, which is until the scene ends.
class TutorialClass : public Component, public Singleton<TutorialClass> {
public:
    enum class State {
        WellCome,
        Start,
        WaitAcc,
        Acc,
        WaitChangeLine,
        ChangeLine,
        WaitForPassengerArea,
        Brake,
        PassengerEntering,
        WaitForWantToExitPassenger,
        PassengerWantExit,
        ExitBraking,
        WaitForEndGame,
        EndGame,
    };

    TutorialClass(const TutorialHints& hints, GamePlayHUD& hud, SwipeSystem& swipes);

    /// Starts the lesson, unless the bike has left its starting place.
    void Active();
    static bool IsRunning() { return Find() && Find()->GetNode().IsActive(); }
    /// The lesson's passenger has asked to get off, on the left.
    void ExitPlanActived();
    void OnExitClick();
    /// A step that the lesson passes over: the gas must be held for a while. It leads on to the lane change.
    Routine GoToAcc();

    State CurrentState = State::WellCome;
    Passenger* MyPassenger = nullptr;

    // The lesson's bike
    float MinSpeed = 5;
    float MaxSpeed = 16;
    float ReduceBrake = 10;
    int CarStartingTime = 4;

    float CreatePassengerPosZ = 300;
    float TripLength = 50;

    // Seconds
    float TimeToAcc = 3;
    float TimeToWaitChangeLine = 4;
    float TimeToFirstChangeLine = 3;
    float HintMirrorTime = 3;
    float EndGameTime = 3;

private:
    void Update() override;
    void OnDestroy() override;

    Routine TeachStarting();
    Routine TeachChangingLane();
    Routine TeachPickingUp();
    Routine TeachSettingDown();
    /// Asks for the brake, and lets time run only while it is held. The wait ends when `done` holds.
    engine::Wait BrakeUntil(Node& hint, std::function<bool()> done);
    void OnSwipe(SwipeX direction);
    void PlacePassenger();
    void ShowHintMirror();

    void ShowMessage(std::string_view key, std::function<void()> then);
    void ShowTick(std::string_view key);
    /// Shows this hint alone, over the dark page; null clears both.
    void ShowHint(Node* hint);
    /// `ShowHint`, and the game stands still for as long as there is one.
    void FreezeWith(Node* hint);
    void ApplyFreeze() const;

    TutorialHints hints_;
    GamePlayHUD& hud_;
    CarControler& bike_;
    Node* shownHint_ = nullptr;
    bool frozen_ = false;
};

/// Hidden until the match or the player asks for the lesson; it covers `parent`.
TutorialClass& BuildTutorial(Node& parent, GamePlayHUD& hud, SwipeSystem& swipes);

}  // namespace game
