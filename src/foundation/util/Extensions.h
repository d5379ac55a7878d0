#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/time/DateTime.h"
#include "foundation/Engine.h"

namespace engine {
class Transform;
}

/// Helpers for text, dates and geometry. Those for contacts, rectangles and models have their own headers here.
namespace vorrkal::Extensions {

// Splits keep their empty pieces.
std::vector<std::string> GetSplit(std::string_view text, char separator);
inline std::vector<std::string> GetStringSplit(std::string_view text, char separator) {
    return GetSplit(text, separator);
}
/// Throws FormatError for a piece that is not a whole number.
std::vector<int> GetIntSplit(std::string_view text, char separator);
/// A piece that is not a number gives `fallback`.
std::vector<float> GetFloatSplit(std::string_view text, char separator, float fallback);

/// The number of the value with that exact name or that number; `names` lists an enumeration from 0 on.
std::optional<int> FindEnum(std::string_view text, std::initializer_list<std::string_view> names);
template <class T>
T ConvertEnum(std::string_view text, T defaultValue, std::initializer_list<std::string_view> names) {
    return T(FindEnum(text, names).value_or(int(defaultValue)));
}

template <class Items>
void Shuffle(Items& items) {
    Random().Shuffle(items);
}

/// Not clamped.
constexpr float Remap(float value, float start1, float stop1, float start2, float stop2) {
    return (value - start1) / (stop1 - start1) * (stop2 - start2) + start2;
}

/// Both give `start` itself when it falls on that day, and keep the time of day.
DateTime GetNextWeekday(DateTime start, DayOfWeek day);
DateTime GetPreviousWeekday(DateTime start, DayOfWeek day);

/// Brings an angle between -360 and 360 into -180 to 180; any other is left as it is.
float ConvertAngleToSigned(float angle);

/// False, with a zero intersection, for parallel or skew lines.
bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineDirection1, Vec3 linePoint2,
                          Vec3 lineDirection2);
Vec3 RotateYDegree(Vec3 v, float degrees);
Vec3 RotateZDegree(Vec3 v, float degrees);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
bool IsPointInFront(Vec3 refPosition, Vec3 refForward, Vec3 position, bool isTooCloseIsFront);
bool IsPointInFront(const Transform& refPoint, Vec3 position, bool isTooCloseIsFront);
/// Where `value` lies along the line: 0 at `a`, 1 at `b`, not clamped.
float InverseLerp(Vec3 value, Vec3 a, Vec3 b);

}  // namespace vorrkal::Extensions
