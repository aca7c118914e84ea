#pragma once

#include <array>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

/// Shows an amount of coins as a fan of new banknotes, the way a new year's present is given.
class BillsController : public Component {
public:
    /// In ascending order. Each has the picture "holiday/note_<value>".
    static constexpr std::array kBillValues{500, 1000, 2000, 5000, 10000};
    static constexpr int kSlots = 4;

    BillsController();

    /// The largest notes first. What no note or no slot is left for is logged and not shown.
    void SetBillSprites(int coins);

private:
    std::vector<Image*> billImages_;
};

}  // namespace game
