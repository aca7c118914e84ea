/*
 * Builds a person as one mesh over a tree of joint nodes, and later measures the finished figure
 * for whatever is hung on it. `BuildFigure` lays out the skeleton, adds the components and the
 * shared meshes, and calls `Rehearse` last, once the nodes and bones are in place. `LimbsOf` and
 * `AddHelmet` get no `Look`; they work the scale back out of the local positions of the head joint
 * and the face, so these must still be as `BuildFigure` set them.
 */
#include "art/people/figure.h"

#include "art/kit/models.h"
#include "art/people/acting.h"
#include "art/people/head.h"
#include "engine/animation/animator.h"
#include "engine/render/effects.h"

namespace game::art {
namespace {

constexpr float kFarDistance = 32;

/// On a helmet: hides the hat of the head that it sits on.
class HatCheck : public Component {
public:
    explicit HatCheck(Node& headwear) : headwear_(headwear) {}

private:
    // Checks at once, so that hat and helmet are not both shown until the first `LateUpdate`.
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        // The hat yields only while helmet and hat hang from the same head. Once the helmet is
        // moved to another parent, such as a hand, the hat comes back. The parent is compared anew
        // at each update, and the handle is tested first because the hat may be gone before the
        // helmet.
        if (headwear_) headwear_->SetActive(GetNode().Parent() != headwear_->Parent());
    }
    void OnDisable() override {
        if (headwear_) headwear_->SetActive(true);
    }

    Handle<Node> headwear_;
};

// Joints are stored in the order of the `add` calls, which must match `Joint`, since the enum's
// value is the index. In the nested calls the inner one runs first, so a forearm is stored before
// its hand.
std::array<Node*, kJointCount> AddSkeleton(Node& root, const Look& look) {
    std::array<Node*, kJointCount> joints{};
    std::size_t next = 0;
    const auto add = [&](Node& parent, std::string name, Vec3 offset) -> Node& {
        return *(joints[next++] = &parent.AddChild(std::move(name), offset * look.Size));
    };
    const std::pair<std::string, float> sides[] = {{"Left", -1}, {"Right", 1}};

    // In the order of `Joint`.
    Node& hips = add(root, "Hips", {0, kHipHeight, 0});
    Node& chest = add(hips, "Chest", {0, kWaistHeight, 0});
    add(chest, "Head", {0, kNeckHeight, 0});
    for (const auto& [side, sign] : sides) {
        Node& arm = add(chest, side + "Arm", {sign * ShoulderWidth(look), kShoulderHeight, 0});
        add(add(arm, side + "Forearm", {0, -kArmLength, 0}), side + "Hand", {0, -kForearmLength, 0});
    }
    for (const auto& [side, sign] : sides) {
        Node& thigh = add(hips, side + "Thigh", {sign * HipWidth(look), 0, 0});
        add(add(thigh, side + "Shin", {0, -kThighLength, 0}), side + "Foot", {0, -kShinLength, 0});
    }
    return joints;
}

engine::MeshRef MeshOf(const Character& character, Finish finish) {
    // The key holds name and finish but nothing of the look itself.
    return CachedMesh("people/" + character.Name + "/" + std::to_string(static_cast<int>(finish)),
                      [&] { return FigureShape(character.Looks, finish); });
}

/// 1 for a grown-up of middle height.
float SizeOf(const Figure& figure) { return figure[Joint::Head].LocalPosition().y / kNeckHeight; }

}  // namespace

