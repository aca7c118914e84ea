/*
 * Turns loose nodes into one vehicle in two calls. Search sorts the parts by name into pointers
 * for wheels and bumpers. Make then hangs those parts under a new root, sets the body in place and
 * gives it an animator. The pointers are the state the two calls share, so Search has to come
 * first.
 */
#include "devtools/editor/car_creator_scene.h"

#include <algorithm>

#include "devtools/editor/scene_aids.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/data/enum_names.h"

namespace game {
namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;

// A missing part is passed over, which lets a vehicle do without bumpers.
void Attach(Node* part, Node& parent, std::string name) {
    if (!part) return;
    part->SetParent(parent);
    part->Name = std::move(name);
}

}  // namespace

void CarCreatorScene::Search() {
    for (Node* part : NodesBelow(parts_)) {
        std::string name = part->Name;
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto has = [&name](std::string_view key) { return name.find(key) != std::string::npos; };

        // w_r_f is the front right wheel, while cab fits no rule. A wheel's name with both b and f
        // counts as back, one with both r and l as right. Of two parts that fit one place, the
        // later wins.
        if (has("w") && (has("r") || has("l")) && (has("b") || has("f"))) {
            (has("b") ? backWheels_ : frontWheels_)[has("r") ? kRight : kLeft] = part;
        } else if (has("b") && has("f")) {
            frontBumper_ = part;
        } else if (has("bb")) {
            backBumper_ = part;
        }
    }
}

CarCreatorScene::Vehicle CarCreatorScene::Make() {
    if (std::ranges::count(frontWheels_, nullptr) + std::ranges::count(backWheels_, nullptr) > 0) {
        throw std::logic_error("a vehicle needs four wheels; search for them first");
    }
    Node& root = GetNode().SceneRoot().AddChild(NameOf(Type) + "_" + NameOf(SetState), parts_.Position());
    // Bumpers and inner things join the body before it is moved to the root's origin, so that they
    // come along with it.
    Attach(frontBumper_, body_, "Front_Bumper");
    Attach(backBumper_, body_, "Back_Bumper");
    for (Node* thing : InBodyThings) thing->SetParent(body_);
    Attach(&body_, root, "Body");
    body_.SetLocalPosition(Vec3(0));
    Attach(frontWheels_[kLeft], root, "L_F_wheel");
    Attach(frontWheels_[kRight], root, "R_F_wheel");
    Attach(backWheels_[kLeft], root, "L_b_wheel");
    Attach(backWheels_[kRight], root, "R_b_wheel");

    const Template& source = templates_[ToInt(SetState)];
    auto& animator = body_.Add<Animator>();
    source.Controller(animator);
    // The renderers are gathered now that the parts hang below the root. With Back the rear pair
    // is the driven one and the front pair is CarWheel; Forward swaps them.
    return {.Root = root,
            .Body = body_,
            .BodyAnimator = animator,
            .ForwardWheel = frontWheels_,
            .CarWheelDiffrencial = def == Def::Back ? backWheels_ : frontWheels_,
            .CarWheel = def == Def::Back ? frontWheels_ : backWheels_,
            .Renderers = root.FindAll<MeshRenderer>(),
            .Driving = source.Driving};
}

}  // namespace game
