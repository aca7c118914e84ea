/*
 * Plays the game through its buttons and swipes alone, for a given number of steps. Each round of
 * Play() looks at the match afresh and Act() picks one reaction: answer a page, follow the
 * tutorial, start the engine or drive. Holding, tapping and swiping can use up game steps
 * themselves, so a reaction usually makes one change and returns, and the next round decides on
 * the new state. RideState() reports the same match as JSON for scripts to test.
 */
#include "driver/autopilot.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "driver/road_reader.h"
#include "engine/render/camera.h"
#include "foundation/data/enum_names.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "match/pages/repechage.h"
#include "match/tutorial/tutorial_class.h"

namespace driver {
namespace {

using namespace game;

constexpr const char* kGas = "Gas";
constexpr const char* kBrake = "Brake";
// Play() stops acting once no more than this many steps remain, so that a gesture doesn't run past
// the end.
constexpr int kLongestGesture = 10;  ///< In steps.
constexpr int kStepsToRead = 20;     ///< Between two taps on pages.
constexpr int kPatience = 12 * 60;   ///< Steps of standing boxed in, before it forces its way.

/// What leads on from a page, the topmost page first.
constexpr const char* kWaysOn[] = {"VideoClose",  "DialogOk",   "DialogNo",   "CloseCoinShop", "CloseRepair",
                                   "CardOk",      "NicknameOk", "QuestsNext", "QuestsSkip",    "Resume",
                                   "RefuseOffer", "SignLater",  "PriceOk",    "ResultsRestart"};

class Autopilot : public engine::Tracked {
public:
    Autopilot(Driver& driver, int steps, int dearestChance = kDearestChance)
        : game_(driver.Game), fingers_(driver.Fingers), stepsLeft_(steps), dearestChance_(dearestChance) {
        // Every step of the game counts, including those taken inside a tap or a swipe.
        game_.OnStepped.Subscribe(*this, [this](Milliseconds) { --stepsLeft_; });
    }

    Manner Driving = Manner::Careful;

    // An early end through done releases the pedals and leaves the remaining steps unused;
    // otherwise they are played out with no pedal held. The condition is tested between reactions,
    // so a gesture finishes first.
    void Play(const std::function<bool()>& done = {}) {
        while (stepsLeft_ > kLongestGesture && !game_.HasQuit()) {
            if (done && done()) return LetGo();
            const int before = stepsLeft_;
            Act();
            // A reaction that changed nothing took no step, and without this one the loop would
            // never end.
            if (stepsLeft_ == before) game_.Step();
        }
        LetGo();
        game_.Step(std::max(stepsLeft_, 0));
    }

private:
    void Act() {
        CoreManager* match = CoreManager::Find();
        if (!match || SceneLoader::Instance().IsLoading()) return LetGo();
        const bool covered = match->CurrentGameState() != GameState::Play || SubDialogSystem::Instance().IsOpen();
        // Stopped time normally means that a page is open, but the tutorial stops it too while it
        // waits for a gesture.
        if (covered || (Time().Scale() == 0 && !match->TutorialRuns)) return AnswerPage(*match);
        if (match->TutorialRuns) return FollowLesson(*match);

        const CarControler& bike = match->MyCarController;
        switch (bike.CurrentCarState()) {
            case CarState::Off:
            case CarState::Starting:
            case CarState::PassengerWithShipmentWaiting: return StartEngine(*match);
            case CarState::Idle:
            case CarState::SpeedUp: return Drive(*match);
            case CarState::DriverOut: return static_cast<void>(TapIfThere("GetIn"));
            default: return LetGo();
        }
    }

    // Fingers. Each call takes a step only when something has to change.

    /// Says whether it had to.
    bool Hold(const char* button, bool down) {
        // False means that nothing happened: the button already is as wanted, or it can't be
        // reached to be pressed. A release is never refused for reach, so a finger can't get stuck
        // on a button that has since been covered.
        if (down == fingers_.IsPressing(button) || (down && !FindReachable(button))) return false;
        down ? fingers_.Press(button) : fingers_.Release(button);
        return true;
    }

