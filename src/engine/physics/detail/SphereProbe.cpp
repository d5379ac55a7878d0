#include "engine/physics/detail/SphereProbe.h"

namespace engine::physics {

std::span<const Convex> SphereProbe::PiecesOf(const Fixture& fixture, const Bounds& region) {
    pieces.clear();
    fixture.shape.CollectPieces(fixture.pose, region, pieces);
    return pieces;
}

std::vector<Spot>& SphereProbe::Touch(std::span<Fixture* const> fixtures, Vec3 center, float radius) {
    touches.clear();
    for (Fixture* fixture : fixtures) {
        for (const Convex& piece : PiecesOf(*fixture, {center, Vec3{radius}})) {
            const SurfacePoint nearest = piece.Nearest(center);
            if (nearest.distance <= radius) touches.push_back({nearest, fixture});
        }
    }
    return touches;
}

std::vector<Spot>& SphereProbe::Sweep(std::span<Fixture* const> fixtures, Vec3 from, Vec3 direction, float radius,
                                      float maxDistance, float ignoredRadius) {
    hits.clear();
    for (Fixture* fixture : fixtures) {
        for (const Convex& piece : PiecesOf(*fixture, SweptBounds(from, direction, radius, maxDistance))) {
            const auto hit = piece.Sweep(from, direction, radius, maxDistance);
            if (hit && piece.Nearest(from).distance >= ignoredRadius) hits.push_back({*hit, fixture});
        }
    }
    std::ranges::sort(hits, {}, &Spot::distance);
    return hits;
}

void DropSeams(std::vector<Spot>& spots) {
    std::ranges::sort(spots, {}, &Spot::distance);
    auto keptEnd = spots.begin();
    for (const Spot& spot : spots) {
        const auto hides = [&](const Spot& nearer) {
            return nearer.fixture->body->isKinematic && IsSeam(spot, nearer);
        };
        if (!spot.fixture->body->isKinematic || std::none_of(spots.begin(), keptEnd, hides)) *keptEnd++ = spot;
    }
    spots.erase(keptEnd, spots.end());
}

}  // namespace engine::physics
