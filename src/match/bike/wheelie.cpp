/*
 * Keeps the seconds used by free wheelies between 0 and the allowance; a wheelie that is not free
 * leaves them as they are.
 */
#include "match/bike/wheelie.h"

#include "foundation/data/necessary_info.h"

namespace game {
namespace {

constexpr float kRefillSeconds = 10;
constexpr float kAsGoodAsFull = 0.02f;

float Allowance() { return NecessaryInfo::Instance().FreeAirTireTime; }

}  // namespace

bool Wheelie::CanLift(bool free) const { return !free || used_ <= kAsGoodAsFull; }

void Wheelie::Lift(bool free) {
    up_ = true;
    free_ = free;
}

bool Wheelie::Advance(float seconds) {
    // Scaled so that any allowance refills in ten seconds: one of 3 regains 0.3 a second.
    if (!up_) used_ = engine::MoveTowards(used_, 0, seconds * Allowance() / kRefillSeconds);
    if (free_) used_ = engine::MoveTowards(used_, Allowance(), seconds);
    return !free_ || used_ < Allowance();
}

float Wheelie::Budget() const { return 1 - used_ / Allowance(); }

}  // namespace game
