#pragma once

#include <bitset>
#include <string>

namespace game {

/// The 31 flags that fit in a stored int.
class BitwiseFlag {
public:
    static constexpr int CAPACITY = 31;

    /// A negative value sets no flag.
    static BitwiseFlag FromInt(int value);
    /// 1 for a power of 0 or less.
    static int PowTwo(int power);

    /// Both throw `std::out_of_range` for an index outside 0..30.
    bool Item(int index) const;
    void SetItem(int index, bool value);
    void ResetAll() { flags_.reset(); }

    int ToInt() const { return static_cast<int>(flags_.to_ulong()); }
    /// The flags from the highest down, then "=" and the int.
    std::string ToString() const;

private:
    std::bitset<CAPACITY> flags_;
};

}  // namespace game
