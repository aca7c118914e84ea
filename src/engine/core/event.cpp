/*
 * Holds subscriptions in shared slots with weak lives; ending one empties its life, and the next
 * `Add` sweeps it out.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace engine {

void Subscribers::Unsubscribe(const Tracked& subscriber) {
    for (const auto& slot : slots_) {
        // The slot stays listed, and a raise under way sees the change because its copy shares the
        // slots.
        if (slot->Subscriber == &subscriber) slot->Life.reset();
    }
}

bool Subscribers::HasSubscribers() const {
    return std::ranges::any_of(slots_, [](const auto& slot) { return !slot->Life.expired(); });
}

void Subscribers::Add(const Tracked& subscriber, std::unique_ptr<Slot> slot) {
    std::erase_if(slots_, [](const auto& old) { return old->Life.expired(); });
    slot->Subscriber = &subscriber;
    slot->Life = subscriber.Life();
    slots_.push_back(std::move(slot));
}

void Subscribers::ForEach(const std::function<void(Slot&)>& call) const {
    const auto slots = slots_;  // A subscriber may change the list.
    for (const auto& slot : slots) {
        // Tested just before each call, since an earlier subscriber may have ended this one.
        if (!slot->Life.expired()) call(*slot);
    }
}

}  // namespace engine
