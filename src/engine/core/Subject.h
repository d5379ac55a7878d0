#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {

struct Listener {
    Owner owner;
    bool ended = false;
    bool IsListening() const { return !ended && owner.IsAlive(); }
};

/// The part of `Subject` that does not depend on its arguments.
class ListenerList {
public:
    void Add(std::shared_ptr<Listener> listener);
    /// Visits those that listen now and have not ended by their turn, each under its own guard.
    void ForEach(void (*visit)(Listener&, const void* context), const void* context);
    void Clear();
    bool HasListeners() const;

private:
    void DropEnded();

    std::vector<std::shared_ptr<Listener>> listeners;
    int passes = 0;
};

}  // namespace detail

/// Dropping the handle does not end the subscription; its owner's end does.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Listener> listener) : listener(std::move(listener)) {}

    /// Safe at any time: twice, on an empty handle, inside the callback itself.
    void End() const;
    bool IsActive() const;

private:
    std::weak_ptr<detail::Listener> listener;
};

/// A stream of notices. Listeners are called in the order they subscribed, also while their object is inactive.
template <class... Args>
class Subject {
public:
    /// `callback` takes the stream's arguments, or nothing.
    template <class Callback>
    Subscription Subscribe(Owner owner, Callback callback) {
        return Add(owner, std::move(callback), false);
    }
    /// Hears only the next notice.
    template <class Callback>
    Subscription SubscribeOnce(Owner owner, Callback callback) {
        return Add(owner, std::move(callback), true);
    }

    void Emit(Args... args) {
        const auto call = [&](detail::Listener& listener) {
            auto& entry = static_cast<Entry&>(listener);
            entry.ended = entry.once;
            entry.callback(args...);
        };
        using Call = decltype(call);
        list.ForEach([](detail::Listener& listener, const void* c) { (*static_cast<Call*>(c))(listener); }, &call);
    }

    void Clear() { list.Clear(); }
    bool HasListeners() const { return list.HasListeners(); }

private:
    struct Entry : detail::Listener {
        Entry(Owner owner, std::function<void(Args...)> callback, bool once)
            : Listener{owner}, callback(std::move(callback)), once(once) {}
        std::function<void(Args...)> callback;
        bool once;
    };

    template <class Callback>
    Subscription Add(Owner owner, Callback callback, bool once) {
        if constexpr (std::is_invocable_v<Callback&, Args...>) {
            std::shared_ptr<detail::Listener> entry = std::make_shared<Entry>(owner, std::move(callback), once);
            list.Add(entry);
            return Subscription(entry);
        } else {
            return Add(
                owner, [callback = std::move(callback)](Args...) mutable { callback(); }, once);
        }
    }

    detail::ListenerList list;
};

}  // namespace engine
