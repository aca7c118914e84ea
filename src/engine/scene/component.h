#pragma once

#include <functional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Node;

/// A piece of behaviour on a node, which owns it. Made only by `Node::Add`; `GetNode` works from the constructor on.
///
/// Life: `Awake` and then `OnEnable` run once the whole scene or copy is built, the first time the node is shown;
/// `Start` before the first `Update`; `OnDisable` on hiding and before destruction. An error thrown by any hook is
/// reported as a problem and the step goes on. A destructor must not touch other components: use `OnDestroy`.
class Component : public Tracked {
public:
    virtual ~Component();

    Node& GetNode() const { return node_; }

    /// A component that is not enabled gets no `Start`, `Update` or contacts; its calls and routines go on.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live_; }

    /// Calls `call` after so many game seconds, in the next step at the earliest. It goes on while the node is hidden
    /// and dies with the component. `name`, a literal, lets it be found again.
    void After(float seconds, std::function<void()> call, std::string_view name = {});
    bool IsCallPending(std::string_view name) const;
    /// Drops the pending calls of that name, or all without one.
    void CancelCalls(std::string_view name = {});

    /// Runs `routine` up to its first wait now, and the rest in later steps. It stops when the node is hidden; on a
    /// hidden node it does not start.
    void StartRoutine(Routine routine);
    void StopRoutines();

protected:
    Component();

private:
    friend class Lifecycle;
    friend class PhysicsWorld;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    /// The animators' turn: after every `Update`, delayed call and routine.
    virtual void Animate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    /// Runs while the rest of the scene still stands, and only after an `Awake`.
    virtual void OnDestroy() {}

    /// A collider of this node began or ceased to overlap `other`.
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerExit(Collider& other);

    Node& node_;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    unsigned char idlePhases_ = 0;    ///< Per-step hooks found not to be overridden.
    unsigned char listedPhases_ = 0;  ///< Per-step lists that hold this component.
};

}  // namespace engine
