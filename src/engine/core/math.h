// Vectors, rotations and the few number rules that the whole game shares.
//
// Space is left-handed: +x right, +y up, +z down the road. One unit is about a metre. Angles are in degrees.
#pragma once

#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using DVec3 = glm::dvec3;  ///< A place in the world that stays exact far down the road.
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction = kForward;  ///< Of length 1.
};

/// A box along the axes.
struct Bounds {
    Vec3 Min{0};
    Vec3 Max{0};

    Vec3 Centre() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
};

/// A rectangle of the screen, in pixels from the top left.
struct ScreenRect {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 Centre() const { return (Min + Max) * 0.5f; }
    Vec2 Size() const { return Max - Min; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    bool operator==(const ScreenRect&) const = default;
};

/// The rotation that turns about z, then x, then y. Positive x pitches the nose down, positive y turns it to the
/// right, positive z leans to the left.
Quat Euler(Vec3 degrees);
/// The inverse of `Euler`, each angle in (-180, 180].
Vec3 ToEuler(Quat rotation);
/// The rotation whose +z points along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// `v` at length 1, or zero when it is no longer than 0.00001.
Vec3 Normalized(Vec3 v);

constexpr float Clamp01(float t) { return t < 0 ? 0 : t > 1 ? 1 : t; }

/// The value a share `t` of the way. `t` is clamped, and from 1 on the answer is exactly `to`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}
Quat Lerp(const Quat& from, const Quat& to, float t);

/// Steps by at most `step` and ends exactly on `to`.
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

/// Rounds half to even. Stops at the limits of an int; what is not a number gives 0.
int RoundToInt(double value);
/// A sum that stops at the limits of an int.
int SaturatingAdd(std::int64_t a, std::int64_t b);
/// The shortest text of `value` with at most seven significant digits: "0.1", "100", "33.33333".
std::string FloatText(float value);

}  // namespace engine
