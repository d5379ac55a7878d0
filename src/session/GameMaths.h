#pragma once

#include <string_view>

#include "engine/core/Bounds.h"
#include "engine/core/Random.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Angles are in degrees.
struct GameMaths {
    /// The turn of `forward` about X, less `offset`.
    static float Calc0360(Vec3 forward, float offset);
    /// Into 0 to 360, both included.
    static float ClampAngle(float angle);
    /// Clamps the signed form of the angle, and gives the result from 0 to 360.
    static float ClampAngle(float angle, float min, float max);
    /// The two ends may come in either order.
    static bool IsBetweenRange(float thisValue, float value1, float value2);
    static Vec3 RandomPointInBounds(const Bounds& bounds);
    /// From the range a1..b1 to a2..b2, clamped.
    static float Remap(float a1, float b1, float a2, float b2, float value) {
        return Lerp(a2, b2, InverseLerp(a1, b1, value));
    }
    /// 1 when `targetDir` lies to the right of `fwd`, -1 to the left, else 0.
    static float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);
    /// Both throw FormatError for a text that is no number; no text at all is 0.
    static float GetFloat(std::string_view value);
    static double GetDouble(std::string_view value);
    static float QuarterValue(float value) { return RoundHalfEven(4 * value) * 0.25f; }

    /// Of the first element that equals `item`, or -1.
    template <class Items, class T>
    static int FindIndex(const Items& items, const T& item) {
        const auto found = std::find(std::begin(items), std::end(items), item);
        return found == std::end(items) ? -1 : int(found - std::begin(items));
    }
};

struct RandomExtensions {
    static Vec3 RandomVector(Vec3 v1, Vec3 v2);
    static bool RandomAnswer() { return Random().Range(0, 2) == 0; }
    template <class Items>
    static void Shuffle(Items& items) {
        Random().Shuffle(items);
    }
};

}  // namespace vorrkal
