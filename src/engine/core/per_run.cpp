/*
 * Owns the objects made by `PerRun` between `BeginRun` and `EndRun`, and clears their slots so the
 * next run makes new ones.
 */
#include "engine/core/per_run.h"

#include <vector>

#include "engine/core/type_name.h"

namespace engine::detail {
namespace {

struct Kept {
    void** Slot;
    void* Object;
    void (*Destroy)(void*);
};

bool running = false;
std::vector<Kept> kept;

}  // namespace

void BeginRun() {
    if (running) throw std::logic_error("there is one engine at a time");
    running = true;
}

void KeepForRun(void*& slot, void* object, void (*destroy)(void*)) {
    if (!running) {
        // Nothing else owns the object yet, so throwing alone would leak it.
        destroy(object);
        throw std::logic_error("no engine is running");
    }
    slot = object;
    kept.push_back({&slot, object, destroy});
}

void EndRun() {
    // A destructor may still add an object, so the list is read afresh each time and `running`
    // stays true until it is empty.
    while (!kept.empty()) {
        const Kept last = kept.back();
        kept.pop_back();
        last.Destroy(last.Object);
        *last.Slot = nullptr;
    }
    running = false;
}

void ThrowMissingInstance(const std::type_info& type) { throw std::logic_error("there is no " + TypeName(type)); }

}  // namespace engine::detail
