/*
 * Keeps the scene tree: who owns whom, the poses and what is shown. A changed local pose marks the
 * world poses from that node down as stale, and WorldPose works them out again on reading, parents
 * first. Whether a node is shown is pushed down the tree at once and then handed to Lifecycle,
 * which also holds the build depth, the adopting node and the doomed nodes.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_name.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

/// Nothing can be undone along an axis that is scaled to 0; it is left as it is.
Vec3 Divisor(Vec3 scale) { return glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0))); }

/// Rotates in double precision: the offset may be the whole length of the road.
DVec3 Turned(Quat rotation, DVec3 offset) {
    // Normalized again after widening: a rotation of unit length just to float precision would
    // distort a long offset.
    return rotation == kNoRotation ? offset : glm::normalize(glm::dquat(rotation)) * offset;
}

// Undoes PointOutOf in reverse order: shift, turn, scale. In an unturned frame at x = 10 with
// scale 2, 14 becomes (14 - 10) / 2 = 2. The conjugate is the inverse for unit rotations only.
DVec3 PointIn(const Pose& frame, DVec3 point) {
    return Turned(glm::conjugate(frame.Rotation), point - frame.Position) / DVec3(Divisor(frame.Scale));
}

DVec3 PointOutOf(const Pose& frame, DVec3 point) {
    return frame.Position + Turned(frame.Rotation, point * DVec3(frame.Scale));
}

}  // namespace

// The origin is taken off in double precision, before the narrowing to float, so what is far from
// 0 but near `origin` keeps its detail.
Mat4 Pose::Matrix(DVec3 origin) const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    return {Vec4(axes[0] * Scale.x, 0), Vec4(axes[1] * Scale.y, 0), Vec4(axes[2] * Scale.z, 0),
            Vec4(Vec3(Position - origin), 1)};
}

Node::BuildScope::BuildScope(Node& root) : root_(root), errorsInFlight_(std::uncaught_exceptions()) {
    ++Lifecycle::Get().BuildDepth;
}

Node::BuildScope::~BuildScope() noexcept(false) {
    Lifecycle& lifecycle = Lifecycle::Get();
    // The depth drops even when the build threw, but then the refresh is left out. Of nested
    // builds, the one that brings the depth back to 0 refreshes, from its own root.
    if (--lifecycle.BuildDepth == 0 && std::uncaught_exceptions() == errorsInFlight_) lifecycle.Refresh(root_);
}

Node::Node(std::string name, Node* parent)
    : Name(std::move(name)), Layer(parent ? parent->Layer : 0), parent_(parent), shown_(!parent || parent->shown_) {}

Node::~Node() {
    // The youngest first, as members end.
    while (!components_.empty()) components_.pop_back();
    while (!children_.empty()) children_.pop_back();
}

Node& Node::AddChild(std::string name, Vec3 localPosition) {
    Node& child = *children_.emplace_back(new Node(std::move(name), this));
    child.SetLocalPosition(localPosition);
    return child;
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->Name == name) return child.get();
        if (Node* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

Node& Node::SceneRoot() { return parent_ && parent_->parent_ ? parent_->SceneRoot() : *this; }

std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + Name : Name; }

// Needs a parent. `parent_` stays as it was, which SetSiblingIndex relies on, and the caller must
// put the result into a list or the node ends with it.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    // Checked before anything changes: a node under itself would be a ring that owns itself. The
    // walk starts at `parent`, so the node itself is refused too.
    for (const Node* above = &parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error(Path() + " cannot be put under itself");
    }
    if (keep == Keep::WorldPose) {
        // Read while the old `parent_` still stands, then WorldPose's products are solved for the
        // local side: a world scale of 3 under a frame scaled by 2 gives 1.5.
        const Pose &own = WorldPose(), &frame = parent.WorldPose();
        local_ = {PointIn(frame, own.Position), glm::conjugate(frame.Rotation) * own.Rotation,
                  own.Scale / Divisor(frame.Scale)};
    }
    parent.children_.push_back(Detach());
    parent_ = &parent;
    PoseChanged();
    ShowingChanged();
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent_->children_;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

// With three children this asks for 3; once the node is taken out two are left, and the clamp
// makes it 2, the end.
void Node::BringToFront() { SetSiblingIndex(static_cast<int>(parent_->children_.size())); }

void Node::Destroy() { Lifecycle::Get().Doom(*this); }

void Node::DestroyChildren() {
    // Hiding runs hooks, which may add children or move them away.
    std::vector<Node*> children;
    for (const auto& child : children_) children.push_back(child.get());
    for (Node* child : children) {
        child->SetActive(false);
        child->Destroy();
    }
}

void Node::SetActive(bool active) {
    active_ = active;
    ShowingChanged();
}

void Node::ShowingChanged() {
    const bool wasShown = shown_;
    UpdateShown();
    if (shown_ != wasShown) Lifecycle::Get().Refresh(*this);
}

void Node::UpdateShown() {
    const bool shown = active_ && (!parent_ || parent_->shown_);
    if (shown == shown_) return;
    shown_ = shown;
    for (const auto& child : children_) child->UpdateShown();
}

void Node::SetLayerOfTree(int layer) {
    Layer = layer;
    for (const auto& child : children_) child->SetLayerOfTree(layer);
}

// Add calls this before the constructor runs, since a component may ask for its node there, as
// ScrollView does.
void Node::PrepareToAdopt() { Lifecycle::Get().Adopter = this; }

void Node::Adopt(Component* component) {
    components_.emplace_back(component);
    Lifecycle::Get().Added(*component);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

void Node::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const auto& child : children_) child->ForEachComponent(visit);
}

void Node::SetLocalPosition(Vec3 position) { SetLocalPose({position, local_.Rotation, local_.Scale}); }

void Node::SetLocalRotation(Quat rotation) { SetLocalPose({local_.Position, rotation, local_.Scale}); }

void Node::SetLocalScale(Vec3 scale) { SetLocalPose({local_.Position, local_.Rotation, scale}); }

void Node::SetLocalPose(const Pose& pose) {
    const auto& [position, rotation, scale] = pose;
    // A NaN or infinity in a summed part spoils the whole sum, so one test does for them; the old
    // pose then stays.
    if (!std::isfinite(position.x + position.y + position.z + rotation.w + rotation.x + scale.x + scale.y + scale.z)) {
        ReportProblem(Path() + " was given a position that is not a number");
        return;
    }
    local_ = pose;
    PoseChanged();
}

void Node::PoseChanged() {
    // Below a stale node everything is stale already.
    if (std::exchange(worldIsStale_, true)) return;
    for (const auto& child : children_) child->PoseChanged();
}

const Pose& Node::WorldPose() const {
    if (!std::exchange(worldIsStale_, false)) return world_;
    if (!parent_) return world_ = local_;
    // Freshening the parent first, and so all above it, keeps the rule that PoseChanged stops by:
    // nothing below a stale node is fresh.
    const Pose& frame = parent_->WorldPose();
    return world_ = {PointOutOf(frame, local_.Position), frame.Rotation * local_.Rotation, frame.Scale * local_.Scale};
}

void Node::SetExactPosition(DVec3 position) {
    SetLocalPose({parent_ ? PointIn(parent_->WorldPose(), position) : position, local_.Rotation, local_.Scale});
}

void Node::SetX(double x) { SetExactPosition({x, WorldPose().Position.y, WorldPose().Position.z}); }

void Node::SetY(double y) { SetExactPosition({WorldPose().Position.x, y, WorldPose().Position.z}); }

void Node::SetZ(double z) { SetExactPosition({WorldPose().Position.x, WorldPose().Position.y, z}); }

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Node::Translate(Vec3 offset) { SetExactPosition(WorldPose().Position + DVec3(offset)); }

// A share of 0.25 closes a gap of 8 to 6 and, called again, to 4.5, so the approach slows as it
// nears.
void Node::Follow(const Node& target, float share) {
    SetExactPosition(glm::mix(WorldPose().Position, target.WorldPose().Position, double{Clamp01(share)}));
}

void Node::Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(local_.Rotation * Euler(degrees))); }

void Node::LookAt(Vec3 point) { SetRotation(LookRotation(DVec3(point) - WorldPose().Position)); }

Vec3 Node::ToWorld(Vec3 localPoint) const { return PointOutOf(WorldPose(), localPoint); }

Vec3 Node::ToLocal(Vec3 worldPoint) const { return PointIn(WorldPose(), worldPoint); }

}  // namespace engine
