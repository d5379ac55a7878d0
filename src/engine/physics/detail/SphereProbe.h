#pragma once

#include "engine/physics/detail/Body.h"

namespace engine::physics {

/// A place on a fixture.
struct Spot : SurfacePoint {
    Fixture* fixture = nullptr;
};

/// Feels fixtures with a sphere. What it returns lasts until its next call.
class SphereProbe {
public:
    /// Every spot of `fixtures` within `radius` of `center`, with the triangles of meshes taken from `kept` where it
    /// has them.
    std::vector<Spot>& Touch(std::span<Fixture* const> fixtures, Vec3 center, float radius,
                             NearbyPieces* kept = nullptr);
    /// Every hit along the way, nearest first. Pieces that lie within `ignoredRadius` of the start are left out.
    std::vector<Spot>& Sweep(std::span<Fixture* const> fixtures, Vec3 from, Vec3 direction, float radius,
                             float maxDistance, float ignoredRadius);

private:
    /// Puts in `reaching` those of `numbers` that may reach so far, in their order.
    template <class Numbers>
    void Reaching(const PieceList& found, const Numbers& numbers, Vec3 center, float radius);

    PieceList pieces;
    std::vector<int> reaching;
    std::vector<Convex> swept;
    std::vector<Spot> touches, hits;
};

/// Keeps one spot for each surface, nearest first: joints between pieces are dropped, so that they cannot catch.
void DropSeams(std::vector<Spot>& spots);

/// Everything that a sphere passes on its way.
inline Bounds SweptBounds(Vec3 from, Vec3 direction, float radius, float distance) {
    const Vec3 half = direction * (distance / 2);
    return {from + half, glm::abs(half) + radius};
}

}  // namespace engine::physics
