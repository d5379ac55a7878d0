#pragma once

#include "engine/physics/detail/PairCollider.h"
#include "engine/physics/detail/SphereGrid.h"
#include "engine/physics/detail/SphereProbe.h"
#include "engine/physics/detail/TouchLog.h"

namespace engine::physics {

/// Finds what the active bodies touch after they have moved, and tells the log.
class ContactFinder {
public:
    ContactFinder(Space& space, TouchLog& log) : space(space), log(log) {}

    /// The contacts to solve. On the way, a ball that has run into a wall is put back where it first touched.
    const std::vector<Contact>& Find(std::span<Body* const> activeBodies);

private:
    enum class Meeting { None, Trigger, Solid };
    Meeting HowTheyMeet(const Fixture& a, const Fixture& b) const;

    void CollideSpheresWithTree(bool isTreeActive);
    void RefreshNearby(Fixture& sphere);
    void CollideWithNearby(Fixture& sphere);
    void CollideWithSolids(Fixture& sphere);
    void OverlapTriggers(Fixture& sphere);
    std::vector<Spot>& SolidSpots(Fixture& sphere);
    bool RewindToImpact(Fixture& ball, const std::vector<Spot>& spots);
    void KeepOutOfWalls(Fixture& ball, std::vector<Spot>& spots);

    void CollideSmallSpheres();
    void CollideSpheres(const SphereAt& a, const SphereAt& b);

    void CollideWithTree(Fixture& fixture);
    void CollideShapes(Fixture& a, Fixture& b);

    void Keep(Contact contact);

    Space& space;
    TouchLog& log;
    SphereGrid grid;
    SphereProbe probe;
    PairCollider pairCollider;
    std::vector<Contact> contacts, pairContacts;
    std::vector<Fixture*> solids, triggers, neighbours;
};

}  // namespace engine::physics
