// Every change of scene goes through `SceneLoader::Load`:
//
//     black page fades in → (a tip fades in) → the scene loads → it calls `IAmLoaded` → (the tip has had its four
//     seconds and fades out) → black page fades out
//
// Touches are blocked all the while. The pages run on unscaled time, so a paused game cannot hold them up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

class Tip;

enum class Scenes {
    Loader,
    Menu,
    Map,
    Store,
    Minigame_Park,
    Minigame_LayiBazi,
    SelectVersion,
    Menu_PoliceVersion,
    Menu_NissanVersion,
};

/// The name under which the engine loads it: "MiniGamePark".
std::string LoadingName(Scenes scene);

class SceneLoader : public Component, public Singleton<SceneLoader> {
public:
    /// `blackPage` is a show motion that calls `DeactiveBlackPage` at the end of its fade-out.
    SceneLoader(Animator& blackPage, Node& touchBlock, Tip& tips);

    /// A call during another load takes that one's place.
    void Load(Scenes scene);
    /// Goes straight to any registered scene, as if from the menu, with no black page and no tip.
    void StartAt(const std::string& loadingName);

    /// The new scene is ready: lifts the tip and the black page.
    void IAmLoaded() { HideBlackPage(); }
    void HideBlackPage();

    /// From `Load` until touches pass again.
    bool IsLoading() const;

    Scenes CurrentScene = Scenes::Loader;  ///< Being loaded or shown. It stays `Loader` in a developer's scene.
    Scenes LastScene = Scenes::Loader;
    Scenes AvailbeScene = Scenes::Loader;  ///< Follows `CurrentScene` when the black page lifts.

    /// Whether the coin board should show: false as a load begins, and what suits the scene when it is ready.
    Event<bool> OnCoinBoard;
    /// The new scene has reported itself ready; the black page still covers it.
    Event<> OnSceneReady;

    void DeactiveBlackPage();

private:
    enum class Phase { Standing, Covering, ShowingTip, Loading };

    void Start() override;
    void Update() override;
    void ShowBlackPage();
    void EndShowing();
    void LoadCurrentScene();
    void Reveal();

    Animator& blackPage_;
    Node& touchBlock_;
    Tip& tips_;
    Phase phase_ = Phase::Standing;
    bool canShowTip_ = false;
    std::optional<double> lastShowTipTime_;
};

/// Reports its scene ready when it starts: `root.Add<IAmLoaded>()`.
class IAmLoaded : public Component {
private:
    void Start() override { SceneLoader::Instance().IAmLoaded(); }
};

/// The loader with its black page and tips, on a canvas of their own. `tipAvatars` are pictures.
SceneLoader& BuildSceneLoader(Node& parent, std::vector<std::string> tipAvatars);

}  // namespace game
