/*
 * Ties a ride together: it builds the bike, the radio and the effects, connects them to the road
 * and the camera, and passes events between them. `Start` sets up the kind of game, `Update`
 * reports the bike's position to the road during play, and `SetCurrentGameState` is where time,
 * sound, camera and coin board change together. The rest are entry points for effects, for the
 * marked stretch where a passenger gets off and for the rider's walks on foot.
 */
#include "match/core_manager.h"

#include "economy/coins/coin_system.h"
#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "engine/render/camera.h"
#include "foundation/data/settings_information.h"
#include "foundation/data/statistics_data.h"
#include "foundation/scenes/scene_loader.h"
#include "match/bike/bike_rig.h"
#include "match/bike/car_controler.h"
#include "match/bike/ragdoll.h"
#include "match/camera/camera_system.h"
#include "match/effects/match_effects.h"
#include "match/sound/radio_player.h"
#include "progression/quests/quest_manager.h"
#include "road/environment_admin.h"
#include "road/environment_manager.h"
#include "road/people/passenger_exit_plan.h"

namespace game {
namespace {

constexpr float kGraceSeconds = 3;
constexpr float kPausedCameraSpeed = 4;

}  // namespace

CoreManager::CoreManager(const Road& road, CameraSystem& camera)
    : MatchDetails(MainManager::Instance().CurrentMacth),
      MyEnvironmentManager(road.Manager),
      MyEnvironmentAdmin(road.Admin),
      MyPassengerExitPlan(road.ExitPlan),
      MyCameraSystem(camera),
      MyRadioPlayer(GetNode().AddChild("Radio").Add<RadioPlayer>()),
      MyCarController(GetNode().AddChild("Bike").Add<CarControler>(MatchDetails.Car, MatchDetails.RagdollDriver,
                                                                   road.Manager.MyLineManager)),
      effects_(GetNode().AddChild("Effects").Add<MatchEffects>()) {
    MyCarController.MyCameraSystem = &camera;
    // The rig takes its place from one node of the bike and its rotation from another.
    camera.SetTarget(MyCarController.Rig.BodyParent, MyCarController.CarTransform());
    MyCarController.OnAbuseProbabiltityEvent.Subscribe(*this, &CoreManager::JudgeOffence);
    // `section_` holds the section that was entered last and is null after an exit.
    road.Admin.OnEnterSectonsEvent.Subscribe(*this,
                                             [this](const SectionRef& entered, SectionType) { section_ = entered; });
    road.Admin.OnExitSectionsEvent.Subscribe(*this, [this] { section_ = nullptr; });
}

bool CoreManager::IsArcade() {
    const MainManager& game = MainManager::Instance();
    return game.MiniGameNoneBrake || game.IsPoliceGame;
}

void CoreManager::Start() {
    MainManager& game = MainManager::Instance();
    QuestManager::Instance().GameStarted();
    RefreshMirror(false);
    if (IsArcade()) {
        // Arcade games begin with three seconds in which this flag is set; the delayed call clears
        // it.
        DontCrash_Minigame_NoneBrake = true;
        After(kGraceSeconds, [this] { DontCrash_Minigame_NoneBrake = false; });
    } else {
        // The tutorial is marked as shown only if something listens for it, so a ride without a
        // listener does not use it up.
        if (game.CanPlayTutorial() && OnStartTutorial.HasSubscribers()) {
            game.SetTutorialShowed();
            StartTutorial();
        }
        StatisticsData::Instance().AddSdValue(StatisticsData::SDType::PlayCount);
    }
    if (game.MiniGameNoneBrake) StartNoBrakeDrive();
}

void CoreManager::StartNoBrakeDrive() {
    // Starts at idle, which skips the cranking; `Update` then presses the gas.
    MyCarController.SetCurrentCarState(CarState::Idle);
    MyCarController.GetCarModel().Ragdoll.Hide(true);  // The camera is in his place.
    MyCameraSystem.MountOn(MyCarController.GetCarModel().Parts.Body,
                           MainManager::Instance().GetMinigameCameraOffset(MatchDetails.Car.MyType));
}

void CoreManager::Update() {
    if (engine::Input().DebugKeyPressed(engine::Key::K)) OnMetroKey.Raise();
    if (state_ != GameState::Play) return;
    MyEnvironmentManager.CheckPlayerPos(MyCarController.CarTransform());
    MyEnvironmentAdmin.UpdatePlayerPosition(MyCarController.MyZ(), MyCarController.Z());
    // Pressed anew in each step of play, so the bike speeds up again after anything that ended the
    // gas, but not before the scene has loaded.
    if (MainManager::Instance().MiniGameNoneBrake && !SceneLoader::Instance().IsLoading()) {
        MyCarController.AccelerationOn();
    }
}

// Everything but the repechage and game over branches is derived from `state` alone, so any state
// can follow any other. Game over also closes the quests and turns the radio off. The event comes
// last, so that listeners find the time scale, the sound and the camera already switched.
void CoreManager::SetCurrentGameState(GameState state) {
    state_ = state;
    SettingsInformation& settings = SettingsInformation::Instance();
    const bool playing = state == GameState::Play, paused = state == GameState::Pause;

    if (state == GameState::Repechage) MyCarController.ResetAirTire();
    if (state == GameState::GameOver) {
        MyRadioPlayer.StopRadio();
        engine::PlaySound("effects/game_over");
        QuestManager::Instance().GameFinished();
        settings.RadioOff();
    }
    Time().SetScale(paused ? 0 : 1);
    // The animator ignores the time scale, so during a pause it glides at four times its usual
    // speed.
    MyCameraSystem.ChangeSpeed(paused ? kPausedCameraSpeed : 1);
    playing ? MyCarController.MyAudio().UnMute() : MyCarController.MyAudio().Mute();
    paused ? settings.SetEffective() : settings.NotEffective();
    // Off during play and in `Telegram`, on in the other states, the pause included.
    CoinSystem::Instance().SetStateCoinBoard(!playing && state != GameState::Telegram);
    if (!playing && !paused) DeactiveVisualPolice();
    OnGameState.Raise(state);
}

void CoreManager::AddCoin(int amount) {
    // A plain sum of two ints could overflow, which is undefined in C++.
    MatchCoin = engine::SaturatingAdd(MatchCoin, amount);
    MainManager::Instance().EarnCoin(amount);
    CoinSystem::Instance().ShowGamePlayCoin();
}

void CoreManager::MakeCoinRainOnCar(int tier) { effects_.MyCoinPack.Active(MyCarController.CarTransform(), tier); }

void CoreManager::ShowPassengerIcon(bool isBox, Node& from, Node& to) {
    effects_.MyPassengerIcon.Show(isBox, from, to);
}

void CoreManager::MakeTireTrail() const {
    const Vec3 bike = MyCarController.CarTransform().Position();
    // The mark takes x and height from the bike but z from the rear wheel, so that it lies under
    // the tyre.
    effects_.MyTireTrail.MakeTireTrail({bike.x, bike.y, MyCarController.GetCarModel().Parts.RearWheel.Position().z});
}

void CoreManager::ActiveAccidentParticle(Vec3 position, float zOffset) {
    effects_.ShowAccident(position + Vec3(0, 1, zOffset));
}

void CoreManager::StartMovingCar() { MyRadioPlayer.StartRadio(); }

void CoreManager::ActivePassengerExitPlan(Passenger* passenger) {
    if (!passenger) return DeActivePassengerExitPlan();
    // Asking again for the same passenger must change nothing, or the side would be drawn anew and
    // the arrows could jump across the road. `exitPlanShown_` is part of the test so that a plan
    // that was hidden can be shown again for the same passenger.
    if (exitPlanShown_ && passenger == MyPassengerExitPlan.CurrentPassenger) return;
    exitPlanShown_ = true;
    // Half of the plans are on the right, but during the tutorial none is.
    CurrentExitPlanRight = !TutorialRuns && Random().Value() < 0.5f;
    MyPassengerExitPlan.Active(CurrentExitPlanRight, *passenger);
    MyCarController.Rig.Arrows.Active(CurrentExitPlanRight);
    OnExitPlan.Raise(true);
}

void CoreManager::DeActivePassengerExitPlan() {
    // The event is raised just once for a plan that was showing; further calls do nothing.
    if (!std::exchange(exitPlanShown_, false)) return;
    MyCarController.Rig.Arrows.Deactive();
    MyPassengerExitPlan.Hide();
    OnExitPlan.Raise(false);
}

void CoreManager::SetOnFoot(bool onFoot) {
    CantShowShipmentIconBool = onFoot;
    MyCarController.GetCarModel().Ragdoll.Hide(onFoot);
    // Without a camera for the walk the main one stays on, so there is still a picture. With one,
    // the two take turns.
    if (!DriverCamera) return;
    DriverCamera->SetActive(onFoot);
    MyCameraSystem.GameMainCamera.SetEnabled(!onFoot);
}

}  // namespace game
