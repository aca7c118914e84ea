#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Where something stands. Scale acts along the thing's own axes, so nothing is ever sheared.
struct Pose {
    DVec3 Position{0};
    Quat Rotation = kNoRotation;
    Vec3 Scale{1};

    /// The pose as a matrix, seen from `origin`.
    Mat4 Matrix(DVec3 origin = DVec3(0)) const;
};

/// A set of layers: bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(int layer) { return 1u << layer; }

/// Builds a copy of something into the empty node that it is given.
using Template = std::function<void(Node&)>;

/// An object of the scene tree: a name, a pose, children and components. A parent owns its children and a node its
/// components; both keep their address for life.
///
/// Positions are kept in double precision. What moves far down the road stays smooth if it goes through `Translate`,
/// `SetX`/`SetY`/`SetZ` or `Follow` rather than through a `Vec3` and back.
class Node final : public Tracked {
public:
    ~Node();

    std::string Name;
    std::string Tag;
    int Layer = 0;  ///< 0 to 31; for cameras, rays and contacts. New children take their parent's.

    // The tree

    /// A new last child. Components added to it wake when the current build ends, or else before the next phase of
    /// the step.
    Node& AddChild(std::string name, Vec3 localPosition = Vec3(0));

    /// Makes a child, has `build` fill it, and only then wakes its components. Gives what `build` returns, or the
    /// child.
    template <class Build>
    decltype(auto) Instantiate(std::string name, Build&& build);

    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    /// The first descendant of that name, depth first, or null.
    Node* FindChild(std::string_view name) const;
    /// The root of the scene that holds this node; the parent for things that should stand free in the world.
    Node& SceneRoot();
    /// "Map/Display/Gas"
    std::string Path() const;

    enum class Keep { WorldPose, LocalPose };
    void SetParent(Node& parent, Keep keep = Keep::WorldPose);
    /// Later siblings are drawn over earlier ones. The index is clamped.
    void SetSiblingIndex(int index);
    void BringToFront();

    /// Destroys the node and all below it at the end of the step.
    void Destroy();
    /// Hides the children now and destroys them at the end of the step.
    void DestroyChildren();

    // Showing and hiding

    /// Showing what is already shown does nothing.
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    /// Active, and so are all its ancestors.
    bool IsShown() const { return shown_; }
    void SetLayerOfTree(int layer);

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args);
    /// The first component that is a `T`, or null.
    template <class T>
    T* Find() const;
    /// As `Find`, but throws when there is none.
    template <class T>
    T& Get() const;
    /// Looks at this node and then upwards.
    template <class T>
    T* FindInParents() const;
    /// Every `T` on this node and below it, hidden or not, in tree order.
    template <class T>
    std::vector<T*> FindAll() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The pose relative to the parent

    Vec3 LocalPosition() const { return local_.Position; }
    Quat LocalRotation() const { return local_.Rotation; }
    Vec3 LocalEuler() const { return ToEuler(local_.Rotation); }
    Vec3 LocalScale() const { return local_.Scale; }
    const Pose& LocalPose() const { return local_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(const Pose& pose);

    // The pose in the world

    const Pose& WorldPose() const;
    Vec3 Position() const { return WorldPose().Position; }
    Quat Rotation() const { return WorldPose().Rotation; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position) { SetExactPosition(position); }
    void SetExactPosition(DVec3 position);
    void SetX(double x);
    void SetY(double y);
    void SetZ(double z);
    void SetRotation(Quat rotation);
    /// Moves along the world's axes.
    void Translate(Vec3 offset);
    /// Closes a share (clamped to 0..1) of the gap to `target`.
    void Follow(const Node& target, float share);
    /// Turns about the node's own axes.
    void Rotate(Vec3 degrees);
    void LookAt(Vec3 point);
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Lifecycle;
    friend class SceneManager;

    /// Holds back the waking of new components for as long as it lives, then wakes those under `root`.
    class BuildScope {
    public:
        explicit BuildScope(Node& root);
        ~BuildScope() noexcept(false);

    private:
        Node& root_;
        int errorsInFlight_;
    };

    Node(std::string name, Node* parent);
    void PrepareToAdopt();
    void Adopt(Component* component);
    void PoseChanged();
    void ShowingChanged();
    void UpdateShown();
    std::unique_ptr<Node> Detach();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_;
    mutable Pose world_;
    mutable bool worldIsStale_ = true;
    bool active_ = true;
    bool shown_;
};

template <class Build>
decltype(auto) Node::Instantiate(std::string name, Build&& build) {
    Node& copy = AddChild(std::move(name));
    const BuildScope scope(copy);
    if constexpr (std::is_void_v<std::invoke_result_t<Build, Node&>>) {
        build(copy);
        return (copy);
    } else {
        return build(copy);
    }
}

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    PrepareToAdopt();
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return *component;
}

template <class T>
T* Node::Find() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T& Node::Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
}

template <class T>
T* Node::FindInParents() const {
    T* found = Find<T>();
    return found || !parent_ ? found : parent_->FindInParents<T>();
}

template <class T>
std::vector<T*> Node::FindAll() const {
    std::vector<T*> all;
    ForEachComponent([&all](Component& component) {
        if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
}

}  // namespace engine
