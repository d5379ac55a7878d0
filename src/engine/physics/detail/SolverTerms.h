#pragma once

#include "engine/physics/detail/Body.h"

/// The terms of both solvers, which give a crowd the same numbers.
namespace engine::physics::terms {

inline constexpr int kIterations = 8;
inline constexpr float kGoodEnough = 1e-4f;     ///< The squared change of speed at which iterating stops.
inline constexpr float kMinBounceSpeed = 0.5f;  ///< Units/s; at 0, resting bodies never settle.
inline constexpr float kOverlapShare = 0.6f;    ///< Of an overlap, undone in one substep.
inline constexpr float kMaxUnstickSpeed = 8;    ///< Units/s at which overlaps are undone; this adds no velocity.

/// Bullet parts overlapping bodies without regard to contacts of depth 0, and so would push a crowd into the rails.
inline constexpr float kLeastDepth = 1e-7f;

/// The signed distance that the solver sees: the skin counts as overlap, and a touch is never a gap.
inline float SolvedDistance(float depth) { return std::min(kSkin - depth, -kLeastDepth); }

/// A sphere is pushed through its centre, even if it has moved on since it touched.
inline Vec3 PointOn(const Fixture& fixture, Vec3 point, Vec3 outwards) {
    return fixture.IsSphere() ? fixture.pose.position + outwards * fixture.shape.radius : point;
}

}  // namespace engine::physics::terms
