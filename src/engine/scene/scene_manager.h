#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace engine {

enum class LoadMode {
    Single,    ///< In place of every loaded scene.
    Additive,  ///< Beside them.
};

/// How far a load has come.
struct LoadProgress {
    float Progress = 0;  ///< Rises to 0.9, and is 1 once the scene stands.
    bool IsDone = false;
    bool AllowActivation = true;  ///< While false the load waits at 0.9.
};

/// The scenes that the game knows and those that stand now. A scene is a function that builds a tree under an empty
/// root. Loads and unloads take place between steps, in the order asked for.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Template build);
    bool Knows(const std::string& name) const;
    std::vector<std::string> KnownNames() const;

    /// The scene stands from the next step on. An unknown name is a problem and loads nothing.
    void Load(const std::string& name, LoadMode mode = LoadMode::Single);
    /// As `Load`, spread over a few steps.
    std::shared_ptr<LoadProgress> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    /// Destroys an additive scene at the end of the step.
    void Unload(const std::string& name);
    bool IsLoading() const { return !pending_.empty(); }

    /// The scene last loaded in single mode.
    const std::string& ActiveName() const { return activeName_; }
    /// The root of a loaded scene, or null.
    Node* FindRoot(const std::string& name) const;
    /// The parent of what outlives scenes.
    Node& Lasting() { return *lasting_; }
    /// The parent of `Lasting` and of every scene's root.
    Node& World() { return *world_; }

    /// After the scene's `Awake`s and before its `Start`s.
    Event<const std::string&, LoadMode> OnSceneLoaded;
    /// Just before a single load takes the old scenes down.
    Event<> OnLeavingScene;

    /// For the engine: carries out the loads that are due.
    void RunLoads();
    /// For the engine: destroys every node.
    void Clear();

private:
    struct PendingLoad {
        std::string Name;
        LoadMode Mode;
        std::shared_ptr<LoadProgress> Progress;
    };

    void Build(const PendingLoad& load);
    void DestroyScenes();

    std::map<std::string, Template> builders_;
    std::deque<PendingLoad> pending_;
    std::unique_ptr<Node> world_;
    Node* lasting_;
    std::string activeName_;
};

SceneManager& SceneTree();

}  // namespace engine