    void LetGo() {
        Hold(kGas, false);
        Hold(kBrake, false);
    }

    bool TapIfThere(const std::string& button) {
        if (!FindReachable(button)) return false;
        fingers_.Tap(button);
        return true;
    }

    // Pages

    void AnswerPage(CoreManager& match) {
        // Pedals come first, one per round, and only rounds without a release are counted. A tap
        // then follows on every 20th, which gives the page time to react.
        if (Hold(kGas, false) || Hold(kBrake, false) || ++reading_ % kStepsToRead != 0) return;
        // The search ends at the first button it could tap, so the order of the list decides.
        if (std::ranges::any_of(kWaysOn, [this](const char* button) { return TapIfThere(button); })) return;
        const GameState state = match.CurrentGameState();
        if (state == GameState::Repechage) {
            const int price = match.GetNode().SceneRoot().FindAll<Repechage>().at(0)->RepechagePrice;
            // The price has to fit both limits: with a cap of 500 and 300 coins, a price of 400 is
            // declined.
            const bool pays = price <= std::min(dearestChance_, MainManager::Instance().Coin());
            TapIfThere(pays ? "ChancePay" : "ChanceDecline");
        } else if (state == GameState::EasterEgg) {
            // It has many steps, and trying each button in turn gets through them.
            std::vector<engine::Reachable> buttons = engine::Ui().ReachableControls();
            // This button is taken out so that the rotation below never taps it.
            std::erase_if(buttons, [](const engine::Reachable& button) { return button.Name == "MoreCoins"; });
            // The count is a multiple of 20 here, so the division numbers the attempts: at 40 with
            // three buttons it taps the one at index 2.
            if (!buttons.empty()) fingers_.Tap(buttons[reading_ / kStepsToRead % buttons.size()].Name);
        }
    }

    // The ride

    void StartEngine(CoreManager& match) {
        const CarState state = match.MyCarController.CurrentCarState();
        // Before the engine is starting, a held gas pedal is released first, so that the next
        // round makes a new press. During the start it must stay down.
        if (Hold(kBrake, false) || (state != CarState::Starting && Hold(kGas, false))) return;
        // If gas can't be pressed, something may be covering it, so this round is treated as a
        // page.
        if (!Hold(kGas, true) && state != CarState::Starting) AnswerPage(match);
    }

    void FollowLesson(CoreManager& match) {
        const CarState state = match.MyCarController.CurrentCarState();
        if (state == CarState::Off || state == CarState::Starting) return StartEngine(match);
        const TutorialClass::State step = TutorialClass::Instance().CurrentState;
        if (Hold(kGas, false)) return;
        // While time runs the lesson needs no gesture, and the brake stays down only as long as
        // the bike is driving.
        if (Time().Scale() > 0) {
            if (!match.MyCarController.IsDriving()) Hold(kBrake, false);
        } else if (step == TutorialClass::State::ChangeLine || step == TutorialClass::State::PassengerWantExit) {
            // Changing lanes takes a swipe to one side, letting the passenger out a swipe to the
            // other.
            fingers_.Swipe(step == TutorialClass::State::ChangeLine ? 1 : -1);
        } else if (!Hold(kBrake, false)) {
            Hold(kBrake, true);
        }
    }

