/*
 * Drives the simulation from the application's phases. A physics step first brings in requested
 * changes and surface settings, then steps the simulation and tells the colliders of its touches.
 * After physics, requested changes are brought in again and each body is shown for the current
 * frame.
 */
#include "engine/physics/detail/World.h"

#include "engine/core/Application.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

World::World() {
    App().On(Phase::PhysicsStep).Subscribe(this, [this] { Step(); });
    App().On(Phase::AfterPhysics).Subscribe(this, [this] { ShowBodies(); });
}

World& World::Instance() { return App().Service<World>(); }

void World::Add(Rigidbody& body) {
    body.index = int(bodies.size());
    bodies.push_back(&body);
    simulation.Add(*body.body);
}

void World::Remove(Rigidbody& body) {
    RemoveIndexed(bodies, body, &Rigidbody::index);
    simulation.Remove(*body.body);
}

void World::Enqueue(PhysicsComponent& component) { queues[size_t(component.order)].emplace_back(component); }

void World::SyncAll() {
    for (auto& queue : queues) {
        // Components enqueued meanwhile go into the emptied queue, not the list being walked:
        // those of a later order still get their turn in this call, others wait for the next.
        syncing.swap(queue);
        for (const Ref<PhysicsComponent>& component : syncing) {
            if (component) component->SyncIfRequested();
        }
        syncing.clear();
    }
}

void World::Step() {
    SyncAll();
    for (const Fixture* fixture : simulation.space.Slots()) {
        if (fixture) fixture->collider->SyncSurface();
    }
    for (const Touch& touch : simulation.Step(kPhysicsStepSeconds)) Deliver(touch);
}

// Any listener may switch any collider off, so each is looked up again before it is told.
void World::Deliver(const Touch& touch) {
    const Fixture *a = simulation.space.Find(touch.a), *b = simulation.space.Find(touch.b);
    if (!a || !b) return;
    if (touch.phase == TouchPhase::Enter) {
        for (Rigidbody* body : {a->collider->owner, b->collider->owner}) {
            if (body) body->CatchUp();
        }
    }
    if (a->Hears(touch.isTrigger)) a->collider->Deliver(touch, *b->collider, 1);
    // The touch is stated from a's side, so b gets the sign -1.
    if (simulation.space.Find(touch.b) && b->Hears(touch.isTrigger)) b->collider->Deliver(touch, *a->collider, -1);
}

void World::ShowBodies() {
    // Brings in what was requested since the step began, by its listeners for one, before the
    // bodies are shown.
    SyncAll();
    const int frame = Time::FrameCount();
    const float fraction = Time::StepFraction();
    for (Rigidbody* body : bodies) body->ShowOnce(frame, fraction);
}

}  // namespace engine::physics
