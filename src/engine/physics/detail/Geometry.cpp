/*
 * Measures how far points and moving spheres are from boxes and triangles, each optionally rounded
 * by a radius. Nearest picks the routine for the core shape and then moves the surface out by the
 * radius; Sweep calls it repeatedly to advance a sphere until it touches. Normals point from the
 * surface towards the point, and a distance is negative inside a box or within the rounding
 * radius.
 */
#include "engine/physics/detail/Geometry.h"

namespace engine::physics {
namespace {

constexpr float kTiny = 1e-6f;
constexpr float kSweepTolerance = 2e-4f;  // Units; just above what a float resolves at the far end of a road.
constexpr int kMaxSweepRounds = 24;
constexpr float kSeamHeight = 0.02f;  // Units; a step lower than this between two pieces is not felt.

SurfacePoint FromPoint(Vec3 point, Vec3 nearest, Vec3 fallbackNormal) {
    const float distance = Distance(point, nearest);
    return {nearest, distance > kTiny ? (point - nearest) / distance : fallbackNormal, distance};
}

SurfacePoint NearestInsideBox(Vec3 point, Vec3 extents) {
    const Vec3 room = extents - glm::abs(point);
    // The axis with the least room leads to the nearest face. In a box of extents 1, the point
    // (0.9, 0.2, 0) has 0.1 left on x, so it gets the normal +x and the distance -0.1.
    const int axis = room.x <= room.y && room.x <= room.z ? 0 : room.y <= room.z ? 1 : 2;
    Vec3 normal;
    normal[axis] = point[axis] < 0 ? -1.f : 1.f;
    return {point + normal * room[axis], normal, -room[axis]};
}

SurfacePoint NearestOnBox(Vec3 point, const Pose& pose, Vec3 extents) {
    const Vec3 local = glm::conjugate(pose.rotation) * (point - pose.position);
    const Vec3 clamped = glm::clamp(local, -extents, extents);
    const bool isOutside = SqrLength(local - clamped) > kTiny * kTiny;
    const SurfacePoint spot = isOutside ? FromPoint(local, clamped, kUp) : NearestInsideBox(clamped, extents);
    const Vec3 normal = pose.rotation * spot.normal;
    return {point - normal * spot.distance, normal, spot.distance};
}

Vec3 NearestOnSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    // The lower limit keeps a segment of no length from dividing by zero; its start is then the
    // answer.
    return from + along * Clamp01(glm::dot(point - from, along) / std::max(SqrLength(along), kTiny));
}

SurfacePoint NearestOnTriangle(Vec3 point, const Vec3 (&corners)[3], Vec3 face) {
    std::optional<Vec3> onEdge;
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = corners[i], to = corners[(i + 1) % 3];
        // Only edges that the point lies outside of, or exactly on, offer a candidate. If there is
        // none, the point is above or below the face and is projected onto it.
        if (glm::dot(glm::cross(to - from, point - from), face) > 0) continue;
        const Vec3 candidate = NearestOnSegment(point, from, to);
        if (!onEdge || SqrLength(point - candidate) < SqrLength(point - *onEdge)) onEdge = candidate;
    }
    const float height = glm::dot(point - corners[0], face);
    // A triangle has two sides: the normal turns towards the point, and the distance is not
    // negative.
    const Vec3 normal = height < 0 ? -face : face;
    return onEdge ? FromPoint(point, *onEdge, normal) : SurfacePoint{point - face * height, normal, std::abs(height)};
}

}  // namespace

Bounds PlacedBounds(const Pose& pose, Vec3 extents) {
    // Adding the absolute axes, each scaled by its extent, gives the smallest upright box around
    // the turned one.
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return {pose.position,
            glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z};
}

Convex Convex::Triangle(Vec3 a, Vec3 b, Vec3 c, float radius) {
    return {.isTriangle = true, .corners = {a, b, c}, .face = Normalized(glm::cross(b - a, c - a)), .radius = radius};
}

SurfacePoint Convex::Nearest(Vec3 point) const {
    const SurfacePoint core = isTriangle ? NearestOnTriangle(point, corners, face) : NearestOnBox(point, pose, extents);
    return {core.point + core.normal * radius, core.normal, core.distance - radius};
}

// The distance to a convex piece is a convex function along a line, so Newton's method never overshoots the hit.
std::optional<SurfacePoint> Convex::Sweep(Vec3 from, Vec3 direction, float sphereRadius, float maxDistance) const {
    // On a hit the result's `distance` is this way travelled, not the gap that Nearest reports.
    float travelled = 0;
    for (int round = 0; round < kMaxSweepRounds; ++round) {
        const SurfacePoint spot = Nearest(from + direction * travelled);
        const float gap = spot.distance - sphereRadius;
        const float closing = -glm::dot(direction, spot.normal);
        if (gap < kSweepTolerance && (closing > 1e-4f || (round > 0 && isTriangle && sphereRadius + radius == 0))) {
            // Rounding can land a ray just behind a triangle.
            return SurfacePoint{spot.point, closing < 0 ? -spot.normal : spot.normal, travelled};
        }
        // A sphere that moves along the surface or away from it will not hit, and the division
        // below needs a closing speed well above 0.
        if (closing <= 1e-4f) break;
        // Aims for half the tolerance, so that the next round can accept the hit. Head-on with a
        // gap of 3 it goes 2.9999, which leaves 0.0001, below 0.0002.
        travelled += (gap - kSweepTolerance / 2) / closing;
        if (travelled > maxDistance) break;
    }
    return std::nullopt;
}

bool IsSeam(const SurfacePoint& spot, const SurfacePoint& surface) {
    return std::abs(glm::dot(spot.point - surface.point, surface.normal)) < kSeamHeight;
}

}  // namespace engine::physics
