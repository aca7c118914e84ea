#include "foundation/scenes/scene_loader.h"

#include "engine/animation/animator.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/settings_information.h"
#include "foundation/scenes/menu_music.h"
#include "foundation/scenes/tip.h"

namespace game {
namespace {

constexpr double kSecondsBetweenTips = 30;

/// Whether the scene has the coin board and the menu music.
bool IsMenu(Scenes scene) {
    return scene == Scenes::Menu || scene == Scenes::Store || scene == Scenes::Menu_PoliceVersion ||
           scene == Scenes::Menu_NissanVersion;
}

}  // namespace

std::string LoadingName(Scenes scene) {
    switch (scene) {
        case Scenes::Minigame_Park: return "MiniGamePark";
        case Scenes::Minigame_LayiBazi: return "TopDown";
        default: return NameOf(scene);
    }
}

SceneLoader::SceneLoader(Animator& blackPage, Node& touchBlock, Tip& tips)
    : blackPage_(blackPage), touchBlock_(touchBlock), tips_(tips) {
    DeactiveBlackPage();
    engine::SceneTree().OnLeavingScene.Subscribe(*this, [this] {
        if (phase_ == Phase::Loading) phase_ = Phase::Standing;
    });
}

void SceneLoader::Start() { engine::Screen().TargetFrameRate = 60; }

void SceneLoader::Load(Scenes scene) {
    SettingsInformation::Instance().RadioOff();
    SettingsInformation::Instance().NotEffective();
    OnCoinBoard.Raise(false);

    // A scene that never came to stand is none to go back to.
    if (phase_ == Phase::Standing) LastScene = CurrentScene;
    CurrentScene = scene;

    const double now = Time().Now();
    canShowTip_ = scene == Scenes::Map && (!lastShowTipTime_ || now - *lastShowTipTime_ > kSecondsBetweenTips);
    if (canShowTip_) lastShowTipTime_ = now;
    tips_.Cancel();
    ShowBlackPage();
}

void SceneLoader::StartAt(const std::string& loadingName) {
    for (const Scenes scene : AllOf<Scenes>()) {
        if (LoadingName(scene) == loadingName) CurrentScene = AvailbeScene = scene;
    }
    LastScene = Scenes::Menu;
    phase_ = Phase::Loading;
    // Over a few steps, so that the lasting objects have started before the scene is built.
    engine::SceneTree().LoadAsync(loadingName);
}

bool SceneLoader::IsLoading() const { return phase_ != Phase::Standing || touchBlock_.IsActive(); }

void SceneLoader::ShowBlackPage() {
    touchBlock_.SetActive(true);
    blackPage_.GetNode().SetActive(true);
    blackPage_.SetBool("Show", true);
    phase_ = Phase::Covering;
}

// Asked each step, since a page that is black already has no fade-in whose end could tell.
void SceneLoader::Update() {
    if (phase_ == Phase::Covering && blackPage_.CurrentState() == "Shown") EndShowing();
}

void SceneLoader::EndShowing() {
    if (canShowTip_) {
        phase_ = Phase::ShowingTip;
        tips_.Show([this] { LoadCurrentScene(); });
    } else {
        LoadCurrentScene();
    }
}

void SceneLoader::LoadCurrentScene() {
    phase_ = Phase::Loading;
    engine::SceneTree().Load(LoadingName(CurrentScene));
}

void SceneLoader::HideBlackPage() {
    // The report of a scene that is already being left.
    if (phase_ != Phase::Standing) return;
    OnSceneReady.Raise();
    if (std::exchange(canShowTip_, false)) {
        tips_.Hide([this] { Reveal(); });
    } else {
        Reveal();
    }
}

void SceneLoader::Reveal() {
    const bool isMenu = IsMenu(CurrentScene);
    OnCoinBoard.Raise(isMenu);
    MenuMusic::Instance().SetCurrentState(isMenu ? MenuMusic::State::Playing : MenuMusic::State::Stop);
    blackPage_.SetBool("Show", false);
    AvailbeScene = CurrentScene;
}

void SceneLoader::DeactiveBlackPage() {
    if (blackPage_.GetBool("Show")) return;  // The next load began as the fade ended.
    blackPage_.GetNode().SetActive(false);
    touchBlock_.SetActive(false);
}

}  // namespace game
