/*
 * Answers casts and overlap tests against the colliders as they stand at the call. Each query
 * first gathers candidate fixtures by bounds, layer and trigger choice, then tests their exact
 * shapes. The ray and sphere casts share `Cast`, a ray being a sphere of radius 0.
 */
#include "engine/physics/Queries.h"

#include "engine/physics/Collider.h"
#include "engine/physics/detail/World.h"

namespace engine::physics {
namespace {

constexpr float kEmbedded = 1e-3f;  // Units; a sphere any deeper in a surface is inside it.

std::vector<Fixture*> Candidates(const Bounds& region, LayerMask mask, Triggers triggers) {
    World& world = World::Instance();
    // Brings in changes made since the last step, which the search would otherwise miss.
    world.SyncAll();
    std::vector<Fixture*> found = world.simulation.space.Within(Grown(region, kSkin), mask);
    // Asks the collider itself, as the fixture's copy of the flag may lag behind.
    if (triggers == Triggers::Ignore) std::erase_if(found, [](const Fixture* f) { return f->collider->isTrigger; });
    return found;
}

/// A sphere that starts in a wall and leaves it at a slant brushes the wall's next pieces on its way out.
bool IsStillLeaving(const Spot& hit, std::span<Fixture* const> fixtures, Vec3 origin, Vec3 direction, float radius) {
    const auto isBeingLeft = [&](const Spot& wall) {
        // The sphere is still inside the collider it seems to hit.
        if (wall.distance < radius - kEmbedded && wall.fixture == hit.fixture) return true;
        // The hit is a seam with a wall that the sphere slides along or moves away from.
        return IsSeam(hit, wall) && glm::dot(direction, wall.normal) >= 0;
    };
    const Vec3 center = origin + direction * hit.distance;
    // A ray has no width to brush with, so it skips this test.
    return radius > 0 &&
           std::ranges::any_of(World::Instance().queryProbe.Touch(fixtures, center, radius + kEmbedded), isBeingLeft);
}

std::vector<RaycastHit> Cast(Vec3 origin, float radius, Vec3 way, float maxDistance, LayerMask mask, Triggers triggers,
                             size_t maxHits) {
    const Vec3 direction = Normalized(way);
    const float reach = std::min(maxDistance, kFarthestCast);
    // The negated test also turns away a distance that is not a number.
    if (direction == Vec3{} || !(reach > 0)) return {};

    const std::vector<Fixture*> fixtures = Candidates(SweptBounds(origin, direction, radius, reach), mask, triggers);
    // A sphere of radius 0.5 ignores what lies within 0.499 of its start, so one that merely rests
    // on a surface can still hit it.
    const float ignoredRadius = radius > 0 ? radius - kEmbedded : 0;
    std::vector<RaycastHit> hits;
    for (const Spot& spot :
         World::Instance().queryProbe.Sweep(fixtures, origin, direction, radius, reach, ignoredRadius)) {
        const bool isKnown = std::ranges::count(hits, spot.fixture->collider, &RaycastHit::collider) > 0;
        // A spot passed over here does not make its collider known, so a later spot on the same
        // collider can still count.
        if (isKnown || IsStillLeaving(spot, fixtures, origin, direction, radius)) continue;
        hits.push_back({spot.fixture->collider, spot.point, spot.normal, spot.distance});
        if (hits.size() == maxHits) break;
    }
    return hits;
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    return SphereCast(origin, 0, direction, maxDistance, mask, triggers);
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    return Cast(origin, 0, direction, maxDistance, mask, triggers, SIZE_MAX);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                                     Triggers triggers) {
    // Stopping at one hit spares the checks on all the spots behind it.
    const std::vector<RaycastHit> hits = Cast(origin, radius, direction, maxDistance, mask, triggers, 1);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    const std::vector<Fixture*> fixtures = Candidates({center, Vec3{radius}}, mask, triggers);
    std::vector<Collider*> found;
    for (const Spot& spot : World::Instance().queryProbe.Touch(fixtures, center, radius)) {
        // Comparing with the last entry alone is enough only while a collider's spots come in a
        // row.
        if (found.empty() || found.back() != spot.fixture->collider) found.push_back(spot.fixture->collider);
    }
    return found;
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask, Triggers triggers) {
    // A temporary fixture that never joins the simulation, so nothing can touch it or be woken by
    // it.
    Fixture box{.pose = {center, rotation}, .shape = {.kind = Shape::Kind::Box, .extents = glm::abs(halfSize)}};
    PairCollider pairs;
    const auto overlaps = [&](Fixture& other) {
        if (other.IsSphere()) {
            const Convex piece{.pose = box.pose, .extents = box.shape.extents};
            // A sphere needs only the distance from its centre to the box; just touching counts as
            // overlapping.
            return piece.Nearest(other.pose.position).distance <= other.shape.radius;
        }
        std::vector<Contact> contacts;
        pairs.Collide(box, other, contacts);
        return !contacts.empty();
    };
    std::vector<Collider*> found;
    for (Fixture* fixture : Candidates(box.shape.BoundsAt(box.pose), mask, triggers)) {
        if (overlaps(*fixture)) found.push_back(fixture->collider);
    }
    return found;
}

void SetLayersCollide(int layerA, int layerB, bool collide) {
    World::Instance().simulation.space.SetLayersCollide(layerA, layerB, collide);
}

bool LayersCollide(int layerA, int layerB) { return World::Instance().simulation.space.LayersCollide(layerA, layerB); }

}  // namespace engine::physics
