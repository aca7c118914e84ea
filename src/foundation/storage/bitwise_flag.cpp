/*
 * Keeps 31 flags in a bitset, so their value fits a non-negative int. Access by index passes
 * through Checked, which throws before the bitset is touched.
 */
#include "foundation/storage/bitwise_flag.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

std::size_t Checked(int index) {
    if (index < 0 || index >= BitwiseFlag::CAPACITY) throw std::out_of_range(std::to_string(index) + "is out of range");
    return static_cast<std::size_t>(index);
}

}  // namespace

BitwiseFlag BitwiseFlag::FromInt(int value) {
    BitwiseFlag result;
    // Without the clamp, -1 would turn into an unsigned value with all bits set and switch on
    // every flag.
    result.flags_ = static_cast<unsigned>(std::max(value, 0));
    return result;
}

// A power of 30 gives 1073741824; 31 throws, as the result would not fit an int.
int BitwiseFlag::PowTwo(int power) { return 1 << Checked(std::max(power, 0)); }

bool BitwiseFlag::Item(int index) const { return flags_[Checked(index)]; }

void BitwiseFlag::SetItem(int index, bool value) { flags_[Checked(index)] = value; }

std::string BitwiseFlag::ToString() const { return flags_.to_string() + "=" + std::to_string(ToInt()); }

}  // namespace game
