/*
 * Runs the guided lesson as a chain of routines, with CurrentState naming the step. Active strips
 * the road and the display, then TeachStarting leads to TeachChangingLane, which ends on a frozen
 * hint. From there events carry the lesson on: OnSwipe starts TeachPickingUp, ExitPlanActived
 * freezes the game for the second swipe, and that swipe starts TeachSettingDown. FreezeWith ties
 * the hint to the stopped clock, and Update restores the freeze if something else sets time
 * running.
 */
#include "match/tutorial/tutorial_class.h"

#include "engine/audio/audio.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/theme.h"
#include "match/bike/car_controler.h"
#include "match/camera/camera_system.h"
#include "match/core_manager.h"
#include "match/hud/game_play_hud.h"
#include "match/hud/mirror.h"
#include "match/sound/car_audio_system.h"
#include "progression/quests/quest_manager.h"
#include "road/environment_admin.h"
#include "road/people/passenger.h"

namespace game {
namespace {

using engine::Until;

constexpr int kPassengerLane = 1;
constexpr float kLeastRunUp = 60;  ///< To the passenger; enough for the steps that come first.
constexpr float kMirrorHintDelay = 0.75f;
constexpr float kExitBrakingDelay = 2;

}  // namespace

TutorialClass::TutorialClass(const TutorialHints& hints, GamePlayHUD& hud, SwipeSystem& swipes)
    : hints_(hints), hud_(hud), bike_(CarControler::Instance()) {
    CoreManager& core = CoreManager::Instance();
    core.OnStartTutorial.Subscribe(*this, &TutorialClass::Active);
    SubDialogSystem::Instance().OnStartTutorial.Subscribe(*this, [&core] { core.StartTutorial(); });
    core.OnExitPlan.Subscribe(*this, [this](bool begun) {
        if (begun) ExitPlanActived();
    });
    swipes.OnSwipe.Subscribe(*this, &TutorialClass::OnSwipe);
    hud_.ExitTutorial.OnClick.Subscribe(*this, &TutorialClass::OnExitClick);
}

void TutorialClass::Active() {
    // The bike must still be at its start, since the lesson sets its speeds and places the
    // passenger ahead of it.
    if (IsRunning() || bike_.TotalDistance() > 0) return;
    GetNode().SetActive(true);
    CoreManager::Instance().TutorialRuns = true;
    // Lesson rides do not count towards quests. Counting comes back at the end of the lesson, or
    // in OnDestroy if the scene ends sooner.
    QuestManager::Instance().IsCounting = false;
    EnvironmentAdmin::Instance().ActiveDontMakeEnvironmentObject();
    bike_.ActiveTutorialMode(CarStartingTime, MinSpeed, ReduceBrake, MaxSpeed);

    // BrakeUntil brings back the brake and Update the gas; the lesson does not show the other
    // controls again.
    for (Node* control : {&hud_.BrakeTutorial, &hud_.GetInDriverTutorial, &hud_.GetOutDriverTutorial,
                          &hud_.HandBrakeTutorial, &hud_.HandBrakeFreeTutorial, &hud_.RepairTutorial,
                          &hud_.StartAccTutorial, &hud_.HornTutorial, &hud_.PauseButtonTutorial}) {
        control->SetActive(false);
    }
    hud_.HideTutorialOffer();
    hud_.ExitTutorial.GetNode().SetActive(true);
    // The first step waits for the welcome message to be answered.
    ShowMessage("tutorial.welcome", [this] { StartRoutine(TeachStarting()); });
}

void TutorialClass::Update() {
    // The pause page and the exit question both leave time running, whatever the lesson wants.
    const bool playing = CoreManager::Instance().CurrentGameState() == GameState::Play;
    if (frozen_ && playing && Time().Scale() != 0) ApplyFreeze();
    // The gas is there to start with, so the bike stays too slow to miss a step.
    const CarState state = bike_.CurrentCarState();
    const bool engineOff = state == CarState::Off || state == CarState::Starting;
    // With the engine off the gas shows in each state but WellCome; once it runs, it shows in Acc
    // alone.
    hud_.StartAccTutorial.SetActive(engineOff ? CurrentState != State::WellCome : CurrentState == State::Acc);
}

// The time scale and the quest counting live outside this object, so a scene left in mid-lesson
// must not leave time at 0 or the counting off.
void TutorialClass::OnDestroy() {
    QuestManager::Instance().IsCounting = true;
    Time().SetScale(1);
}

void TutorialClass::OnExitClick() {
    Time().SetScale(0);
    SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::WantExitTutorial);
}

