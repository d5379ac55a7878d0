/*
 * Routes fired records to their listeners, using the address of a record type's `kName` as the map
 * key. Listeners that take the record and those that take nothing live in separate maps, which
 * `Deliver` walks one after the other. Ended listeners stay in their channel until a later call
 * sweeps them out.
 */
#include "foundation/events/EventBus.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "foundation/util/TypeName.h"

namespace vorrkal {
namespace {

struct EventTap {
    Subject<std::string_view> onFired;
};

auto& WithoutEnded(auto& listeners) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->IsListening(); });
    return listeners;
}

}  // namespace

struct EventBus::Listener : engine::detail::Listener {
    MethodId id;
    Call call;
};

Subject<std::string_view>& EventBus::OnAnyFired() { return App().Service<EventTap>().onFired; }

Subscription EventBus::Add(ChannelMap& channels, EventType type, Owner owner, MethodId id, Call call) {
    auto& listeners = channels[type];
    // An event that is seldom fired would otherwise gather the listeners of every scene so far.
    if (listeners.size() == listeners.capacity()) WithoutEnded(listeners);
    return Subscription(listeners.emplace_back(std::make_shared<Listener>(Listener{{owner}, id, std::move(call)})));
}

void EventBus::Remove(ChannelMap& channels, EventType type, MethodId id, const std::type_info& typeInfo) {
    // Looking up with `[]` creates an empty channel for an event nobody has subscribed to, which
    // then leads to the warning.
    auto& listeners = WithoutEnded(channels[type]);
    if (listeners.empty()) log::Warning("EventBus: Unsubscribe failed, no event of type " + FullTypeName(typeInfo));
    const auto found = std::ranges::find(listeners, id, &Listener::id);
    if (found != listeners.end()) listeners.erase(found);
}

void EventBus::Deliver(EventType type, const void* record) {
    OnAnyFired().Emit(*type);
    RunPass(typedChannels, type, record);
    RunPass(plainChannels, type, record);
}

void EventBus::RunPass(ChannelMap& channels, EventType type, const void* record) {
    const auto channel = channels.find(type);
    if (channel == channels.end()) return;
    // A copy, since a listener may subscribe or unsubscribe during the pass and so change the
    // channel's vector.
    const auto snapshot = WithoutEnded(channel->second);
    for (const auto& listener : snapshot) {
        // Only the owner is checked again, so a listener removed earlier in this pass is still
        // called.
        if (listener->owner.IsAlive()) Guard([&] { listener->call(record); });
    }
}

}  // namespace vorrkal
