#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// How a value travels to a key from the one before.
enum class Ease {
    Linear,
    Smooth,     ///< Slow at both ends.
    In,         ///< Starts slowly.
    Out,        ///< Ends slowly.
    Overshoot,  ///< Passes the key a little and settles.
    Jump,       ///< Keeps the old value until the key's time.
};

/// The share of the way covered at `t`, from 0 to 1.
float Eased(Ease ease, float t);

template <class T>
struct Keyframe {
    float Time;
    T Value;
    Ease Arrival = Ease::Smooth;
};

/// Keys in rising order of time: `{{0, 1}, {0.2f, 1.3f, Ease::Out}, {0.5f, 1}}`.
template <class T>
using Keys = std::vector<Keyframe<T>>;
using Curve = Keys<float>;

/// The value at `time`; before the first key the first value, after the last the last; zero without keys.
float Evaluate(const Curve& curve, float time);
Vec3 Evaluate(const Keys<Vec3>& keys, float time);

}  // namespace engine
