/*
 * Pays an amount out in notes, largest first, into pictures that the constructor makes once, and
 * then fans out those in use.
 */
#include "progression/holiday/daily/bills_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

constexpr Vec2 kNoteSize{168, 84};
constexpr float kFanDrop = 24;
constexpr float kFanTurn = 9;

}  // namespace

BillsController::BillsController() {
    for (int slot = 0; slot < kSlots; ++slot) {
        billImages_.push_back(&AddImage(GetNode(), "Note", At({0, 0}, kNoteSize), {}));
    }
}

void BillsController::SetBillSprites(int coins) {
    int used = 0;
    for (; used < kSlots && coins >= kBillValues.front(); ++used) {
        // The loop's condition keeps `upper_bound` off the first value, so there is one before it.
        // 7700 gives 5000, 2000 and 500, with 200 left for the log.
        const int value = *std::prev(std::ranges::upper_bound(kBillValues, coins));
        billImages_[used]->SetPicture(fmt::format("holiday/note_{}", value));
        coins -= value;
    }
    if (coins > 0) {
        engine::LogInfo(used < kSlots ? "coins is less than smallest bill"
                                      : fmt::format("Ran out of images, still {} left.", coins));
    }

    // All slots are visited, to hide notes of an earlier, larger amount. Three notes sit at 24, 0
    // and -24 and turn by -13.5, -4.5 and 4.5.
    for (int slot = 0; slot < kSlots; ++slot) {
        Node& note = billImages_[slot]->GetNode();
        const float fromMiddle = static_cast<float>(used - 1) / 2 - static_cast<float>(slot);
        note.SetActive(slot < used);
        note.SetLocalPosition({0, fromMiddle * kFanDrop, 0});
        note.SetLocalEuler({0, 0, -(fromMiddle + 0.5f) * kFanTurn});
    }
}

}  // namespace game
