/*
 * Derives what the solver needs from a body's colliders, namely its centre of mass, its inertia
 * and whether it rolls as a ball, and carries the body's pose back out to them. UpdateMass moves
 * the pose along with the centre of mass, and PlaceFixtures subtracts that same centre from each
 * fixture's offset. The two therefore share `localCenter`, and fixtures are only in place again
 * once PlaceFixtures has run after a change.
 */
#include "engine/physics/detail/Body.h"

#include <ranges>

namespace engine::physics {
namespace {

constexpr float kMinSize = 0.01f;  // Units; keeps a flat or shrunken collider from having no mass.

/// A fixture's share of a body, taken as the box around it.
struct Lump {
    Vec3 center, size;
    float volume;

    explicit Lump(const Fixture& fixture) {
        const Bounds bounds = fixture.shape.BoundsAt(fixture.local);
        center = bounds.center;
        size = glm::max(bounds.Size(), kMinSize);
        volume = size.x * size.y * size.z;
    }

    // Inertia at a density of one: the box's own part, size squared over 12, plus the squared
    // offset from the pivot. A cube of size 2 about its own centre gives (1/3 + 1/3) * 8, about
    // 5.33, on each axis.
    Vec3 InertiaAbout(Vec3 pivot) const {
        const Vec3 spread = size * size / 12.f + (center - pivot) * (center - pivot);
        return Vec3{spread.y + spread.z, spread.x + spread.z, spread.x + spread.y} * volume;
    }
};

}  // namespace

bool Body::IsLinkedTo(const Body& other) const {
    return std::ranges::any_of(links, [&](const Link* link) { return link->body == &other || link->other == &other; });
}

void Body::Sleep() {
    isAsleep = true;
    restSeconds = kSecondsToSleep;
    Stop();
}

void Body::UpdateMass() {
    auto solids = fixtures | std::views::filter([](const Fixture* fixture) { return !fixture->surface.isTrigger; });
    // A body with nothing but triggers keeps its former centre and inertia.
    if (isScenery || solids.empty()) return;

    float volume = 0;
    Vec3 center, inertia;
    for (const Fixture* solid : solids) {
        const Lump lump(*solid);
        volume += lump.volume;
        // A running mean weighted by volume: volumes 1 and 3 at x = 0 and x = 4 give 0, then 4 *
        // 3/4 = 3.
        center += (lump.center - center) * (lump.volume / volume);
    }
    // Needs a second pass, because the pivot is only final after the first.
    for (const Fixture* solid : solids) inertia += Lump(*solid).InertiaAbout(center);

    const bool isBall = std::ranges::distance(solids) == 1 && solids.front()->IsSphere();
    ballRadius = isBall ? std::max(solids.front()->shape.radius, kMinSize) : 0;
    inertiaPerMass = isBall ? Vec3{0.4f * ballRadius * ballRadius} : inertia / volume;

    // The object's origin stays where it is while the centre of mass moves within it. `stepStart`
    // shifts too, so that the change does not look like travel.
    const Vec3 shift = pose.rotation * (center - localCenter);
    pose.position += shift;
    stepStart.position += shift;
    localCenter = center;
}

void Body::PlaceFixtures() {
    for (Fixture* fixture : fixtures) {
        const Vec3 offset = fixture->local.position - localCenter;
        // A centred sphere looks the same however it is turned, so its rotation is not brought up
        // to date here.
        if (fixture->IsSphere() && offset == Vec3{}) {
            fixture->pose.position = pose.position;
            fixture->bounds = {pose.position, Vec3{fixture->shape.radius}};
        } else {
            fixture->pose = pose * Pose{offset, fixture->local.rotation};
            fixture->bounds = fixture->shape.BoundsAt(fixture->pose);
        }
    }
}

}  // namespace engine::physics
