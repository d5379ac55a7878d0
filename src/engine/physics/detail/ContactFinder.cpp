/*
 * Turns the bodies' places after a substep into contacts for the solver and notes for the log.
 * Fixtures that are not spheres search the tree first, then spheres go through their remembered
 * lists of tree fixtures, and last the small spheres meet each other in the grid. Walls may move a
 * ball during the second stage, so the grid is filled only afterwards, from the corrected places.
 * HowTheyMeet decides whether a pair is ignored, only noted as a trigger, or solid; solid contacts
 * pass through Keep, except between balls that appeared inside each other, which are eased apart
 * instead.
 */
#include "engine/physics/detail/ContactFinder.h"

namespace engine::physics {
namespace {

constexpr float kNearbyMargin = 2;     // Units a sphere can travel before it asks the tree again.
// About 45 degrees from the vertical.
constexpr float kFloorNormalY = 0.7f;  // A surface that faces up or down more than this is no wall.
// Normals within about 26 degrees of each other count as the same wall.
constexpr float kSameWallCosine = 0.9f;
constexpr float kDeepOverlap = 0.1f;  // Units; balls that appear deeper than this in each other ease apart.
constexpr float kHeadingSway = 0.3f;  // Units; at 0, balls that appear on one line stay on it.

/// A held body's height is not for the scenery to decide.
bool PassesThrough(const Body& body, const Fixture& other, Vec3 normal) {
    return body.IsHeld() && other.body->isKinematic && std::abs(normal.y) > kFloorNormalY;
}

Vec3 Level(Vec3 normal) { return Normalized(WithY(normal, 0)); }

/// Of two spheres in the tree, each finds the other; the older one does the work.
bool IsLeftToOther(const Fixture& sphere, const Fixture& other) {
    // Small spheres have no leaf, so no tree search finds them and they must do the work
    // themselves. The `<=` also keeps a sphere from meeting itself.
    return sphere.leaf && other.IsSphere() && other.serial <= sphere.serial;
}

/// Two that met in this substep touch as they did at that moment, even if they have passed each other since.
std::optional<Contact> SphereContact(const SphereAt& a, const SphereAt& b) {
    const float reach = a.radius + b.radius;
    const Vec3 apart = a.center - b.center;
    const Vec3 travel = a.travel - b.travel, before = apart - travel;

    // Solves for the moment when the centres are `reach` apart, as a fraction of the substep. With
    // both radii 0.5 and b still at x = 0, let a go from x = 3 to x = -1: room is 8, closing 12,
    // discriminant 16, so `when` is 8 / (12 + 4) = 0.5, with a at x = 1. The normal is +x and the
    // depth 1 - (-1) = 2, which undoes the whole passage.
    const float room = SqrLength(before) - reach * reach, closing = -glm::dot(before, travel);
    const float discriminant = closing * closing - SqrLength(travel) * room;
    if (room > 0 && closing > 0 && discriminant > 0) {
        // This form of the smaller root needs no division by the squared travel, and the
        // conditions above keep its divisor positive.
        const float when = room / (closing + std::sqrt(discriminant));
        if (when <= 1) {
            const Vec3 normal = Normalized(before + travel * when);
            const Vec3 point = b.center - b.travel * (1 - when) + normal * b.radius;
            return Contact{a.fixture, b.fixture, point, normal, reach - glm::dot(apart, normal)};
        }
    }

    const float distance = Length(apart), depth = reach - distance;
    // A gap of up to kSkin still makes a contact, with a negative depth.
    if (depth < -kSkin) return std::nullopt;
    // Centres that coincide give no direction, so the heading stands in for it.
    const Vec3 normal = distance > 1e-4f ? apart / distance : a.fixture->body->emergence.heading;
    return Contact{a.fixture, b.fixture, a.center - normal * (a.radius - depth / 2), normal, depth};
}

bool AppearedInsideEachOther(const Fixture& a, const Fixture& b) {
    const Body &first = *a.body, &second = *b.body;
    if (!first.emergence.isUnderWay && !second.emergence.isUnderWay) return false;
    if (first.ballRadius == 0 || second.ballRadius == 0) return false;
    // Measured where the balls were before the substep, so that two which merely ran into each
    // other fast do not count. With radii of 0.5 they must have been closer than 0.9.
    const auto before = [](const Body& body) { return body.pose.position - body.Travel(); };
    return Distance(before(first), before(second)) < first.ballRadius + second.ballRadius - kDeepOverlap;
}

void EaseApart(Body& a, Body& b, float depth) {
    const Vec3 sway = (a.emergence.heading - b.emergence.heading) * kHeadingSway;
    const Vec3 push = Normalized(a.pose.position - b.pose.position + sway) * depth;
    // Pushes add up over all the neighbours of a ball, equal and opposite within each pair.
    a.emergence.push += push;
    b.emergence.push -= push;
    a.emergence.isCrowded = b.emergence.isCrowded = true;
}

}  // namespace

const std::vector<Contact>& ContactFinder::Find(std::span<Body* const> activeBodies) {
    contacts.clear();
    bool isTreeActive = false;
    for (const Body* body : activeBodies) {
        for (Fixture* fixture : body->fixtures) {
            // One active tree fixture is enough to make sleeping spheres look too, because
            // fixtures that are not spheres leave every sphere to find them.
            isTreeActive |= fixture->leaf != nullptr;
            if (!fixture->IsSphere()) CollideWithTree(*fixture);
        }
    }
    pairCollider.ForgetIdlePairs();
    CollideSpheresWithTree(isTreeActive);
    CollideSmallSpheres();
    // The solver favours the contacts it meets last, and those should be the walls.
    std::ranges::reverse(contacts);
    return contacts;
}

ContactFinder::Meeting ContactFinder::HowTheyMeet(const Fixture& a, const Fixture& b) const {
    const Body &first = *a.body, &second = *b.body;
    // One active body is enough; two idle ones have not moved against each other.
    if (&first == &second || (!first.IsActive() && !second.IsActive())) return Meeting::None;
    if (!space.LayersCollide(a.surface.layer, b.surface.layer)) return Meeting::None;
    // Decided before the rules for floors, links and kinematic bodies, so a trigger still notices
    // those pairs.
    if (a.surface.isTrigger || b.surface.isTrigger) {
        return first.isScenery && second.isScenery ? Meeting::None : Meeting::Trigger;
    }
    if ((first.IsHeld() && b.surface.isFloor) || (second.IsHeld() && a.surface.isFloor)) return Meeting::None;
    return (first.isKinematic && second.isKinematic) || first.IsLinkedTo(second) ? Meeting::None : Meeting::Solid;
}

void ContactFinder::CollideSpheresWithTree(bool isTreeActive) {
    FixtureTree& tree = space.Tree();
    if (tree.HasChanged()) {
        for (Fixture* sphere : space.Spheres()) {
            // Idle spheres are marked as well, since the changes are forgotten right after and
            // could not be told to them later.
            if (tree.HasChangedIn(sphere->nearbyBounds)) sphere->knowsNearby = false;
        }
        tree.ForgetChanges();
    }
    for (Fixture* sphere : space.Spheres()) {
        if (isTreeActive || sphere->body->IsActive()) CollideWithNearby(*sphere);
    }
}

void ContactFinder::RefreshNearby(Fixture& sphere) {
    // The list was collected with a margin, so it holds until the sphere leaves that region or the
    // tree changes inside it.
    if (sphere.knowsNearby && Encloses(sphere.nearbyBounds, sphere.bounds)) return;
    sphere.nearbyBounds = Grown(sphere.bounds, kNearbyMargin);
    sphere.nearby.clear();
    sphere.nearbyPieces.Forget();
    space.Tree().Collect(sphere.nearbyBounds, sphere.nearby);
    sphere.knowsNearby = true;
}

void ContactFinder::CollideWithNearby(Fixture& sphere) {
    RefreshNearby(sphere);
    solids.clear();
    triggers.clear();
    const Bounds reach = Grown(sphere.bounds, kSkin);
    for (Fixture* other : sphere.nearby) {
        // The list reaches further than the sphere does, so each entry is tested again against the
        // present bounds.
        if (!Overlap(other->bounds, reach) || IsLeftToOther(sphere, *other)) continue;
        const Meeting meeting = HowTheyMeet(sphere, *other);
        if (meeting == Meeting::None) continue;
        if (other->IsSphere()) {
            CollideSpheres(SphereAt(sphere), SphereAt(*other));
        } else {
            (meeting == Meeting::Solid ? solids : triggers).push_back(other);
        }
    }
    if (solids.empty()) {
        // With no solid in reach the wall is forgotten, and the next touch counts as a fresh
        // impact. A trigger sphere must not wipe out what a solid one on the same body has found.
        if (!sphere.surface.isTrigger) sphere.body->wallNormal = {};
    } else {
        CollideWithSolids(sphere);
    }
    if (!triggers.empty()) OverlapTriggers(sphere);
}

void ContactFinder::CollideWithSolids(Fixture& sphere) {
    std::vector<Spot>* spots = &SolidSpots(sphere);
    if (sphere.body->ballRadius > 0 && sphere.body->IsSimulated()) {
        // After a rewind the old spots describe a place the ball has left, so they are measured
        // again.
        if (RewindToImpact(sphere, *spots)) spots = &SolidSpots(sphere);
        KeepOutOfWalls(sphere, *spots);
    }
    for (const Spot& spot : *spots) {
        // Spots on kinematic bodies that went through KeepOutOfWalls arrive here with a depth of
        // 0, as the ball has already been moved out of them.
        Keep({&sphere, spot.fixture, spot.point, spot.normal, sphere.shape.radius - spot.distance});
    }
}

void ContactFinder::OverlapTriggers(Fixture& sphere) {
    // Pairs in which neither side listens are dropped before the costlier measuring.
    std::erase_if(triggers,
                  [&](const Fixture* other) { return !sphere.surface.hearsTriggers && !other->surface.hearsTriggers; });
    for (const Spot& spot : probe.Touch(triggers, sphere.pose.position, sphere.shape.radius)) {
        log.Note({&sphere, spot.fixture, spot.point, spot.normal}, true);
    }
}

std::vector<Spot>& ContactFinder::SolidSpots(Fixture& sphere) {
    std::vector<Spot>& spots =
        probe.Touch(solids, sphere.pose.position, sphere.shape.radius + kSkin, &sphere.nearbyPieces);
    if (spots.size() > 1) DropSeams(spots);
    std::erase_if(spots, [&](const Spot& spot) { return PassesThrough(*sphere.body, *spot.fixture, spot.normal); });
    return spots;
}

// Deep inside a curved wall the normal is another than at the first touch, and past its middle it is the wrong way
// round. A ball that already slides along the wall is left alone, or it would lose ground in every substep.
bool ContactFinder::RewindToImpact(Fixture& ball, const std::vector<Spot>& spots) {
    Body& body = *ball.body;
    const auto isStill = [](const Fixture* wall) { return wall->body->isKinematic && !wall->body->isStirred; };
    // While `wallNormal` is zero the dot product is 0, so a touch on any still wall is an impact.
    const auto isImpact = [&](const Spot& spot) {
        return isStill(spot.fixture) && glm::dot(spot.normal, body.wallNormal) < kSameWallCosine;
    };
    if (std::ranges::none_of(spots, isImpact)) return false;

    const Vec3 travel = body.pose.position - body.substepStart, direction = Normalized(travel);
    const float radius = ball.shape.radius;
    for (const Spot& hit : probe.Sweep(solids, body.substepStart, direction, radius, Length(travel), radius - kSkin)) {
        if (!isImpact(hit) || PassesThrough(body, *hit.fixture, hit.normal)) continue;
        // Only the position goes back; the velocity is left for the solver to turn at the contact.
        body.pose.position = body.substepStart + direction * hit.distance;
        // SolidSpots reads the fixture's pose, which must follow the body before it is called
        // again.
        space.Place(body);
        return true;
    }
    return false;
}

// Done outright, so that no crowd can squeeze a ball through.
void ContactFinder::KeepOutOfWalls(Fixture& ball, std::vector<Spot>& spots) {
    Body& body = *ball.body;
    Vec3 shift;
    body.wallNormal = {};
    for (Spot& spot : spots) {
        if (!spot.fixture->body->isKinematic) continue;
        // What earlier spots have already shifted along this normal is taken off. Two spots 0.1
        // deep on the same flat wall thus move the ball by 0.1, not 0.2, while in a square corner
        // each wall gives its own full shift.
        const float depth = ball.shape.radius - spot.distance - glm::dot(shift, spot.normal);
        // A frozen axis takes no part in the shift, so a held ball stays at its height.
        if (depth > 0) shift += spot.normal * body.linearFreedom * depth;
        spot.distance = ball.shape.radius;
        if (body.wallNormal == Vec3{}) body.wallNormal = spot.normal;
    }
    body.pose.position += shift;
    space.Place(body);
}

void ContactFinder::CollideSmallSpheres() {
    grid.Clear();
    for (Fixture* sphere : space.Spheres()) {
        // Idle spheres go in first, so that `firstActive` splits the grid: only the active ones
        // ask for neighbours, and two idle ones are never paired.
        if (!sphere->leaf && !sphere->body->IsActive()) grid.Add(SphereAt(*sphere));
    }
    const int firstActive = grid.Count();
    for (Fixture* sphere : space.Spheres()) {
        if (!sphere->leaf && sphere->body->IsActive()) grid.Add(SphereAt(*sphere));
    }
    grid.Sort(firstActive);
    for (int index = firstActive; index < grid.Count(); ++index) {
        const SphereAt& sphere = grid[index];
        // Those that pass through each other are not even measured, which matters where a shot crowds the board.
        grid.ForEachNear(index, space.LayersMeeting(sphere.fixture->surface.layer),
                         [&](const SphereAt& other) { CollideSpheres(sphere, other); });
    }
}

void ContactFinder::CollideSpheres(const SphereAt& first, const SphereAt& second) {
    const std::optional<Contact> contact = SphereContact(first, second);
    Fixture &a = *first.fixture, &b = *second.fixture;
    const Meeting meeting = contact ? HowTheyMeet(a, b) : Meeting::None;
    if (meeting == Meeting::None) return;
    if (meeting == Meeting::Trigger) {
        log.Note(*contact, true);
    } else if (AppearedInsideEachOther(a, b)) {
        // The touch is noted like any other but not kept, so the solver does not shoot the two
        // apart.
        log.Note(*contact, false);
        EaseApart(*a.body, *b.body, contact->depth);
    } else {
        Keep(*contact);
    }
}

void ContactFinder::CollideWithTree(Fixture& fixture) {
    neighbours.clear();
    const Bounds reach = Grown(fixture.bounds, kSkin);
    space.Tree().Collect(reach, neighbours);
    for (Fixture* other : neighbours) {
        // A sphere finds this fixture through its own list. Of two active others the older does
        // the work, and `<=` also rules out the fixture itself; an idle one never searches, so it
        // is handled here.
        const bool findsThisOne = other->IsSphere() || (other->body->IsActive() && other->serial <= fixture.serial);
        if (!findsThisOne && Overlap(other->bounds, reach)) CollideShapes(fixture, *other);
    }
}

void ContactFinder::CollideShapes(Fixture& a, Fixture& b) {
    const Meeting meeting = HowTheyMeet(a, b);
    if (meeting == Meeting::None ||
        (meeting == Meeting::Trigger && !a.surface.hearsTriggers && !b.surface.hearsTriggers))
        return;
    pairContacts.clear();
    pairCollider.Collide(a, b, pairContacts);
    for (const Contact& contact : pairContacts) {
        if (meeting == Meeting::Trigger) {
            log.Note(contact, true);
        } else if (!PassesThrough(*a.body, b, contact.normal) && !PassesThrough(*b.body, a, contact.normal)) {
            Keep(contact);
        }
    }
}

void ContactFinder::Keep(Contact contact) {
    // Between two that cannot give way vertically, a tilted normal would only weaken the bounce.
    const auto keepsHeight = [](const Body& body) { return body.isKinematic || body.IsHeld(); };
    // A normal of (0.6, 0.8, 0) becomes (1, 0, 0). One that points straight up has no level part,
    // and its contact is dropped without a note.
    if (contact.normal.y != 0 && keepsHeight(*contact.a->body) && keepsHeight(*contact.b->body)) {
        contact.normal = Level(contact.normal);
        if (contact.normal == Vec3{}) return;
    }
    log.Note(contact, false);
    contacts.push_back(contact);
}

}  // namespace engine::physics
