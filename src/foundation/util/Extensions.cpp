/*
 * Parses separated lists and enumeration values, steps between weekdays, and does vector geometry.
 * The functions keep no state of their own. The list parsers share Split and differ in how they
 * treat a bad piece, while FindEnum logs a failure and returns an empty result.
 */
#include "foundation/util/Extensions.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "foundation/log/TamberLogger.h"

namespace vorrkal::Extensions {
namespace {

constexpr int kDaysInWeek = 7;

}  // namespace

std::vector<std::string> GetSplit(std::string_view text, char separator) { return Split(text, separator); }

std::vector<int> GetIntSplit(std::string_view text, char separator) {
    std::vector<int> values;
    for (const std::string& piece : Split(text, separator)) values.push_back(ToInt(piece));
    return values;
}

std::vector<float> GetFloatSplit(std::string_view text, char separator, float fallback) {
    std::vector<float> values;
    for (const std::string& piece : Split(text, separator)) values.push_back(ParseFloat(piece).value_or(fallback));
    return values;
}

std::optional<int> FindEnum(std::string_view text, std::initializer_list<std::string_view> names) {
    // A number is taken before a name is considered. An unknown name gives the index one past the
    // last, which the range test rejects: with three names, "2" gives 2, while "3" and an unlisted
    // word both give 3 and fail.
    const int number = ParseInt(text).value_or(int(std::ranges::find(names, Trim(text)) - names.begin()));
    if (number >= 0 && number < std::ssize(names)) return number;
    TamberLogger::ErrorLog(fmt::format("ERROR! Wrong Value Type, Please check remote config value. \n Exception : "
                                       "\"{}\" names no value",
                                       text),
                           LogEnvironment::Development);
    return std::nullopt;
}

DateTime GetNextWeekday(DateTime start, DayOfWeek day) {
    // The added week keeps the remainder from 0 to 6: from day 5 to day 2, (2 - 5 + 7) % 7 is 4
    // days ahead.
    return start.AddDays((int(day) - int(start.Weekday()) + kDaysInWeek) % kDaysInWeek);
}

DateTime GetPreviousWeekday(DateTime start, DayOfWeek day) {
    // The sum is never positive here, and % keeps its sign, so the step is 0 to -6: from day 2 to
    // day 5, (5 - 2 - 7) % 7 is -4.
    return start.AddDays((int(day) - int(start.Weekday()) - kDaysInWeek) % kDaysInWeek);
}

float ConvertAngleToSigned(float angle) {
    // 270 becomes -90 and -270 becomes 90, while 180 and -180 both stay.
    if (angle > 180 && angle <= 360) return angle - 360;
    return angle >= -360 && angle < -180 ? angle + 360 : angle;
}

bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineDirection1, Vec3 linePoint2,
                          Vec3 lineDirection2) {
    constexpr float kTolerance = 0.0001f;
    const Vec3 between = linePoint2 - linePoint1;
    const Vec3 normal = glm::cross(lineDirection1, lineDirection2);
    // The first test asks whether the lines share a plane, the second rejects parallel directions
    // and keeps the divisor below away from zero. Neither direction is normalised, so their
    // lengths affect both tests.
    const bool meet = std::abs(glm::dot(between, normal)) < kTolerance && SqrLength(normal) > kTolerance;
    intersection = {};
    // The factor counts lengths of lineDirection1: a line from the origin along x and one from (2,
    // -1, 0) along y give 2, and so (2, 0, 0).
    if (meet)
        intersection =
            linePoint1 + lineDirection1 * (glm::dot(glm::cross(between, lineDirection2), normal) / SqrLength(normal));
    return meet;
}

Vec3 RotateYDegree(Vec3 v, float degrees) {
    const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
    // A positive angle turns +z towards +x: (0, 0, 1) at 90 degrees gives (1, 0, 0).
    return {v.x * cos + v.z * sin, v.y, v.z * cos - v.x * sin};
}

Vec3 RotateZDegree(Vec3 v, float degrees) {
    // Swapping y and z before and after lets the Y rotation do the work, so +y turns towards +x:
    // (1, 0, 0) at 90 degrees gives (0, -1, 0).
    const Vec3 turned = RotateYDegree({v.x, v.z, v.y}, degrees);
    return {turned.x, turned.z, turned.y};
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) { return pivot + Euler(angles) * (point - pivot); }

bool IsPointInFront(Vec3 refPosition, Vec3 refForward, Vec3 position, bool isTooCloseIsFront) {
    constexpr float kTooClose = 0.01f;
    // So close to the reference the offset has no dependable direction, and the caller's choice
    // decides. Farther away, a point exactly to the side gives 0 and counts as in front.
    return Distance(position, refPosition) < kTooClose ? isTooCloseIsFront
                                                       : glm::dot(refForward, position - refPosition) >= 0;
}

bool IsPointInFront(const Transform& refPoint, Vec3 position, bool isTooCloseIsFront) {
    return IsPointInFront(refPoint.Position(), refPoint.Forward(), position, isTooCloseIsFront);
}

// A point off the line counts by its projection onto it. The points a and b must differ, since
// their squared distance is the divisor.
float InverseLerp(Vec3 value, Vec3 a, Vec3 b) { return glm::dot(value - a, b - a) / SqrLength(b - a); }

}  // namespace vorrkal::Extensions
