// Aids for working on models and scenes. The game holds none of them.
#pragma once

#include <array>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

/// All descendants, in tree order.
std::vector<Node*> NodesBelow(const Node& root);

/// Gives the nodes below its own the pose of their namesakes in another rig.
class Brenzo_CopyPositions : public Component {
public:
    explicit Brenzo_CopyPositions(Node& reference) : reference_(reference) {}

    /// Copies local positions and rotations. Of several namesakes, the last one wins.
    void DoIt();

private:
    Node& reference_;
};

/// Keeps a box the size of a mesh that was modelled with z up.
class FindMeshBound : public Component {
public:
    FindMeshBound(MeshRenderer& model, Collider& box) : model_(model), box_(box) {}

private:
    void Update() override;

    MeshRenderer& model_;
    Collider& box_;
};

/// Hides heavy scenery by the group. Each switch hides its group when the first of it is shown, and otherwise shows it.
class DeactiveEditor : public Component {
public:
    using Group = std::vector<Node*>;
    DeactiveEditor(Group buildings, Group trees, Group shadows, Group fog);

    void BuildingDeactive() { Flip(buildings_); }
    void TreesDeactive() { Flip(trees_); }
    void ShadowDeactive() { Flip(shadows_); }
    /// Shows the next kind of fog alone; after the last, none.
    void Foga();

private:
    void Start() override;
    static void Flip(const Group& group);

    Group buildings_;
    Group trees_;
    Group shadows_;
    Group fog_;
    int fogNumber_ = -1;
};

/// For filming a trailer: a key shows one of the cast alone, in slow motion. A starts the camera's move, and Space
/// stops the music.
class TeaserScript : public Component {
public:
    struct Cast {
        Node &Afghan, &Anita, &Asghar, &Heydar, &Hoshang, &sosn, &PesarJavan, &Logo, &meckanic;  ///< Keys Q to O.
    };
    TeaserScript(const Cast& cast, std::vector<Animator*> animators, Animator& camera, AudioSource& music);

private:
    void Start() override;
    void Update() override;

    std::vector<Node*> cast_;
    std::vector<Animator*> animators_;
    Animator& camera_;
    AudioSource& music_;
};

}  // namespace game
