// Inside the engine only.
#pragma once

#include <array>
#include <list>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

void ReportError(const Component& component, const std::exception& error);

/// Runs a piece of a component's code. An error it throws becomes a problem, unless it is fatal.
template <class Call>
void Guarded(const Component& component, Call&& call) {
    try {
        call();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        ReportError(component, error);
    }
}

/// Calls the hooks of every component at their time, and keeps their delayed calls and routines.
///
/// Nothing is freed between two calls of `DestroyDoomed`, so a hook may do what it likes to the tree.
class Lifecycle {
public:
    enum Phase { kUpdate, kAnimate, kLateUpdate, kPhaseCount };

    static Lifecycle& Get();

    /// The node that the component under construction belongs to.
    Node* Adopter = nullptr;
    /// While above 0, nothing wakes.
    int BuildDepth = 0;

    void Added(Component& component) { asleep_.emplace_back(component); }
    /// Wakes, enables and disables what is under `root`, as its nodes are now shown or hidden.
    void Refresh(Node& root);
    void RefreshLive(Component& component);
    /// Wakes and starts whatever is new.
    void Settle();
    void Run(Phase phase);

    void Schedule(Component& owner, float seconds, std::function<void()> call, std::string_view name);
    bool IsScheduled(const Component& owner, std::string_view name) const;
    void Cancel(const Component& owner, std::string_view name);
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void RunCallsAndRoutines();

    void Doom(Node& node) { doomed_.emplace_back(node); }
    void DestroyDoomed();

    /// Hands `use` an empty root outside the world, under which nothing ever wakes.
    void Offstage(const std::function<void(Node&)>& use);

private:
    struct DelayedCall {
        Handle<Component> Owner;  ///< Null once it has run or was cancelled.
        double Due;
        std::int64_t MadeInStep;
        std::string Name;
        std::function<void()> Call;
    };
    struct RunningRoutine {
        Handle<Component> Owner;  ///< Null once it has ended or was stopped.
        Routine Body;
    };

    void Wake(const std::vector<Component*>& components);
    void Enlist(Component& component);
    void Advance(RunningRoutine& routine);

    std::vector<Handle<Component>> asleep_;
    std::vector<Handle<Component>> unstarted_;
    std::array<std::vector<Handle<Component>>, kPhaseCount> phases_;
    std::list<DelayedCall> calls_;
    std::list<RunningRoutine> routines_;
    std::vector<Handle<Node>> doomed_;
};

}  // namespace engine
