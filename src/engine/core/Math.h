#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: X right, Y up, Z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Starts as no rotation.
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr float kPi = 3.14159265358979f;

/// Channels run from 0 to 1, in sRGB; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Unlike std::clamp, defined when `low` is above `high`: `low` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

/// Every Lerp and Slerp clamps `t` to [0, 1].
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
Quat Slerp(Quat from, Quat to, float t);

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Halves go to the even neighbour.
inline float RoundHalfEven(float value) { return std::nearbyint(value); }
inline double RoundHalfEven(double value) { return std::nearbyint(value); }
/// Towards zero. Values beyond the range of int give its nearest end, and NaN gives 0.
int TruncateToInt(double value);
inline int RoundToInt(double value) { return TruncateToInt(RoundHalfEven(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
/// Sums and differences of stored or remote numbers, which can be anything: they stop at the ends of int.
inline int ClampedAdd(int a, int b) { return TruncateToInt(double(a) + b); }
inline int ClampedSubtract(int a, int b) { return TruncateToInt(double(a) - b); }

inline float Length(Vec3 v) { return glm::length(v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
/// Zero for a vector too short to have a direction.
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec3{};
}
inline Vec3 ClampLength(Vec3 v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
/// From 0 to 180; 0 when either has no direction.
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
float Angle(Quat a, Quat b);

/// Turns about Z, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points +Z along `forward`; no rotation when it has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

}  // namespace engine
