/*
 * Builds a fixed stock of road objects up front and hands out the inactive ones, so that placing
 * an object only activates it. Nothing is reserved: an object stays free until its `Activate` is
 * called.
 */
#include "road/spawner/pool.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"

namespace game {
namespace {

constexpr int kProbes = 20;

}  // namespace

Pool::Pool(const std::vector<ObjectTemplate>& templates, int count, Filling filling) {
    std::vector<std::size_t> order(templates.size());
    std::iota(order.begin(), order.end(), 0);
    // Shuffling helps only while each template is used at most once. With three templates and five
    // objects the order stays 0, 1, 2, 0, 1.
    if (filling == Filling::Varied && count <= std::ssize(order)) Random().Shuffle(order);

    for (int i = 0; i < count; ++i) {
        const std::size_t choice = filling == Filling::AtRandom ? Random().Pick(order) : order[i % order.size()];
        Node& node = GetNode().AddChild(fmt::format("{}{}", GetNode().Name, i));
        node.SetActive(false);
        items_.push_back(&templates[choice](node));
    }
}

EnvironmentObject* Pool::GetFreeItem() const {
    const auto free = std::ranges::find(items_, false, &EnvironmentObject::Active);
    return free == items_.end() ? nullptr : *free;
}

EnvironmentObject* Pool::GetFreeRandom() const {
    // The limit bounds the search in a busy pool: with one free object among twenty, about 36% of
    // the calls find none.
    for (int probe = 0; probe < kProbes && !items_.empty(); ++probe) {
        if (EnvironmentObject* item = Random().Pick(items_); !item->Active()) return item;
    }
    engine::LogInfo(GetNode().Name + "Dont Find ...!");
    return nullptr;
}

EnvironmentObject* Maker::PutEnvironmentObject(int lineNumber, float z) const {
    EnvironmentObject* object = MyPool.GetFreeRandom();
    if (object) {
        // `CanActive` is not asked here, so the caller must have chosen a fitting place.
        object->Activate(lineNumber, z, Lines);
    } else {
        engine::LogInfo(MyPool.GetNode().Name + ": Dont make ENVIRONMENT OBJECT");
    }
    return object;
}

}  // namespace game
