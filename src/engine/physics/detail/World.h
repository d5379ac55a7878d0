#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Simulation.h"

namespace engine::physics {

/// Joins the simulation to the scene and the frame.
class World : public Object {
public:
    World();
    static World& Instance();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Enqueue(PhysicsComponent& component);
    /// Brings the simulation up to date with the scene.
    void SyncAll();

    Simulation simulation;
    SphereProbe queryProbe;

private:
    void Step();
    void Deliver(const Touch& touch);
    void ShowBodies();

    std::vector<Rigidbody*> bodies;
    std::array<std::vector<Ref<PhysicsComponent>>, size_t(PhysicsComponent::SyncOrder::Count)> queues;
    std::vector<Ref<PhysicsComponent>> syncing;
};

}  // namespace engine::physics
