/*
 * Angle, rotation and stepping helpers that keep a defined result for degenerate input. The
 * rotation builders rely on Normalized giving exactly zero for a vector without a direction, and
 * test for that.
 */
#include "engine/core/Math.h"

#include <limits>

namespace engine {

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Repeat(-90, 360) gives 270. A tiny negative value can round up to length itself, which must
    // read as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 this is 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting NaN or an out-of-range double to int is undefined, so both are dealt with first.
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) * SqrLength(b) < 1e-20f) return 0;
    // Unlike an arc cosine, this stays accurate near 0 and 180 and needs no unit vectors.
    return Degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn.
    return Degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinPitch = -m[2][1];
    // Never negative, so pitch stays within 90 degrees of level; a pitch of -30 then wraps to 330.
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    glm::dvec3 radians{std::atan2(sinPitch, cosPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    if (cosPitch < 1e-4) {
        // Straight up or down, yaw and roll are one turn: give it all to the yaw.
        radians.y = std::atan2(-m[0][2], m[0][0]);
        radians.z = 0;
    }
    // Rounding noise just below zero would otherwise read as 359.9999.
    const auto wrap = [](double angle) {
        return std::abs(angle) < 1e-6 ? 0.f : Repeat(float(glm::degrees(angle)), 360);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // Looking along up leaves no sideways axis to build from.
    if (x == Vec3{}) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Opposite directions have no cross product, so any perpendicular axis will do; up cannot
    // supply one when from is nearly vertical.
    if (axis == Vec3{}) axis = glm::cross(from, std::abs(Normalized(from).y) < 0.9f ? kUp : kRight);
    return AngleAxis(Angle(from, to), axis);
}

}  // namespace engine
