/*
 * Finds the keys around a time and eases from the earlier value to the later one.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
T ValueAt(const Keys<T>& keys, float time) {
    if (keys.empty()) return T(0);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::Time);
    if (next == keys.begin()) return next->Value;
    const Keyframe<T>& last = *std::prev(next);
    if (next == keys.end()) return last.Value;
    return last.Value +
           (next->Value - last.Value) * Eased(next->Arrival, (time - last.Time) / (next->Time - last.Time));
}

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        // Starts at 0 and ends at 1, but is above 1 from about 0.37 on: at 0.5 it gives 1.0875.
        case Ease::Overshoot: return 1 + left * left * (1.7f - 2.7f * left);
        case Ease::Jump: return t < 1 ? 0 : 1;
    }
    return t;
}

float Evaluate(const Curve& curve, float time) { return ValueAt(curve, time); }

Vec3 Evaluate(const Keys<Vec3>& keys, float time) { return ValueAt(keys, time); }

}  // namespace engine
