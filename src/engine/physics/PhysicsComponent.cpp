/*
 * Queues an active component for the next sync, once however many changes ask for it.
 */
#include "engine/physics/PhysicsComponent.h"

#include "engine/physics/detail/World.h"

namespace engine {

void PhysicsComponent::RequestSync() {
    if (!IsActiveAndEnabled() || std::exchange(needsSync, true)) return;
    if (!world) world = &physics::World::Instance();
    world->Enqueue(*this);
}

}  // namespace engine
