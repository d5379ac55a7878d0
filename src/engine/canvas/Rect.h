#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An upright rectangle; Y is up.
struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at `fraction` of the way from the bottom left to the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Inset(float by) const { return {min + by, max - by}; }
    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    /// The smallest upright rectangle around this one once it is transformed.
    Rect Bounds(const Mat4& matrix) const {
        const Vec2 half = glm::abs(Size());
        return Around(Vec2(matrix * Vec4(Center(), 0, 1)),
                      glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y);
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
