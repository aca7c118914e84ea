/*
 * Supplies shared rotation, stepping and rounding rules on top of glm, with defined results for
 * zero vectors, vertical views and NaN.
 */
#include "engine/core/math.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first; `ToEuler` depends on this order.
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // `m[2]` is the turned +z axis, whose y is minus the sine of the pitch. Rounding can push it
    // past 1, where `asin` would give NaN.
    const float pitch = std::asin(std::clamp(-m[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll are the same turn; it is given to the yaw.
    if (std::abs(m[2].y) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` lies along `up`, so another axis stands in. Straight up or down, this choice makes
    // x equal `kRight`.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? kForward * -z.y : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = glm::distance(from, to);
    // The zero test prevents a division by zero when `step` is negative.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    // Limited before the cast, because converting an out-of-range double to int is undefined.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

int SaturatingAdd(std::int64_t a, std::int64_t b) {
    // Adding as doubles avoids a 64-bit overflow before the limits apply.
    return RoundToInt(static_cast<double>(a) + static_cast<double>(b));
}

std::string FloatText(float value) { return fmt::format("{:.7G}", value); }

}  // namespace engine
