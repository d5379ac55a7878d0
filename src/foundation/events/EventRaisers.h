#pragma once

#include "engine/core/Subject.h"
#include "foundation/events/CollisionRecord.h"

/// Components that turn one notice of the engine into a scene event, which a recipe wires to whatever it likes.
namespace vorrkal {

/// Fires only for other objects that carry `tag`.
class EventRaiser : public Component {
public:
    static constexpr const char* kUntagged = "Untagged";  ///< Stands for the tag of an object that has none.

    std::string tag = kUntagged;

protected:
    static std::string_view TagOf(const GameObject& object);
};

class CollisionEventRaiser : public EventRaiser {
public:
    Subject<const CollisionRecord&> onHappened;
    void RaiseIfTagMatches(const Collision& collision);
};

class CollisionEnter : public CollisionEventRaiser {
    void OnCollisionEnter(const Collision& collision) override { RaiseIfTagMatches(collision); }
};

class CollisionStay : public CollisionEventRaiser {
    void OnCollisionStay(const Collision& collision) override { RaiseIfTagMatches(collision); }
};

class CollisionExit : public CollisionEventRaiser {
    void OnCollisionExit(const Collision& collision) override { RaiseIfTagMatches(collision); }
};

class TriggerEventRaiser : public EventRaiser {
public:
    Subject<Collider&> onHappened;
    void RaiseIfTagMatches(Collider& other);
    Subscription AddListener(Owner owner, std::function<void(Collider&)> listener);
    static void RemoveListener(const Subscription& listener) { listener.End(); }
};

/// Also logs the tag of everything that enters.
class TriggerEnter : public TriggerEventRaiser {
    void OnTriggerEnter(Collider& other) override;
};

class TriggerStay : public TriggerEventRaiser {
    void OnTriggerStay(Collider& other) override { RaiseIfTagMatches(other); }
};

class TriggerExit : public TriggerEventRaiser {
    void OnTriggerExit(Collider& other) override { RaiseIfTagMatches(other); }
};

class LifeCycleRaiser : public Component {
public:
    Subject<> onHappened;
};

class AwakeRaiser : public LifeCycleRaiser {
    void OnCreate() override { onHappened.Emit(); }
};

class OnEnableRaiser : public LifeCycleRaiser {
    void OnEnable() override { onHappened.Emit(); }
};

class OnDisableRaiser : public LifeCycleRaiser {
    void OnDisable() override { onHappened.Emit(); }
};

class StartRaiser : public LifeCycleRaiser {
    void OnStart() override { onHappened.Emit(); }
};

}  // namespace vorrkal
