/*
 * Compares the other object's tag with the raiser's own and emits to the scene's listeners on a
 * match. An empty tag reads as "Untagged", so a raiser left at its default fires for objects
 * without a tag.
 */
#include "foundation/events/EventRaisers.h"

#include "engine/physics/Collider.h"

namespace vorrkal {

// The result is a view of the object's own string, not a copy, so use it before the tag changes.
std::string_view EventRaiser::TagOf(const GameObject& object) {
    return object.tag.empty() ? kUntagged : std::string_view(object.tag);
}

void CollisionEventRaiser::RaiseIfTagMatches(const Collision& collision) {
    if (TagOf(collision.gameObject) != tag) return;
    onHappened.Emit(
        {collision.collider, collision.gameObject, collision.point, collision.normal, collision.relativeVelocity});
}

void TriggerEventRaiser::RaiseIfTagMatches(Collider& other) {
    if (TagOf(other.gameObject) == tag) onHappened.Emit(other);
}

Subscription TriggerEventRaiser::AddListener(Owner owner, std::function<void(Collider&)> listener) {
    return onHappened.Subscribe(owner, std::move(listener));
}

void TriggerEnter::OnTriggerEnter(Collider& other) {
    log::Info(TagOf(other.gameObject));
    RaiseIfTagMatches(other);
}

}  // namespace vorrkal
