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
    /// `blackPage` follows the bool "Show", and must call `EndShowing` and `DeactiveBlackPage` at the ends of its
    /// fades.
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

    // The black page's animation events.
    void EndShowing();
    void DeactiveBlackPage();

private:
    void Start() override;
    void ShowBlackPage();
    void LoadCurrentScene();
    void Reveal();

    Animator& blackPage_;
    Node& touchBlock_;
    Tip& tips_;
    bool awaitsScene_ = false;  ///< From `Load` until its scene stands.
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
