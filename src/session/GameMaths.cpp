/*
 * Stateless helpers for wrapping and clamping angles, for ranges and random points, and for
 * parsing numbers.
 */
#include "session/GameMaths.h"

#include "engine/text/Numbers.h"

namespace vorrkal {

float GameMaths::Calc0360(Vec3 forward, float offset) {
    // The angle runs from +Y towards +Z, so (0, 0, 1) gives 90. With an offset of 90, (0, 1, 0)
    // gives -90 and wraps to 270. One wrap is enough for offsets from -180 to 180.
    float angle = Degrees(std::atan2(forward.z, forward.y)) - offset;
    if (angle > 180) angle -= 360;
    return angle < 0 ? angle + 360 : angle;
}

float GameMaths::ClampAngle(float angle) { return angle > 360 || angle < 0 ? Repeat(angle, 360) : angle; }

float GameMaths::ClampAngle(float angle, float min, float max) {
    // The limits are signed: with -30 and 30, an angle of 300 becomes -60, is clamped to -30 and
    // returns as 330.
    angle = Clamp(angle > 180 ? angle - 360 : angle, min, max);
    return angle < 0 ? angle + 360 : angle;
}

bool GameMaths::IsBetweenRange(float thisValue, float value1, float value2) {
    return std::min(value1, value2) <= thisValue && thisValue <= std::max(value1, value2);
}

Vec3 GameMaths::RandomPointInBounds(const Bounds& bounds) {
    return RandomExtensions::RandomVector(bounds.Min(), bounds.Max());
}

float GameMaths::AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    return glm::sign(glm::dot(glm::cross(fwd, targetDir), up));
}

float GameMaths::GetFloat(std::string_view value) {
    const auto number = ParseFloat(value);
    // GetDouble decides what ParseFloat refuses, so the empty text and the error are handled in
    // one place.
    return number ? *number : float(GetDouble(value));
}

double GameMaths::GetDouble(std::string_view value) {
    if (value.empty()) return 0;
    if (const auto number = ParseDouble(value)) return *number;
    throw FormatError("\"" + std::string(value) + "\" is not a number");
}

Vec3 RandomExtensions::RandomVector(Vec3 v1, Vec3 v2) {
    // Braces fix the order of the draws as x, y, z, which keeps a seeded sequence repeatable.
    return {Random().Range(v1.x, v2.x), Random().Range(v1.y, v2.y), Random().Range(v1.z, v2.z)};
}

}  // namespace vorrkal