// The lesson

Routine TutorialClass::TeachStarting() {
    CurrentState = State::Start;
    PlacePassenger();
    while (!bike_.IsDriving()) {
        // Time keeps running under this hint, unlike the later ones, so the engine can start while
        // the gas is held. The hint returns whenever the button is let go.
        ShowHint(hud_.StartAccButton.IsPressed() ? nullptr : &hints_.StartingHint);
        co_await engine::NextStep();
    }

    CurrentState = State::WaitAcc;
    ShowHint(nullptr);
    ShowTick("tutorial.tick.start");
    bike_.AccelerationOff();
    co_await Seconds(TimeToAcc);
    StartRoutine(TeachChangingLane());
}

Routine TutorialClass::GoToAcc() {
    CurrentState = State::Acc;
    for (const double end = Time().Now() + TimeToWaitChangeLine; Time().Now() < end;) {
        FreezeWith(hud_.StartAccButton.IsPressed() ? nullptr : &hints_.AccHint);
        co_await engine::NextStep();
    }
    FreezeWith(nullptr);
    StartRoutine(TeachChangingLane());
}

Routine TutorialClass::TeachChangingLane() {
    CurrentState = State::WaitChangeLine;
    bike_.AccelerationOff();
    co_await Seconds(TimeToFirstChangeLine);

    CurrentState = State::ChangeLine;
    // The routine ends here with the game frozen; OnSwipe picks the lesson up.
    FreezeWith(&hints_.ChangeLineHint);
}

// Swipes count in two states and in one direction each. PassengerWantExit lasts for two more
// seconds after the left swipe, so frozen_ is what keeps a second swipe from starting
// TeachSettingDown twice.
void TutorialClass::OnSwipe(SwipeX direction) {
    if (CurrentState == State::ChangeLine && direction == SwipeX::Right) {
        FreezeWith(nullptr);
        bike_.OnChangeLineClick(CarControler::kRight);
        ShowTick("tutorial.tick.lane");
        StartRoutine(TeachPickingUp());
    } else if (CurrentState == State::PassengerWantExit && direction == SwipeX::Left && frozen_) {
        FreezeWith(nullptr);
        bike_.OnChangeLineClick(CarControler::kLeft);
        StartRoutine(TeachSettingDown());
    }
}

Routine TutorialClass::TeachPickingUp() {
    CurrentState = State::WaitForPassengerArea;
    // MinSpeed serves as a distance here: with the passenger at 60 and a speed of 5, the brake is
    // asked for from 55 on.
    co_await Until([this] { return bike_.Z() >= MyPassenger->Z() - MinSpeed; });

    CurrentState = State::Brake;
    co_await BrakeUntil(hints_.BrakeHint, [this] {
        // Dabs at the brake let the bike creep on, and a passenger left behind would need the horn.
        if (MyPassenger->Z() < bike_.Z()) MyPassenger->GetNode().SetZ(bike_.Z());
        return MyPassenger->CurrentPassenger() == StatePassenger::InTaxi;
    });

    CurrentState = State::PassengerEntering;
    co_await Until([this] { return bike_.IsDriving(); });

    // ExitPlanActived ignores the passenger's wish in any other state, so this must be set before
    // the ride can end. The short trip length is set in the same step, with no wait between.
    CurrentState = State::WaitForWantToExitPassenger;
    hud_.MyMirror.MyAnimator.SetBool("Full", true);
    After(kMirrorHintDelay, [this] { ShowHintMirror(); });
    ShowTick("tutorial.tick.pick_up");
    MyPassenger->TripLength = TripLength;
}

void TutorialClass::ExitPlanActived() {
    // The state changes at once below, so a repeated call does nothing.
    if (CurrentState != State::WaitForWantToExitPassenger) return;
    CurrentState = State::PassengerWantExit;
    FreezeWith(&hints_.ChangeLineHint2);
}

