/*
 * Passes a component's requests on to `Lifecycle`, which keeps the calls, routines and phase
 * lists. The constructor takes its node from `Lifecycle::Adopter`, which has to be set beforehand.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

Node& TakeAdopter() {
    // Taken and cleared in one go, so a second component made without an adopter of its own throws
    // instead of joining this node.
    Node* node = std::exchange(Lifecycle::Get().Adopter, nullptr);
    if (!node) throw std::logic_error("a component is made only by Node::Add");
    return *node;
}

}  // namespace

Component::Component() : node_(TakeAdopter()) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Lifecycle::Get().RefreshLive(*this);
}

void Component::After(float seconds, std::function<void()> call, std::string_view name) {
    Lifecycle::Get().Schedule(*this, seconds, std::move(call), name);
}

bool Component::IsCallPending(std::string_view name) const { return Lifecycle::Get().IsScheduled(*this, name); }

void Component::CancelCalls(std::string_view name) { Lifecycle::Get().Cancel(*this, name); }

void Component::StartRoutine(Routine routine) { Lifecycle::Get().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutines() { Lifecycle::Get().StopRoutines(*this); }

// Most components have no work in a phase. Reaching one of these says so, and they are not called for it again.
void Component::Update() { idlePhases_ |= 1 << Lifecycle::kUpdate; }
// An override that also calls this base version loses its phase, since `Run` then drops the
// component from the list.
void Component::Animate() { idlePhases_ |= 1 << Lifecycle::kAnimate; }
void Component::LateUpdate() { idlePhases_ |= 1 << Lifecycle::kLateUpdate; }

void Component::OnTriggerEnter(Collider&) {}
void Component::OnTriggerExit(Collider&) {}

}  // namespace engine
