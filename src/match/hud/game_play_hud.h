#pragma once

#include "foundation/vocabulary.h"

namespace game {

namespace theme {
class PushButton;
}
class Avatar;
class CloudMessage;
class GamePlayRepairPage;
class LeagueAlert;
class Mirror;
class SpeedDial;

enum class GamePlayHUDState { Hide, Start, Normal, ShowedDontTouchable, DriverOut, WaitForGetOutOrGo };

/// What the driving display consists of. Scripts know the buttons by the names given here.
struct GamePlayWidgets {
    theme::PushButton& StartAccButton;  ///< "Gas"
    theme::PushButton& BrakeButton;     ///< "Brake"
    Button& HornButton;                 ///< "Horn"
    Button& HandBrakeButton;            ///< "Wheelie"
    Button& HandBrakeFreeButton;        ///< "FreeWheelie"
    Button& GetOutDriverButton;         ///< "GetOut"
    Button& GetInDriverButton;          ///< "GetIn"
    Button& LeftArrow;                  ///< "WalkLeft"
    Button& RightArrow;                 ///< "WalkRight"
    Button& PoliceShootButton;          ///< "Fire"; the police version subscribes to it.
    Button& Tutorial;                   ///< "Tutorial", which offers the lesson.
    Button& ExitTutorial;               ///< "ExitTutorial"

    Label& GasAccText;
    Image& GasAccImg;
    Animator& GetoOutButtonAnimator;  ///< The bool "Dance".
    Animator& MyRadioImageAnimator;   ///< The bool "Show".
    SpeedDial& SpeedBoard;
    Node& TotalDistanceObj;
    Label& TotalDistanceText;
    Node& LeagueTotalDistanceObj;
    Label& LeagueTotalDistanceText;
    LeagueAlert& MyLeagueAlert;
    GamePlayRepairPage& MyFanni;
    CloudMessage& MyCloudMessage;
    Node& CloudObj;  ///< The bubble that asks for the parcel to be fetched.
    Mirror& MyMirror;
    Node& MirrorObject;
    Avatar& MyAvatar;
    /// Covers the screen under the controls, for what another version of the game adds.
    Node& VersionLayer;

    // Each of these holds one control, so that the lesson can take it away whatever the layout shows.
    Node& BrakeTutorial;
    Node& StartAccTutorial;
    Node& HandBrakeTutorial;
    Node& HandBrakeFreeTutorial;
    Node& GetOutDriverTutorial;
    Node& GetInDriverTutorial;
    Node& RepairTutorial;
    Node& HornTutorial;
    Node& PauseButtonTutorial;
    Node& KilometerBoardObj;  ///< Holds the speed dial likewise.
    /// Dims the road, but not the controls. Touches pass through it.
    Node& TutorialBlackPage;
};

/// The driving display. It turns presses into events and shows its widgets by a layout; the rules are the match's.
class GamePlayHUD : public Component, public GamePlayWidgets {
public:
    explicit GamePlayHUD(const GamePlayWidgets& widgets);

    GamePlayHUDState CurrentGamePlayHUDState() const { return state_; }
    /// Meant for every step, which is also when the four switches below take effect.
    void SetCurrentGamePlayHUDState(GamePlayHUDState state);
    /// The get-out button works only while the bike stands.
    void SetActiveGetOutButton() { getOutActive_ = true; }
    void SetDeActiveGetOutButton() { getOutActive_ = false; }
    /// The get-in button shows only while the rider is near the bike.
    void DriverNearTheCar() { driverNear_ = true; }
    void DriverNotNearTheCar() { driverNear_ = false; }

    /// In units a second; the dial shows four times that, as km/h.
    void ShowSpeed(float speed);
    void ShowRadioVector();
    void HideRadioVector();
    /// For the rest of the match.
    void HideTutorialOffer();
    void OnTutorialClick();

    Event<> OnBrakeButtonDownEvent;
    Event<> OnBrakeButtonUpEvent;
    Event<> OnGasAccButtonDownEvent;
    Event<> OnGasAccButtonUpEvent;
    Event<> OnHornButtonDownEvent;
    Event<> OnHornButtonUpEvent;

    /// With true for the free wheelie. A press ends in one release or one cancel.
    Event<bool> OnHandBrakeButtonDownEvent;
    Event<bool> OnHandBrakeUpButtonEvent;
    Event<bool> OnHandBrakeCancellButtonEvent;

    /// Likewise.
    Event<> OnGetOutDriverButtonDownEvent;
    Event<> OnGetOutDrivetButtonUpEvent;
    Event<> OnGetOutDriverCancellButtonEvent;

    Event<> OnGetInDriverButtonDownEvent;
    Event<> OnGetInDriverButtonUpEvent;
    Event<> OnLeftArrowButtonClickDownEvent;
    Event<> OnLeftArrowButtonClickUpEvent;
    Event<> OnRightArrowButtonClickDownEvent;
    Event<> OnRightArrowButtonClickUpEvent;

private:
    void Start() override;
    void Update() override;

    void ConnectHandBrake(Button& button, bool free);
    void ConnectGetOut();
    void ShowDistance();
    void ShowGasFace(bool start);
    void ShowStartWidgets(bool start);

    GamePlayHUDState state_ = GamePlayHUDState::Normal;
    bool handBrakeHolded_ = false;
    bool getOutDriverHolded_ = false;
    bool getOutActive_ = true;
    bool driverNear_ = true;
    bool tutorialOffered_ = true;
    bool gasSaysStart_ = false;
};

/// Fills `canvas`.
GamePlayHUD& BuildGamePlayHUD(Node& canvas);

}  // namespace game