Routine TutorialClass::TeachSettingDown() {
    // Leaves the bike time to change lane before the brake is asked for.
    co_await Seconds(kExitBrakingDelay);

    CurrentState = State::ExitBraking;
    co_await BrakeUntil(hints_.BrakeHint2, [this] { return MyPassenger->Exiting; });

    CurrentState = State::WaitForEndGame;
    co_await Until([this] { return MyPassenger->CurrentPassenger() == StatePassenger::Normal; });
    // BrakeUntil hid the brake control, perhaps while it was still pressed, so the brake is
    // released here.
    bike_.BrakeOff();
    ShowTick("tutorial.tick.set_down");
    co_await Seconds(EndGameTime);

    CurrentState = State::EndGame;
    QuestManager::Instance().IsCounting = true;
    ShowMessage("tutorial.farewell", [] { SceneLoader::Instance().Load(Scenes::Map); });
}

engine::Wait TutorialClass::BrakeUntil(Node& hint, std::function<bool()> done) {
    hud_.BrakeTutorial.SetActive(true);
    FreezeWith(&hint);
    // This is polled also while time stands still, and `done` is called on each poll, so its side
    // effects, such as moving the passenger, repeat.
    return Until([this, done = std::move(done)] {
        if (done()) {
            hud_.BrakeTutorial.SetActive(false);
            FreezeWith(nullptr);
            return true;
        }
        // The first hint stays until the brake is first pressed, as the game is frozen until then.
        // Letting go after that brings up BrakeHold instead.
        if (hud_.BrakeButton.IsPressed()) {
            FreezeWith(nullptr);
        } else if (!frozen_) {
            FreezeWith(&hints_.BrakeHold);
        }
        return false;
    });
}

void TutorialClass::PlacePassenger() {
    const Maker& maker = *EnvironmentAdmin::Instance().MakerOf(SpawnKind::Passenger);
    // The larger value wins: from 0, a setting of 50 gives 60, while 300 stays 300.
    const float z = std::max(CreatePassengerPosZ, bike_.Z() + kLeastRunUp);
    // The road was emptied, so the whole pool is free.
    MyPassenger = &dynamic_cast<Passenger&>(*maker.PutEnvironmentObject(kPassengerLane, z));
    MyPassenger->DeactiveShipmentBaseForTutorial();
}

void TutorialClass::ShowHintMirror() {
    hints_.MirrorHint.SetActive(true);
    hud_.KilometerBoardObj.SetActive(false);
    // The mirror was enlarged 0.75 seconds before this hint, so with the default of 3 seconds it
    // stays large for 3.75.
    After(HintMirrorTime, [this] {
        hints_.MirrorHint.SetActive(false);
        hud_.KilometerBoardObj.SetActive(true);
        hud_.MyMirror.MyAnimator.SetBool("Full", false);
    });
}

// Showing and freezing

void TutorialClass::ShowMessage(std::string_view key, std::function<void()> then) {
    // The dialog may outlast the lesson, so the handle is checked before `then` touches it. Either
    // answer continues.
    const auto answer = [lesson = Handle<TutorialClass>(*this), then = std::move(then)](bool) {
        if (lesson) then();
    };
    SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::CustomMessage, Text(key), {}, answer);
}

void TutorialClass::ShowTick(std::string_view key) {
    // Switching it off first restarts the flash when the previous tick is still on screen.
    hints_.Tick.SetActive(false);
    hints_.TickText.SetText(Text(key));
    hints_.Tick.SetActive(true);
    engine::PlaySound("effects/success");
}

void TutorialClass::ShowHint(Node* hint) {
    // Loops call this every step; without the early return the hint would be hidden and shown
    // again each time.
    if (hint == shownHint_) return;
    if (shownHint_) shownHint_->SetActive(false);
    shownHint_ = hint;
    if (hint) hint->SetActive(true);
    hud_.TutorialBlackPage.SetActive(hint != nullptr);
}

void TutorialClass::FreezeWith(Node* hint) {
    ShowHint(hint);
    // Going from one hint to another leaves the clock alone; time and sound change only when the
    // freeze begins or ends.
    if (std::exchange(frozen_, hint != nullptr) != (hint != nullptr)) ApplyFreeze();
}

void TutorialClass::ApplyFreeze() const {
    CoreManager& core = CoreManager::Instance();
    core.MyCameraSystem.CameraParentAnimator.SetEnabled(!frozen_);
    if (frozen_) {
        Time().SetScale(0);
        // The engine is muted along with the clock, so that it does not drone on behind a hint.
        bike_.MyAudio().Mute();
    } else if (core.CurrentGameState() != GameState::Pause) {
        Time().SetScale(1);
        bike_.MyAudio().UnMute();
    }
}

}  // namespace game
