/*
 * Lets a sender announce something to receivers it does not know. An event keeps two lists:
 * objects that implement `IEventListener`, and callbacks wrapped as observers. `Raise` walks a
 * copy of each list, so receivers may add or remove entries while it runs.
 */
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Subject.h"
#include "foundation/Engine.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace vorrkal {

// An incomplete type is enough here, because the aliases below only name the event and do not
// instantiate it.
struct CollisionRecord;
enum class TBRewardedAdResult;

template <class... Value>
class IEventListener {
public:
    virtual void OnEventRaised(const Value&... value) = 0;

protected:
    // Protected and not virtual, so nobody can delete a receiver through this interface.
    ~IEventListener() = default;
};

/// A data-asset event, with one value or none. It outlives scenes; its receivers go with their owners.
template <class... Value>
class GameEvent {
public:
    using Listener = IEventListener<Value...>;

    const std::vector<Ref<Listener>>& Listeners() const { return listeners; }
    /// Does nothing for one that is listening already.
    void AddListener(Listener& listener) {
        if (std::ranges::count(listeners, Ref<Listener>(listener)) == 0) listeners.emplace_back(listener);
    }
    void RemoveListener(Listener& listener) { std::erase(listeners, Ref<Listener>(listener)); }

    /// `callback` takes the value, or nothing.
    template <class Callback>
    Subscription Subscribe(Owner owner, Callback callback) {
        return Observe(owner, std::move(callback), false);
    }
    /// Hears only the next raise.
    template <class Callback>
    Subscription SubscribeOnce(Owner owner, Callback callback) {
        return Observe(owner, std::move(callback), true);
    }

    /// Calls the listeners, then the subscribers, each in order. Nothing is caught: a failure ends the raise.
    void Raise(const Value&... value) {
        // A raise-once proxy removes itself inside this call, which would upset a loop over the
        // list itself. A listener removed by an earlier one is still in the copy and is still
        // called.
        for (const auto& listener : std::vector(listeners)) {
            if (listener) listener->OnEventRaised(value...);
        }
        for (const auto& observer : std::vector(observers)) {
            // Unlike the listeners above, an observer that ended earlier in this raise is passed
            // over.
            if (!observer->IsListening()) continue;
            // Set before the call, so a one-time callback that raises the same event again is not
            // run twice.
            observer->ended = observer->once;
            observer->callback(value...);
        }
    }

private:
    struct Observer : engine::detail::Listener {
        std::function<void(const Value&...)> callback;
        bool once;
    };

    // A callback that cannot take the value is wrapped in one that drops it, then passed through
    // here once more. For an `IntGameEvent`, a lambda without parameters takes the second branch
    // first and the first branch on the repeat.
    template <class Callback>
    Subscription Observe(Owner owner, Callback callback, bool once) {
        if constexpr (std::is_invocable_v<Callback&, const Value&...>) {
            // `Raise` only skips ended observers, so spent one-time callbacks stay in the list
            // until this sweep.
            std::erase_if(observers, [](const auto& observer) { return !observer->IsListening(); });
            return Subscription(observers.emplace_back(new Observer{{owner}, std::move(callback), once}));
        } else {
            auto withoutValue = [callback = std::move(callback)](const Value&...) mutable { callback(); };
            return Observe(owner, std::move(withoutValue), once);
        }
    }

    std::vector<Ref<Listener>> listeners;
    std::vector<std::shared_ptr<Observer>> observers;
};

using VoidGameEvent = GameEvent<>;
using BoolGameEvent = GameEvent<bool>;
using IntGameEvent = GameEvent<int>;
using FloatGameEvent = GameEvent<float>;
using StringGameEvent = GameEvent<std::string>;
using ColorGameEvent = GameEvent<Color>;
using TransformGameEvent = GameEvent<Ref<Transform>>;
using CollisionGameEvent = GameEvent<CollisionRecord>;
using TriggerGameEvent = GameEvent<Ref<Collider>>;
using AdResultGameEvent = GameEvent<TBRewardedAdResult>;

}  // namespace vorrkal
