/*
 * Finds where a sphere touches fixtures or would hit them on its way. Shapes are split into convex
 * pieces; Touch first drops those that cannot reach, then measures the rest exactly. For meshes
 * that stay still, NearbyPieces hands Touch the triangle numbers it kept from an earlier call. The
 * probe fills the same lists again in each call, and DropSeams can thin such a list afterwards.
 */
#include "engine/physics/detail/SphereProbe.h"

#include <ranges>

namespace engine::physics {
namespace {

constexpr float kKeptMargin = 1;  // Units a sphere can travel before its triangles are collected again.

}  // namespace

void NearbyPieces::Part::Take(const Fixture& now) {
    fixture = &now;
    serial = now.serial;
    pose = now.pose;
    mesh = now.shape.mesh.get();
    scale = now.shape.meshScale;
}

// The serial tells apart a new fixture that happens to lie at the old one's address.
bool NearbyPieces::Part::IsStill(const Fixture& now) const {
    return serial == now.serial && pose == now.pose && mesh == now.shape.mesh.get() && scale == now.shape.meshScale;
}

void NearbyPieces::Part::Collect(Fixture& now, const Bounds& region) {
    triangles.clear();
    now.placed.Collect(now.shape, now.pose, region, triangles);
    generation = now.placed.Generation();
}

const std::vector<int>* NearbyPieces::Of(Fixture& mesh, const Bounds& region) {
    // A region from -0.5 to 0.5 is kept as -1.5 to 1.5, so a sphere can travel 1 unit either way
    // before the triangles are collected anew.
    if (!Encloses(bounds, region)) {
        Forget();
        bounds = Grown(region, kKeptMargin);
    }
    const auto kept = parts.begin() + std::ptrdiff_t(partCount);
    auto part = std::find_if(parts.begin(), kept, [&](const Part& known) { return known.fixture == &mesh; });
    if (part == kept) {
        if (partCount == parts.size()) parts.emplace_back();
        part = parts.begin() + std::ptrdiff_t(partCount++);
        part->Take(mesh);
        part->moves = false;
        part->Collect(mesh, bounds);
    } else if (!part->IsStill(mesh)) {
        part->Take(mesh);
        // The kept triangles no longer fit, so the caller gets null and collects for itself. It
        // stays so, even if the mesh stops, until the part is begun again.
        part->moves = true;
    } else if (!part->moves && part->generation != mesh.placed.Generation()) {
        // In another generation the kept numbers may stand for other triangles.
        part->Collect(mesh, bounds);
    }
    return part->moves ? nullptr : &part->triangles;
}

// Gathers before it measures, so that no branch waits on each test.
template <class Numbers>
void SphereProbe::Reaching(const PieceList& found, const Numbers& numbers, Vec3 center, float radius) {
    // Room for every number, since each one is written before it is known to count.
    reaching.resize(std::ranges::size(numbers));
    size_t count = 0;
    for (const int i : numbers) {
        reaching[count] = i;
        // A miss adds 0, so the next number overwrites it: 4, 7 and 9 with 7 out of reach leave 4,
        // 9 and a count of 2.
        count += found.MayReach(size_t(i), center, radius);
    }
    reaching.resize(count);
}

std::vector<Spot>& SphereProbe::Touch(std::span<Fixture* const> fixtures, Vec3 center, float radius,
                                      NearbyPieces* kept) {
    touches.clear();
    const Bounds region{center, Vec3{radius}};
    for (Fixture* fixture : fixtures) {
        const std::vector<int>* known =
            kept && fixture->shape.kind == Shape::Kind::Mesh ? kept->Of(*fixture, region) : nullptr;
        if (known) {
            Reaching(fixture->placed.Pieces(), *known, center, radius);
        } else {
            pieces.Clear();
            pieces.Collect(fixture->shape, fixture->pose, region);
            Reaching(pieces, std::views::iota(0, int(pieces.Size())), center, radius);
        }
        // The numbers in `reaching` count in the list they were taken from, so it has to be the
        // same one here.
        const PieceList& found = known ? fixture->placed.Pieces() : pieces;
        for (const int i : reaching) {
            const SurfacePoint nearest = found[size_t(i)].Nearest(center);
            if (nearest.distance <= radius) touches.push_back({nearest, fixture});
        }
    }
    return touches;
}

std::vector<Spot>& SphereProbe::Sweep(std::span<Fixture* const> fixtures, Vec3 from, Vec3 direction, float radius,
                                      float maxDistance, float ignoredRadius) {
    hits.clear();
    for (Fixture* fixture : fixtures) {
        swept.clear();
        fixture->shape.CollectPieces(fixture->pose, SweptBounds(from, direction, radius, maxDistance), swept);
        for (const Convex& piece : swept) {
            const auto hit = piece.Sweep(from, direction, radius, maxDistance);
            if (hit && piece.Nearest(from).distance >= ignoredRadius) hits.push_back({*hit, fixture});
        }
    }
    std::ranges::sort(hits, {}, &Spot::distance);
    return hits;
}

void DropSeams(std::vector<Spot>& spots) {
    std::ranges::sort(spots, {}, &Spot::distance);
    // Only kept spots can hide others, and those are at least as near. The kept end never passes
    // the spot being read, so the list is thinned in place.
    auto keptEnd = spots.begin();
    for (const Spot& spot : spots) {
        const auto hides = [&](const Spot& nearer) {
            return nearer.fixture->body->isKinematic && IsSeam(spot, nearer);
        };
        // Spots on bodies that are not kinematic neither hide others nor are hidden.
        if (!spot.fixture->body->isKinematic || std::none_of(spots.begin(), keptEnd, hides)) *keptEnd++ = spot;
    }
    spots.erase(keptEnd, spots.end());
}

}  // namespace engine::physics
