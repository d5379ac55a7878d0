#pragma once

#include <concepts>
#include <string_view>
#include <unordered_map>

#include "engine/core/Subject.h"
#include "foundation/Engine.h"
#include "foundation/events/MethodId.h"
#include "foundation/events/ServiceLocator.h"

/// Declares an event record, which knows its own name, with the members that follow.
#define VORRKAL_EVENT(Name, ...)                    \
    struct Name {                                   \
        static constexpr const char* kName = #Name; \
        __VA_ARGS__                                 \
    }

namespace vorrkal {

template <class T>
concept IEvent = std::convertible_to<decltype(T::kName), const char*>;

/// Carries the records of GameEvents from whoever fires them to whoever listens.
///
///     Bus().Subscribe<GameEvents::OnAimBall>(this, &Thrower::OnAimBall);   // takes the record, or nothing
///     Bus().Subscribe<GameEvents::OnGameWon>(this, [this] { Hide(); });
///     Bus().Fire(GameEvents::OnLevelStarted{level, id});
///     Bus().Fire<GameEvents::OnGameWon>();
///
/// A listener goes with its owner, so nobody needs to unsubscribe when destroyed.
class EventBus : public IGameService {
public:
    /// Hears the name of every event, before its listeners do. It can be used before the bus is registered.
    static Subject<std::string_view>& OnAnyFired();

    void Initialize() override {}

    /// A listener that is subscribed twice is called twice.
    template <IEvent T, class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(Target* target, Method method) {
        const auto call = [target, method](const auto&... record) { (target->*method)(record...); };
        return Listen<T, std::is_invocable_v<Method, Target*, const T&>>(target, {target, method}, call);
    }
    /// Use the result to unsubscribe.
    template <IEvent T, class Callback>
    requires(!std::is_member_function_pointer_v<Callback>) Subscription Subscribe(Owner owner, Callback callback) {
        return Listen<T, std::is_invocable_v<Callback&, const T&>>(owner, {}, std::move(callback));
    }
    /// Removes the earliest subscription of that method. Warns when the event has no listener of that form at all.
    template <IEvent T, class Target, class Method>
    void Unsubscribe(Target* target, Method method) {
        Remove(Channels(std::is_invocable_v<Method, Target*, const T&>), &T::kName, {target, method}, typeid(T));
    }

    /// Calls the listeners that take the record, then those that take nothing, each under its own guard. Each of the
    /// two passes calls those that were subscribed when it began, unless their owner has been destroyed since.
    template <IEvent T>
    void Fire(T record = {}) {
        Deliver(&T::kName, &record);
    }

private:
    using EventType = const char* const*;
    using Call = std::function<void(const void* record)>;
    struct Listener;
    using ChannelMap = std::unordered_map<EventType, std::vector<std::shared_ptr<Listener>>>;

    /// An empty function, which is passed over.
    template <class Callback>
    static bool IsEmpty(const Callback& callback) {
        if constexpr (std::is_constructible_v<bool, const Callback&>) {
            return !static_cast<bool>(callback);
        } else {
            return false;
        }
    }

    template <class T, bool kTakesRecord, class Callback>
    Subscription Listen(Owner owner, MethodId id, Callback callback) {
        auto call = [callback = std::move(callback)]([[maybe_unused]] const void* record) mutable {
            if (IsEmpty(callback)) return;
            if constexpr (kTakesRecord) {
                callback(*static_cast<const T*>(record));
            } else {
                callback();
            }
        };
        return Add(Channels(kTakesRecord), &T::kName, owner, id, std::move(call));
    }
    ChannelMap& Channels(bool takesRecord) { return takesRecord ? typedChannels : plainChannels; }
    static Subscription Add(ChannelMap& channels, EventType type, Owner owner, MethodId id, Call call);
    static void Remove(ChannelMap& channels, EventType type, MethodId id, const std::type_info& typeInfo);
    void Deliver(EventType type, const void* record);
    static void RunPass(ChannelMap& channels, EventType type, const void* record);

    ChannelMap typedChannels;
    ChannelMap plainChannels;
};

/// The registered bus. Throws before `Container::Initialize`.
inline EventBus& Bus() { return ServiceLocator::Instance().Resolve<EventBus>(); }

}  // namespace vorrkal
