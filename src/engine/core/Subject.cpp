/*
 * Keeps a stream's listeners and calls them in the order they were added. An ended listener is at
 * first only skipped; DropEnded removes it when no pass is running. A Subscription holds a weak
 * link, so it does not keep its listener alive.
 */
#include "engine/core/Subject.h"

#include <algorithm>

namespace engine {
namespace detail {

void ListenerList::Add(std::shared_ptr<Listener> listener) {
    // A stream that never fires must not collect the listeners of every scene gone by.
    if (listeners.size() == listeners.capacity()) DropEnded();
    listeners.push_back(std::move(listener));
}

void ListenerList::ForEach(void (*visit)(Listener&, const void*), const void* context) {
    ++passes;
    bool someEnded = false;
    for (size_t i = 0, count = listeners.size(); i < count; ++i) {
        // The reference survives a listener added by `visit`, as only the pointers in the vector
        // move.
        Listener& listener = *listeners[i];
        if (listener.IsListening()) {
            Guard([&] { visit(listener, context); });
        } else {
            someEnded = true;
        }
    }
    --passes;
    if (someEnded) DropEnded();
}

void ListenerList::Clear() {
    // The mark silences them at once, even when a running pass delays their removal.
    for (const auto& listener : listeners) listener->ended = true;
    DropEnded();
}

bool ListenerList::HasListeners() const {
    return std::ranges::any_of(listeners, [](const auto& listener) { return listener->IsListening(); });
}

void ListenerList::DropEnded() {
    // Erasing during a pass, perhaps an outer one, would shift entries under its index.
    if (passes == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->IsListening(); });
}

}  // namespace detail

void Subscription::End() const {
    if (const auto entry = listener.lock()) entry->ended = true;
}

bool Subscription::IsActive() const {
    const auto entry = listener.lock();
    return entry && entry->IsListening();
}

}  // namespace engine