Figure BuildFigure(Node& node, const Character& character, Finish finish) {
    const Look& look = character.Looks;
    const float headSize = HeadSize(look);
    const auto joints = AddSkeleton(node, look);
    const auto at = [&](Joint joint) -> Node& { return *joints[static_cast<int>(joint)]; };
    // Two scales meet here: the body goes by `look.Size`, all that belongs to the head by
    // `headSize`. `Height` adds up both parts.
    const Figure figure{
        .Root = node,
        .Motion = node.Add<Animator>(),
        .Events = node.Add<FigureEvents>(),
        .Renderer = node.Add<MeshRenderer>(MeshOf(character, finish)),
        .Joints = joints,
        .Face = at(Joint::Head).AddChild("Face", (kHeadCentre + Vec3(0, 0, kHeadRadii.z)) * headSize),
        .Headwear = at(Joint::Head).AddChild("Headwear"),
        .Prop = at(InRightHand(look.Holds) ? Joint::RightHand : Joint::LeftHand).AddChild("Prop"),
        .Load = at(Joint::Chest).AddChild("Load", Vec3(0, 0.08f, 0.34f + look.Belly) * look.Size),
        .Shadow = node.AddChild("Shadow"),
        .Height =
            (kHipHeight + kWaistHeight + kNeckHeight) * look.Size + (kHeadCentre.y + kHeadRadii.y + 0.04f) * headSize,
        .Girth = look.Girth,
    };
    Node& eyes = at(Joint::Head).AddChild("Eyes", kEyeLevel * headSize);
    figure.Shadow.Add<engine::BlobShadow>(Vec2(0.95f, 0.8f) * look.Size);

    MeshRenderer& renderer = figure.Renderer;
    renderer.Bones.assign(joints.begin(), joints.end());
    // Bones are numbered by position: the joints take 0 to 14, then come headwear 15, eyes 16 and
    // prop 17. The shape has to count the same way.
    renderer.Bones.insert(renderer.Bones.end(), {&figure.Headwear, &eyes, &figure.Prop});
    renderer.FarShape = MeshOf(character, Finish::Far);
    renderer.FarDistance = kFarDistance;
    Rehearse(figure, character, eyes);
    return figure;
}

std::vector<Limb> LimbsOf(const Figure& figure) {
    const float size = SizeOf(figure);
    // Girth widens a box but does not lengthen it. At size 1.03 and girth 1.1 the chest is 0.36 *
    // 1.03 * 1.1 = 0.41 wide and 0.42 * 1.03 = 0.43 high.
    const Vec3 build = size * Vec3(figure.Girth, 1, figure.Girth);
    std::vector<Limb> limbs;
    const auto add = [&](Joint joint, int parent, Vec3 box, float centre, float mass, float swing, float twist) {
        limbs.push_back({figure[joint], parent, box * build, {0, centre * size, 0}, mass, swing, twist});
        return static_cast<int>(limbs.size()) - 1;
    };
    // Masses add up to 70 for every figure, whatever its size.
    const int hips = add(Joint::Hips, -1, {0.34f, 0.2f, 0.24f}, 0, 12, 0, 0);
    const int chest = add(Joint::Chest, hips, {0.36f, 0.42f, 0.26f}, 0.23f, 20, 30, 20);
    add(Joint::Head, chest, Vec3(0.38f), 0.22f, 6, 35, 40);
    for (const auto& [arm, forearm] :
         {std::pair{Joint::LeftArm, Joint::LeftForearm}, {Joint::RightArm, Joint::RightForearm}}) {
        // The inner call adds the upper arm and returns its index, which becomes the forearm's
        // parent.
        add(forearm, add(arm, chest, {0.11f, 0.24f, 0.11f}, -0.14f, 3, 85, 40), {0.1f, 0.33f, 0.1f}, -0.18f, 2, 45, 10);
    }
    for (const auto& [thigh, shin] :
         {std::pair{Joint::LeftThigh, Joint::LeftShin}, {Joint::RightThigh, Joint::RightShin}}) {
        add(shin, add(thigh, hips, {0.15f, 0.32f, 0.16f}, -0.19f, 7, 65, 20), {0.13f, 0.41f, 0.16f}, -0.22f, 4, 60, 10);
    }
    return limbs;
}

Node& AddHelmet(const Figure& figure) {
    // The face was placed at `kHeadCentre.y * headSize`, so the division gives `headSize` back.
    const float headSize = figure.Face.LocalPosition().y / kHeadCentre.y;
    Node& helmet = figure[Joint::Head].AddChild("Helmet", kHeadCentre * headSize);
    AddModel(helmet, "people/helmet", HelmetShape);
    helmet.Add<HatCheck>(figure.Headwear);
    figure.Headwear.SetActive(false);
    return helmet;
}

}  // namespace game::art
