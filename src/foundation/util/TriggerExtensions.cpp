/*
 * Turns the trigger notices of a collider into callbacks. AddTriggerListener prepares the object
 * and attaches a handler component for the requested type, whose engine hook hands the other
 * collider to Notify. Nothing here removes a handler: once its owner is gone it ignores further
 * notices.
 */
#include "foundation/util/TriggerExtensions.h"

#include "engine/Physics.h"

namespace vorrkal {
namespace {

struct CollisionTriggerEventHandler : Component {
    CollisionTriggerEventHandler(Owner owner, std::function<void(Collider&)> callback)
        : owner(owner), callback(std::move(callback)) {}
    void Notify(Collider& other) {
        // The handler sits on the collider's object, which can outlive the owner. This test keeps
        // the callback from running on captures that died with the owner, and an empty callback
        // from throwing.
        if (owner.IsAlive() && callback) callback(other);
    }

    Owner owner;
    std::function<void(Collider&)> callback;
};

// A type for each notice, since a hook that is not overridden costs nothing, and stays come for each ball in each step.
struct EnterHandler : CollisionTriggerEventHandler {
    using CollisionTriggerEventHandler::CollisionTriggerEventHandler;
    void OnTriggerEnter(Collider& other) override { Notify(other); }
};

struct StayHandler : CollisionTriggerEventHandler {
    using CollisionTriggerEventHandler::CollisionTriggerEventHandler;
    void OnTriggerStay(Collider& other) override { Notify(other); }
};

struct ExitHandler : CollisionTriggerEventHandler {
    using CollisionTriggerEventHandler::CollisionTriggerEventHandler;
    void OnTriggerExit(Collider& other) override { Notify(other); }
};

}  // namespace

void Extensions::AddTriggerListener(Collider& collider, CollisionType type, Owner owner,
                                    std::function<void(Collider&)> onTrigger) {
    collider.isTrigger = true;
    GameObject& object = collider.gameObject;
    // A body already on the object is reused, so the settings below change it too: it stops
    // falling and no longer reacts to forces.
    Rigidbody& body = object.GetOrAdd<Rigidbody>();
    body.SetUseGravity(false);
    body.SetKinematic(true);
    switch (type) {
        case CollisionType::Enter: object.Add<EnterHandler>(owner, std::move(onTrigger)); break;
        case CollisionType::Stay: object.Add<StayHandler>(owner, std::move(onTrigger)); break;
        case CollisionType::Exit: object.Add<ExitHandler>(owner, std::move(onTrigger)); break;
    }
}

}  // namespace vorrkal
