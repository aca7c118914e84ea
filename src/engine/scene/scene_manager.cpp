/*
 * Holds the scenes' build functions by name and carries out the loads. LoadAsync queues a request
 * and shares its progress with the caller; RunLoads later takes requests from the front, raises
 * their progress and, once they are ready, has Build set up the scene under the world node. Scenes
 * are roots beside Lasting, which DestroyScenes spares.
 */
#include "engine/scene/scene_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

constexpr float kReadyProgress = 0.9f;
// Over three calls of RunLoads the progress goes 0.3, 0.6, 0.9, and the fourth builds.
constexpr float kProgressPerStep = 0.3f;

}  // namespace

SceneManager::SceneManager() : world_(new Node("World", nullptr)), lasting_(&world_->AddChild("Lasting")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Template build) { builders_[name] = std::move(build); }

bool SceneManager::Knows(const std::string& name) const { return builders_.contains(name); }

std::vector<std::string> SceneManager::KnownNames() const {
    std::vector<std::string> names;
    for (const auto& [name, build] : builders_) names.push_back(name);
    return names;
}

// Starts at the ready mark, so the next RunLoads builds it if no load ahead holds it up. An
// unknown name works here too, as LoadAsync gives a progress object even then.
void SceneManager::Load(const std::string& name, LoadMode mode) { LoadAsync(name, mode)->Progress = kReadyProgress; }

std::shared_ptr<LoadProgress> SceneManager::LoadAsync(const std::string& name, LoadMode mode) {
    auto progress = std::make_shared<LoadProgress>();
    if (Knows(name)) {
        pending_.push_back({name, mode, progress});
    } else {
        ReportProblem("there is no scene " + name);
    }
    return progress;
}

void SceneManager::Unload(const std::string& name) {
    if (Node* root = FindRoot(name)) root->Destroy();
}

Node* SceneManager::FindRoot(const std::string& name) const {
    for (const auto& root : world_->Children()) {
        if (root->Name == name) return root.get();
    }
    return nullptr;
}

void SceneManager::RunLoads() {
    // What a new scene asks for waits a step, so two scenes that load each other cannot hang the game.
    for (std::size_t left = pending_.size(); left > 0; --left) {
        LoadProgress& progress = *pending_.front().Progress;
        if (progress.Progress < kReadyProgress || !progress.AllowActivation) {
            progress.Progress = std::min(kReadyProgress, progress.Progress + kProgressPerStep);
            // The loads behind wait as well, which keeps the order asked for.
            return;
        }
        // Taken off the queue before building, as the build may queue loads itself.
        const PendingLoad load = std::move(pending_.front());
        pending_.pop_front();
        Build(load);
    }
}

void SceneManager::Build(const PendingLoad& load) {
    if (load.Mode == LoadMode::Single) {
        OnLeavingScene.Raise();
        DestroyScenes();
        activeName_ = load.Name;
    }
    try {
        world_->Instantiate(load.Name, builders_.at(load.Name));
        *load.Progress = {.Progress = 1, .IsDone = true};
        OnSceneLoaded.Raise(load.Name, load.Mode);
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        ReportProblem(fmt::format("loading {}: {}", load.Name, error.what()));
    }
}

void SceneManager::DestroyScenes() {
    for (const auto& root : world_->Children()) {
        if (root.get() != lasting_) root->Destroy();
    }
    // Done now rather than at the end of the step, so that a reloaded scene's old root is gone
    // before FindRoot could meet it beside the new one.
    Lifecycle::Get().DestroyDoomed();
}

void SceneManager::Clear() {
    pending_.clear();
    // The scenes go first: taking their leave, they still need what lasts.
    DestroyScenes();
    lasting_->Destroy();
    Lifecycle::Get().DestroyDoomed();
    // Until this, `lasting_` points at a destroyed node.
    lasting_ = &world_->AddChild("Lasting");
}

SceneManager& SceneTree() { return PerRun<SceneManager>(); }

}  // namespace engine
