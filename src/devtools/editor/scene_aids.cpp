/*
 * Tools for working on models, collider boxes, scenery and a trailer. Copying a pose is a single
 * call that walks two trees, while fitting the box and reading the trailer's keys happen on each
 * update. The fog switch and the trailer's cast share one helper that shows a single member of a
 * group, and the other scenery switches flip a whole group at once. The components hold references
 * and plain pointers to nodes they do not own, so those nodes must outlive them.
 */
#include "devtools/editor/scene_aids.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

using engine::Key;

constexpr float kSlowMotion = 0.3f;
constexpr std::array kCastKeys{Key::Q, Key::W, Key::E, Key::R, Key::T, Key::Y, Key::U, Key::I, Key::O};

/// A position outside the group shows none of it.
void ShowOnly(const std::vector<Node*>& group, int position) {
    for (int i = 0; i < std::ssize(group); ++i) group[i]->SetActive(i == position);
}

}  // namespace

// A child comes before its own descendants, and the root itself is left out.
std::vector<Node*> NodesBelow(const Node& root) {
    std::vector<Node*> nodes;
    for (const auto& child : root.Children()) {
        nodes.push_back(child.get());
        std::ranges::copy(NodesBelow(*child), std::back_inserter(nodes));
    }
    return nodes;
}

void Brenzo_CopyPositions::DoIt() {
    const std::vector<Node*> references = NodesBelow(reference_);
    for (Node* own : NodesBelow(GetNode())) {
        // Names are compared over the whole tree, whatever the depth, and a node without a
        // namesake keeps its pose.
        for (const Node* reference : references) {
            if (reference->Name != own->Name) continue;
            own->SetLocalPosition(reference->LocalPosition());
            own->SetLocalRotation(reference->LocalRotation());
        }
    }
}

void FindMeshBound::Update() {
    const Vec3 size = model_.Shape->GetBounds().Size();
    // Swaps y and z: a mesh of size 1, 2, 3 gives a box of 1, 3, 2.
    box_.Size = {size.x, size.z, size.y};
}

DeactiveEditor::DeactiveEditor(Group buildings, Group trees, Group shadows, Group fog)
    : buildings_(std::move(buildings)), trees_(std::move(trees)), shadows_(std::move(shadows)), fog_(std::move(fog)) {}

void DeactiveEditor::Start() { ShowOnly(fog_, fogNumber_); }

void DeactiveEditor::Foga() {
    // With three kinds of fog the number runs -1, 0, 1, 2 and back to -1, which matches no index
    // and so hides them all.
    if (++fogNumber_ >= std::ssize(fog_)) fogNumber_ = -1;
    ShowOnly(fog_, fogNumber_);
}

void DeactiveEditor::Flip(const Group& group) {
    // The first node decides for the whole group, so a mixed group ends up uniform. The test for
    // an empty group must come first, because front() needs an element.
    const bool show = !group.empty() && !group.front()->IsActive();
    for (Node* node : group) node->SetActive(show);
}

TeaserScript::TeaserScript(const Cast& cast, std::vector<Animator*> animators, Animator& camera, AudioSource& music)
    : cast_{&cast.Afghan, &cast.Anita,      &cast.Asghar, &cast.Heydar,  &cast.Hoshang,
            &cast.sosn,   &cast.PesarJavan, &cast.Logo,   &cast.meckanic},
      animators_(std::move(animators)),
      camera_(camera),
      music_(music) {}

void TeaserScript::Start() {
    for (Animator* animator : animators_) animator->Speed = kSlowMotion;
}

void TeaserScript::Update() {
    const engine::InputState& input = engine::Input();
    // The index of a key is also the index in cast_, so both lists must keep the same order.
    for (int i = 0; i < std::ssize(kCastKeys); ++i) {
        if (input.DebugKeyPressed(kCastKeys[i])) ShowOnly(cast_, i);
    }
    if (input.DebugKeyPressed(Key::A)) camera_.SetTrigger("S");
    if (input.DebugKeyPressed(Key::Space)) music_.Stop();
}

}  // namespace game
