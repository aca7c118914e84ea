#pragma once

namespace game {

/// Whether the front wheel is up, and the budget of the free wheelie: a whole one refills in ten seconds.
class Wheelie {
public:
    bool IsUp() const { return up_; }
    /// A free one needs a full budget.
    bool CanLift(bool free) const;
    void Lift(bool free);
    void Drop() { up_ = free_ = false; }

    /// Uses or refills the budget. False once a free wheelie has run out.
    [[nodiscard]] bool Advance(float seconds);
    /// What is left, from 0 to 1.
    float Budget() const;

private:
    bool up_ = false;
    bool free_ = false;
    float used_ = 0;  ///< Seconds.
};

}  // namespace game
