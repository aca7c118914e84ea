/*
 * Moves components through their life and runs their work step by step. `Wake` calls `Awake`, and
 * `RefreshLive` decides who is live; `Settle` starts the newly live, and only then does `Enlist`
 * put them on the phase lists that `Run` goes through. Delayed calls and routines are struck out
 * by clearing their owner, and erased at the end of `RunCallsAndRoutines`. Hooks may change these
 * lists during a walk, so they are swapped out, indexed or only marked.
 */
#include "engine/scene/lifecycle.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace engine {

void ReportError(const Component& component, const std::exception& error) {
    ReportProblem(fmt::format("{} on {}: {}", TypeName(typeid(component)), component.GetNode().Path(), error.what()));
}

Lifecycle& Lifecycle::Get() { return PerRun<Lifecycle>(); }

void Lifecycle::Refresh(Node& root) {
    // Collected first, since the hooks that `Wake` runs may change the tree.
    std::vector<Component*> components;
    root.ForEachComponent([&components](Component& component) { components.push_back(&component); });
    for (RunningRoutine& routine : routines_) {
        if (routine.Owner && !routine.Owner->node_.IsShown()) routine.Owner = nullptr;
    }
    Wake(components);
}

void Lifecycle::Wake(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (component->awake_ || !component->node_.IsShown()) continue;
        if (BuildDepth > 0) {
            // Back on the waiting list, for a `Settle` after the building is over.
            Added(*component);
            continue;
        }
        component->awake_ = true;
        Guarded(*component, [component] { component->Awake(); });
    }
    // A second pass, so that the whole group has had its `Awake` before the first `OnEnable`.
    for (Component* component : components) RefreshLive(*component);
}

void Lifecycle::RefreshLive(Component& component) {
    const bool live = component.awake_ && component.enabled_ && component.node_.IsShown();
    if (live == component.live_) return;
    // Set before the hook runs, so that a hook which disables or hides its own component meets the
    // new state.
    component.live_ = live;
    if (live && component.started_) Enlist(component);
    if (live && !component.started_) unstarted_.emplace_back(component);
    Guarded(component, [&component, live] { live ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Enlist(Component& component) {
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        // Phases known to be idle or already listed are skipped: with idle bits 1 and listed bits
        // 2, only `kLateUpdate`, bit 4, is added.
        if ((component.idlePhases_ | component.listedPhases_) & (1 << phase)) continue;
        component.listedPhases_ |= 1 << phase;
        phases_[phase].emplace_back(component);
    }
}

void Lifecycle::Settle() {
    while (!asleep_.empty() || !unstarted_.empty()) {
        std::vector<Component*> sleepers;
        for (const Handle<Component>& sleeper : std::exchange(asleep_, {})) {
            // Hidden ones drop off the list here; a `Refresh` wakes them once they are shown.
            if (sleeper && !sleeper->awake_) sleepers.push_back(sleeper.Get());
        }
        Wake(sleepers);

        for (const Handle<Component>& component : std::exchange(unstarted_, {})) {
            // A component that went live twice before its start is listed twice, and `started_`
            // lets only the first through.
            if (!component || !component->live_ || component->started_) continue;
            component->started_ = true;
            Enlist(*component);
            Guarded(*component, [&component] { component->Start(); });
        }
    }
}

void Lifecycle::Run(Phase phase) {
    Settle();
    constexpr std::array kHooks{&Component::Update, &Component::Animate, &Component::LateUpdate};
    auto& listed = phases_[phase];
    // By index and up to the present end: a hook may add to the list, and those added wait for the next step.
    for (std::size_t i = 0, end = listed.size(); i < end; ++i) {
        Component* component = listed[i].Get();
        if (component && component->live_) Guarded(*component, [&] { (component->*kHooks[phase])(); });
    }
    std::erase_if(listed, [bit = 1 << phase](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (component && component->live_ && !(component->idlePhases_ & bit)) return false;
        // With its bit cleared, `Enlist` can list the component again when it is next live.
        if (component) component->listedPhases_ &= ~bit;
        return true;
    });
}

void Lifecycle::Schedule(Component& owner, float seconds, std::function<void()> call, std::string_view name) {
    calls_.push_back(
        {owner, Time().Now() + seconds - kTimeSlack, Time().StepCount(), std::string(name), std::move(call)});
}

bool Lifecycle::IsScheduled(const Component& owner, std::string_view name) const {
    // An empty name finds only unnamed calls here, while in `Cancel` it stands for all.
    return std::ranges::any_of(
        calls_, [&](const DelayedCall& call) { return call.Owner.Get() == &owner && call.Name == name; });
}

void Lifecycle::Cancel(const Component& owner, std::string_view name) {
    for (DelayedCall& call : calls_) {
        if (call.Owner.Get() == &owner && (name.empty() || call.Name == name)) call.Owner = nullptr;
    }
}

void Lifecycle::StartRoutine(Component& owner, Routine routine) {
    if (!owner.node_.IsShown()) return;
    routines_.push_back({owner, std::move(routine)});
    // A `std::list` keeps this reference good even if the routine starts others.
    Advance(routines_.back());
}

void Lifecycle::StopRoutines(const Component& owner) {
    for (RunningRoutine& routine : routines_) {
        if (routine.Owner.Get() == &owner) routine.Owner = nullptr;
    }
}

void Lifecycle::Advance(RunningRoutine& routine) {
    // Stays false when the body throws, so a failed routine is not resumed.
    bool goesOn = false;
    Guarded(*routine.Owner, [&] { goesOn = routine.Body.Advance(); });
    if (!goesOn) routine.Owner = nullptr;
}

void Lifecycle::RunCallsAndRoutines() {
    Settle();
    const GameTime& time = Time();
    for (DelayedCall& call : calls_) {
        // A call after 0 seconds, made in step 7, is already due but waits for step 8.
        if (!call.Owner || call.Due > time.Now() || call.MadeInStep == time.StepCount()) continue;
        // With the owner cleared first, the call is not repeated if it throws, and no longer
        // counts as pending while it runs.
        Guarded(*std::exchange(call.Owner, nullptr), call.Call);
    }
    for (RunningRoutine& routine : routines_) {
        if (routine.Owner) Advance(routine);
    }
    calls_.remove_if([](const DelayedCall& call) { return !call.Owner; });
    routines_.remove_if([](const RunningRoutine& routine) { return !routine.Owner; });
}

void Lifecycle::DestroyDoomed() {
    while (!doomed_.empty()) {
        // All of them take their leave before any is freed, since they may refer to each other.
        const auto nodes = std::exchange(doomed_, {});
        for (const Handle<Node>& node : nodes) {
            if (node) node->SetActive(false);
        }
        for (const Handle<Node>& node : nodes) {
            if (!node) continue;
            for (Component* component : node->FindAll<Component>()) {
                // Clearing the flag lets `OnDestroy` run just once, even if the node was doomed
                // twice or lies below another doomed one.
                if (std::exchange(component->awake_, false)) Guarded(*component, [&] { component->OnDestroy(); });
            }
        }
        for (const Handle<Node>& node : nodes) {
            if (node) node->Detach();
        }
    }
}

void Lifecycle::Offstage(const std::function<void(Node&)>& use) {
    // Declared before `root` and so destroyed after it: the depth drops only once the stage is
    // gone, also when `use` throws.
    struct Hold {
        int& Depth;
        ~Hold() { --Depth; }
    } const hold{++BuildDepth};
    Node root("Offstage", nullptr);
    use(root);
}

}  // namespace engine
