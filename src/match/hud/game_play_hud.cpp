/*
 * Turns button presses into events and lays out the driving widgets by one state. The layout is
 * worked out from the state and a few flags rather than from the last layout, so repeating a call
 * with the same input changes nothing. The wheelie and get-out buttons also keep a held flag,
 * which makes a press end in a single event. The distance texts are written in `Update`, apart
 * from the layout calls.
 */
#include "match/hud/game_play_hud.h"

#include "economy/garage/game_play_repair_page.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/theme.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "match/hud/avatar.h"
#include "match/hud/gauges.h"
#include "match/tutorial/tutorial_class.h"

namespace game {
namespace {

using enum GamePlayHUDState;

constexpr float kKilometresAnHour = 4;  ///< At one unit a second.

bool IsTaxiGame() { return !MainManager::Instance().IsPoliceGame && !MainManager::Instance().IsNissanGame; }

// The handlers keep references to the events, so these must live as long as the subscription; the
// callers pass members of `owner` itself.
void Relay(const Component& owner, Button& button, const Event<>& down, const Event<>& up) {
    button.OnDown.Subscribe(owner, [&down] { down.Raise(); });
    button.OnUp.Subscribe(owner, [&up] { up.Raise(); });
}

// A button can be in view and yet refuse presses, as the horn does in `ShowedDontTouchable`.
void Lay(Button& button, bool shown, bool live = true) {
    button.GetNode().SetActive(shown);
    button.Interactable = live;
}

// Rounds before the digits are grouped: 1234.6 goes in as 1235.
std::string Metres(float distance) {
    return Text("hud.metres", MathHelper::GetStringWithComma(engine::RoundToInt(distance)));
}

}  // namespace

GamePlayHUD::GamePlayHUD(const GamePlayWidgets& widgets) : GamePlayWidgets(widgets) {
    Relay(*this, StartAccButton, OnGasAccButtonDownEvent, OnGasAccButtonUpEvent);
    Relay(*this, BrakeButton, OnBrakeButtonDownEvent, OnBrakeButtonUpEvent);
    Relay(*this, HornButton, OnHornButtonDownEvent, OnHornButtonUpEvent);
    Relay(*this, GetInDriverButton, OnGetInDriverButtonDownEvent, OnGetInDriverButtonUpEvent);
    Relay(*this, LeftArrow, OnLeftArrowButtonClickDownEvent, OnLeftArrowButtonClickUpEvent);
    Relay(*this, RightArrow, OnRightArrowButtonClickDownEvent, OnRightArrowButtonClickUpEvent);
    ConnectHandBrake(HandBrakeButton, false);
    ConnectHandBrake(HandBrakeFreeButton, true);
    ConnectGetOut();
    Tutorial.OnClick.Subscribe(*this, &GamePlayHUD::OnTutorialClick);

    TutorialBlackPage.SetActive(false);
    ExitTutorial.GetNode().SetActive(false);
    LeagueTotalDistanceObj.SetActive(false);
    // Replaces the initial `Normal`. With `Hide`, the conditions in `ShowStartWidgets` stop before
    // they ask the tutorial or the bike, so neither is needed while the HUD is being built.
    SetCurrentGamePlayHUDState(Hide);
}

// One flag serves both wheelie buttons. A press sets it, and the first cancel or release takes it
// with `exchange` and raises its event. If a release follows a cancel, it finds false and raises
// nothing.
void GamePlayHUD::ConnectHandBrake(Button& button, bool free) {
    button.OnDown.Subscribe(*this, [this, free] {
        handBrakeHolded_ = true;
        OnHandBrakeButtonDownEvent.Raise(free);
    });
    button.OnCancel.Subscribe(*this, [this, free] {
        if (std::exchange(handBrakeHolded_, false)) OnHandBrakeCancellButtonEvent.Raise(free);
    });
    button.OnUp.Subscribe(*this, [this, free] {
        if (std::exchange(handBrakeHolded_, false)) OnHandBrakeUpButtonEvent.Raise(free);
    });
}

// The same scheme with a flag of its own, so that a held wheelie does not disturb it.
void GamePlayHUD::ConnectGetOut() {
    GetOutDriverButton.OnDown.Subscribe(*this, [this] {
        getOutDriverHolded_ = true;
        OnGetOutDriverButtonDownEvent.Raise();
    });
    GetOutDriverButton.OnCancel.Subscribe(*this, [this] {
        if (std::exchange(getOutDriverHolded_, false)) OnGetOutDriverCancellButtonEvent.Raise();
    });
    GetOutDriverButton.OnUp.Subscribe(*this, [this] {
        if (std::exchange(getOutDriverHolded_, false)) OnGetOutDrivetButtonUpEvent.Raise();
    });
}

// Decided once for the match; the layout does not touch the mirror.
void GamePlayHUD::Start() { MirrorObject.SetActive(IsTaxiGame() && !MainManager::Instance().MiniGameNoneBrake); }

void GamePlayHUD::Update() {
    // The league text is written by the same call, so it too stands still while the main distance
    // is hidden.
    if (TotalDistanceObj.IsActive()) ShowDistance();
}

// In `WaitForGetOutOrGo`, for example, the gas, the speed and the distance stay, the brake, the
// horn and the wheelies go, and in a taxi game the get-out button remains and dances.
void GamePlayHUD::SetCurrentGamePlayHUDState(GamePlayHUDState state) {
    state_ = state;
    const bool normal = state == Normal;
    const bool riding = normal || state == ShowedDontTouchable;
    const bool parcelWaits = state == WaitForGetOutOrGo;
    const bool onFoot = state == DriverOut;

    Lay(StartAccButton, state == GamePlayHUDState::Start || normal || parcelWaits);
    // Left alone in the other states, so while a parcel waits the button keeps the face it had.
    if (state == GamePlayHUDState::Start || normal) ShowGasFace(!normal);
    // The brake only looks dead while the other controls are.
    Lay(BrakeButton, riding);
    BrakeButton.SetRole(normal ? theme::Role::Danger : theme::Role::Quiet);
    for (Button* button : {&HornButton, &HandBrakeButton, &HandBrakeFreeButton}) Lay(*button, riding, normal);

    // A waiting parcel makes the button work whatever `getOutActive_` says. In `Normal` the flag
    // decides, and in `ShowedDontTouchable` the button is seen but dead.
    Lay(GetOutDriverButton, (riding || parcelWaits) && IsTaxiGame(), parcelWaits || (normal && getOutActive_));
    GetoOutButtonAnimator.SetBool("Dance", parcelWaits);
    CloudObj.SetActive(parcelWaits);
    Lay(PoliceShootButton, normal && MainManager::Instance().IsPoliceGame);

    // It lies on the gas button's spot, which is free because the gas is hidden on foot.
    Lay(GetInDriverButton, onFoot && driverNear_);
    Lay(LeftArrow, onFoot);
    Lay(RightArrow, onFoot);

    SpeedBoard.GetNode().SetActive(riding || parcelWaits);
    TotalDistanceObj.SetActive(riding || parcelWaits);
    ShowStartWidgets(state == GamePlayHUDState::Start && IsTaxiGame());
}

// Called with false in the other states too, which is what takes these widgets away again.
void GamePlayHUD::ShowStartWidgets(bool start) {
    MyFanni.Show(start);
    const bool outsideLesson = start && !TutorialClass::IsRunning();
    if (outsideLesson) {
        MyAvatar.Show();
    } else {
        MyAvatar.Hide();
    }
    // Offered only before the bike has covered any distance. The bike is asked last, once the
    // other conditions hold.
    Tutorial.GetNode().SetActive(outsideLesson && tutorialOffered_ && CarControler::Instance().TotalDistance() == 0);
}

void GamePlayHUD::ShowGasFace(bool start) {
    // `exchange` stores the new face and returns the old, so an unchanged face costs no text or
    // picture update. The flag starts as false to match the gas word and picture that the button
    // is built with.
    if (std::exchange(gasSaysStart_, start) == start) return;
    GasAccText.SetText(Text(start ? "hud.start" : "hud.gas"));
    GasAccImg.SetPicture(start ? "hud/start" : "hud/gas");
}

void GamePlayHUD::ShowDistance() {
    const CoreManager& core = CoreManager::Instance();
    const CarControler& bike = core.MyCarController;
    TotalDistanceText.SetText(Metres(bike.TotalDistance()));

    using League = CoreManager::LeagueAlertsState;
    // The league figure continues from this base: 1200 with 350.4 ridden shows as 1550. In other
    // alert states the text is left as it was.
    const auto base = static_cast<float>(core.StartBaseLeagueScore);
    if (core.CurrentLeagueAlertState == League::TotalDistance) {
        LeagueTotalDistanceText.SetText(Metres(base + bike.TotalDistance()));
    } else if (core.CurrentLeagueAlertState == League::TotalDistanceWithSpeed) {
        LeagueTotalDistanceText.SetText(Metres(base + bike.TotalDistanceOverSpeed()));
    }
}

void GamePlayHUD::ShowSpeed(float speed) { SpeedBoard.Show(speed * kKilometresAnHour); }

void GamePlayHUD::ShowRadioVector() { MyRadioImageAnimator.SetBool("Show", true); }

void GamePlayHUD::HideRadioVector() { MyRadioImageAnimator.SetBool("Show", false); }

void GamePlayHUD::HideTutorialOffer() {
    // Hiding the button would not be enough, since the next layout in the start state would show
    // it again.
    tutorialOffered_ = false;
    Tutorial.GetNode().SetActive(false);
}

void GamePlayHUD::OnTutorialClick() { SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::WantGoTutorial); }

}  // namespace game
