/*
 * Keeps a pool of figures under the manager's node, where hidden means free. GetFree only picks a
 * figure; the borrower claims it with Active and returns it with Deactive. In between it may hang
 * on the borrower's node or walk by itself towards a goal, one step per Update.
 */
#include "road/people/npc.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "foundation/data/enum_names.h"

namespace game {
namespace {

constexpr float kStrollSpeed = 1.5f;

struct Vip {
    PassengerType CountsAs;
    const char* Speaker;
};
// Entry i describes the figure that `BuildVip` makes for i, so the order matters.
constexpr Vip kVips[art::kVipCount] = {{PassengerType::MardMohtaram_m, "vip_m"},
                                       {PassengerType::DokhtarJavan_f, "vip_f"}};

Npc* AnyHidden(const std::vector<Npc*>& figures) {
    std::vector<Npc*> hidden;
    std::ranges::remove_copy_if(figures, std::back_inserter(hidden), &Npc::IsActive);
    return hidden.empty() ? nullptr : Random().Pick(hidden);
}

}  // namespace

// The parent at construction becomes the stock, so the node must already hang on one.
Npc::Npc(const art::Figure& figure, PassengerType type, const std::string& speaker)
    : Figure(figure), MyType(type), MyVoices(speaker), stock_(*GetNode().Parent()) {
    GetNode().SetActive(false);
}

void Npc::Active(Vec3 position) {
    // A goal left from an earlier stroll would pull the figure away from its new place.
    goal_.reset();
    GetNode().SetPosition(position);
    GetNode().SetActive(true);
}

void Npc::SetParent(Node& parent) {
    GetNode().SetParent(parent);
    GetNode().SetRotation(engine::kNoRotation);
    GetNode().SetLocalScale(1);
}

void Npc::Deactive() {
    GetNode().SetActive(false);
    Figure.Motion.Speed = 1;
    SetParent(stock_);
}

void Npc::Face(Vec3 point) {
    const Vec3 way = point - GetNode().Position();
    GetNode().SetRotation(engine::LookRotation({way.x, 0, way.z}));
}

void Npc::StrollTo(Vec3 point) {
    // Leaves the borrower's node first, so that the node can move on or be hidden without taking
    // the walker along.
    SetParent(stock_);
    Face(point);
    goal_ = point;
    Figure.Motion.Speed = 1;
    Figure.Motion.SetBool("Walk", true);
}

void Npc::Update() {
    if (!goal_) return;
    const Vec3 place = engine::MoveTowards(GetNode().Position(), *goal_, kStrollSpeed * Time().Delta());
    GetNode().SetPosition(place);
    // Relies on `MoveTowards` returning the goal itself in the last step.
    if (place != *goal_) return;
    goal_.reset();
    Figure.Motion.SetBool("Walk", false);
}

NpcManager::NpcManager(int count) {
    for (int i = 0; i < count; ++i) {
        const auto type = static_cast<PassengerType>(i % kEnumCount<PassengerType>);
        Node& node = GetNode().AddChild(NameOf(type));
        npcs_.push_back(&node.Add<Npc>(art::BuildPassenger(node, type), type, SnakeNameOf(type)));
    }
    for (int i = 0; i < art::kVipCount; ++i) {
        Node& node = GetNode().AddChild("Vip");
        vipNpcs_.push_back(&node.Add<Npc>(art::BuildVip(node, i), kVips[i].CountsAs, kVips[i].Speaker));
    }
}

Npc& NpcManager::GetFree(bool isVip) {
    Npc* figure = isVip ? AnyHidden(vipNpcs_) : nullptr;
    if (!figure) figure = AnyHidden(npcs_);
    return figure ? *figure : *Random().Pick(npcs_);
}

}  // namespace game
