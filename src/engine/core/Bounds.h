#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A box along the axes.
struct Bounds {
    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
    bool Contains(Vec3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), extents)); }
    void Encapsulate(const Bounds& o) { *this = FromMinMax(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }
    /// The smallest box that holds this one after `m` has moved it.
    Bounds Transformed(const Mat4& m) const {
        return {m * Vec4(center, 1),
                glm::abs(m[0]) * extents.x + glm::abs(m[1]) * extents.y + glm::abs(m[2]) * extents.z};
    }

    Vec3 center;
    Vec3 extents;  ///< Half the size.
};

}  // namespace engine
