#pragma once

#include "engine/physics/detail/ContactFinder.h"
#include "engine/physics/detail/Solver.h"

namespace engine::physics {

/// Moves bodies through time. It knows nothing of the scene, and never calls out while it runs.
class Simulation {
public:
    void Add(Body& body);
    /// Its fixtures and links must have been removed.
    void Remove(Body& body);
    void Add(Fixture& fixture, Body& body);
    void Remove(Fixture& fixture);
    void Add(Link& link);
    void Remove(Link& link);

    /// Call after changing a fixture's shape, local pose, layer or solidity.
    void Refresh(Fixture& fixture);
    /// Puts the origin of the body's object somewhere, keeping its velocity. A kinematic body that goes a short way
    /// pushes what it meets.
    void Move(Body& body, const Pose& origin);

    /// Call before a fixture stops carrying weight.
    void WakeWhatRestsOn(const Fixture& fixture);

    /// The touches that began, lasted or ended.
    const std::vector<Touch>& Step(float seconds);

    /// Each call gives a level direction far from the last few.
    Vec3 NextHeading();

    Space space;
    Vec3 gravity{0, -9.81f, 0};

private:
    void BeginStep(float seconds);
    int CountSubsteps(float seconds) const;
    void Substep(float seconds);
    void WakeTouched(std::span<const Contact> contacts);
    void CollectAwakeLinks();
    void Rouse(Body& body);
    void EndStep(float seconds);

    TouchLog log;
    ContactFinder finder{space, log};
    Solver solver;
    std::vector<Body*> bodies, active;
    std::vector<Link*> links, awakeLinks;
    float headingDegrees = 0;
};

}  // namespace engine::physics
