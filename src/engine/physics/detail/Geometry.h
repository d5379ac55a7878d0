#pragma once

#include <optional>
#include <span>
#include <utility>

#include "engine/core/Bounds.h"

/// Exact answers about spheres against convex pieces. Contacts and casts share them, which is why a ball bounces
/// where a cast said it would.
namespace engine::physics {

/// Surfaces this close count as touching, in units. At 0, resting contacts flicker.
inline constexpr float kSkin = 0.01f;

struct Pose {
    Vec3 position;
    Quat rotation;

    bool operator==(const Pose&) const = default;
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    Pose Inverse() const {
        const Quat back = glm::conjugate(rotation);
        return {back * -position, back};
    }
};

inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.center, bounds.extents + margin}; }
inline bool Overlap(const Bounds& a, const Bounds& b) {
    const Vec3 gap = glm::abs(a.center - b.center) - a.extents - b.extents;
    return gap.z <= 0 && gap.x <= 0 && gap.y <= 0;
}
inline bool Encloses(const Bounds& outer, const Bounds& inner) {
    return Overlap(outer, {inner.center, -inner.extents});
}

/// The bounds of a box of these extents once it is turned and placed.
Bounds PlacedBounds(const Pose& pose, Vec3 extents);

/// The spot on a surface that is nearest to some point.
struct SurfacePoint {
    Vec3 point;
    Vec3 normal;         ///< Out of the surface.
    float distance = 0;  ///< Negative inside.
};

/// A box or a triangle, padded all round by `radius`. A sphere is a padded box of no size, a capsule one of no width.
struct Convex {
    bool isTriangle = false;
    Pose pose;
    Vec3 extents;
    Vec3 corners[3];
    Vec3 face;  ///< A triangle's unit normal, on the side its corners turn anticlockwise about.
    float radius = 0;

    static Convex Triangle(Vec3 a, Vec3 b, Vec3 c, float radius);

    SurfacePoint Nearest(Vec3 point) const;
    /// Where a sphere moving along the unit `direction` first touches; the result's distance is the way travelled.
    /// One that starts overlapping hits at once if it heads further in.
    std::optional<SurfacePoint> Sweep(Vec3 from, Vec3 direction, float sphereRadius, float maxDistance) const;
};

/// Whether `spot` is only a joint in the flat `surface`: the edge of the next triangle or road piece.
bool IsSeam(const SurfacePoint& spot, const SurfacePoint& surface);

}  // namespace engine::physics