    void Drive(const CoreManager& match) {
        const CarControler& bike = match.MyCarController;
        Course course = PlotCourse(match);
        // A reckless rider drops the plotted course entirely: full speed and no steering, whatever
        // is ahead.
        if (Driving == Manner::Reckless) {
            course.Speed = bike.MaxSpeed();
            course.Steer = 0;
        }
        standing_ = bike.Speed() > 0 ? 0 : standing_ + 1;
        // The steps left count down, so the threshold lies below the present value: at 5000 left
        // it becomes 4880, and the bike is forced on for 120 steps. While it still stands, the
        // threshold moves along with it.
        if (standing_ > kPatience) forceUntil_ = stepsLeft_ - 2 * 60;
        if (stepsLeft_ > forceUntil_) course.Speed = bike.MaxSpeed();

        // The game lets go of a pedal by itself when its state changes, and then wants a new press.
        const bool underGas = bike.CurrentCarState() == CarState::SpeedUp;
        // Two margins keep the pedal from fluttering. For a course of 10, gas goes down below 7.5
        // and stays until 9.7.
        const bool gas = bike.Speed() < course.Speed - (underGas ? 0.3f : 2.5f);
        // The brake works the same way: for a course of 10 it starts above 10.4 and holds until
        // 10. A course of 0 always brakes.
        const bool brake = course.Speed == 0 || bike.Speed() > course.Speed + (bike.Braking() ? 0 : 0.4f);
        // A finger may still be down although the game has let go of the pedal. Releasing it here
        // makes room for a new press in the next round.
        if ((!gas || !underGas) && Hold(kGas, false)) return;
        if ((!brake || !bike.Braking()) && Hold(kBrake, false)) return;
        // A swipe needs a speed of at least 2.8, or 5 when braking; below that the pedals come
        // first and the steering waits.
        if (course.Steer != 0 && bike.Speed() >= 2.8f && !(brake && bike.Speed() < 5)) {
            if (brake) Hold(kBrake, true);
            return fingers_.Swipe(course.Steer);
        }
        if (brake || gas) Hold(brake ? kBrake : kGas, true);
    }

    GameUnderTest& game_;
    Hand& fingers_;
    int stepsLeft_;
    int dearestChance_;
    int reading_ = 0;
    int standing_ = 0;
    // The highest value means that no forcing is under way, since the steps left can't exceed it.
    int forceUntil_ = std::numeric_limits<int>::max();
};

}  // namespace

void Ride(Driver& driver, int steps, int dearestChance) { Autopilot(driver, steps, dearestChance).Play(); }

void RideUntil(Driver& driver, int steps, Manner manner, const std::function<bool()>& done) {
    Autopilot autopilot(driver, steps);
    autopilot.Driving = manner;
    autopilot.Play(done);
}

// Outside a match the result is null, so a script has to expect that before it reads a field.
Json RideState(const Driver&) {
    const CoreManager* match = CoreManager::Find();
    if (!match) return nullptr;
    const CarControler& bike = match->MyCarController;
    const engine::Camera* camera = engine::Camera::Main();
    // The offset is taken between double positions, so it stays precise far down the road. It is
    // zero when there is no main camera.
    const engine::DVec3 view =
        camera ? camera->GetNode().WorldPose().Position - bike.GetNode().WorldPose().Position : engine::DVec3(0);
    // The side only means something while a passenger wants to leave, so it is reported as None
    // otherwise.
    const char* exit = bike.WantExitPassengers().empty() ? "None" : match->CurrentExitPlanRight ? "Right" : "Left";
    return {{"state", NameOf(match->CurrentGameState())},
            {"car", NameOf(bike.CurrentCarState())},
            {"speed", bike.Speed()},
            {"lane", bike.MyLineController.CurrentLine},
            {"z", bike.Z()},
            {"distance", bike.TotalDistance()},
            {"coins", match->MatchCoin},
            {"passengers", bike.MyPassengers().size()},
            {"fares", bike.DroppedPassengerCount()},
            {"exit", exit},
            {"section", NameOf(match->CurrentSectionType())},
            {"wheelie", bike.IsAirTire()},
            {"helmet", bike.IsHelmetOn()},
            {"ghost", bike.IsGhost()},
            {"metro", match->IsInOtherSide},
            {"tutorial", match->TutorialRuns},
            {"view", {view.x, view.y, view.z}}};
}

}  // namespace driver
