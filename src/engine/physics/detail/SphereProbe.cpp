#include "engine/physics/detail/SphereProbe.h"

namespace engine::physics {
namespace {

constexpr float kKeptMargin = 1;    // Units a sphere can travel before its triangles are collected again.
constexpr float kBoxSlack = 1e-3f;  // Units; keeps rounding from dropping a piece that just touches.

/// Whether a piece may come within `radius` of `center`: cheaper to ask than its nearest point.
bool MayReach(const Convex& piece, Vec3 center, float radius) {
    if (!piece.isTriangle) return true;
    const Vec3 low = glm::min(glm::min(piece.corners[0], piece.corners[1]), piece.corners[2]);
    const Vec3 high = glm::max(glm::max(piece.corners[0], piece.corners[1]), piece.corners[2]);
    const Vec3 gap = glm::max(low - center, center - high);
    const float reach = radius + piece.radius + kBoxSlack;
    return gap.x <= reach && gap.y <= reach && gap.z <= reach;
}

}  // namespace

bool NearbyPieces::Part::IsStill(const Fixture& now) const {
    return serial == now.serial && pose == now.pose && mesh == now.shape.mesh.get() && scale == now.shape.meshScale;
}

std::optional<std::span<const Convex>> NearbyPieces::Of(const Fixture& mesh, const Bounds& region) {
    if (!Encloses(bounds, region)) {
        Forget();
        bounds = Grown(region, kKeptMargin);
    }
    const Part now{.fixture = &mesh,
                   .serial = mesh.serial,
                   .pose = mesh.pose,
                   .mesh = mesh.shape.mesh.get(),
                   .scale = mesh.shape.meshScale};
    auto part = std::ranges::find(parts, &mesh, &Part::fixture);
    if (part == parts.end()) {
        part = parts.insert(parts.end(), now);
        mesh.shape.CollectPieces(mesh.pose, bounds, part->pieces);
    } else if (!part->IsStill(mesh)) {
        *part = now;
        part->moves = true;
    }
    if (part->moves) return std::nullopt;
    return part->pieces;
}

std::span<const Convex> SphereProbe::PiecesOf(const Fixture& fixture, const Bounds& region, NearbyPieces* kept) {
    if (kept && fixture.shape.kind == Shape::Kind::Mesh) {
        if (const auto known = kept->Of(fixture, region)) return *known;
    }
    pieces.clear();
    fixture.shape.CollectPieces(fixture.pose, region, pieces);
    return pieces;
}

std::vector<Spot>& SphereProbe::Touch(std::span<Fixture* const> fixtures, Vec3 center, float radius,
                                      NearbyPieces* kept) {
    touches.clear();
    for (Fixture* fixture : fixtures) {
        for (const Convex& piece : PiecesOf(*fixture, {center, Vec3{radius}}, kept)) {
            if (!MayReach(piece, center, radius)) continue;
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
