/*
 * Relays the Animator's events to one subject for each event name. OnCreate subscribes to the
 * Animator, and FireEvent looks up the name and notifies its subscribers; other code can fire a
 * name directly.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Passes the named events of the Animator on its object to code.
class AnimationEventListener : public Component {
public:
    void SubscribeEvent(const std::string& id, Owner owner, std::function<void()> action) {
        if (action) events[id].Subscribe(owner, std::move(action));
    }
    void FireEvent(const std::string& id) {
        // Using find instead of the index operator keeps names without subscribers from adding
        // entries.
        if (const auto found = events.find(id); found != events.end()) found->second.Emit();
    }

private:
    void OnCreate() override {
        if (auto* animator = GetComponent<Animator>())
            animator->onEvent.Subscribe(this, [this](const std::string& id) { FireEvent(id); });
    }

    std::map<std::string, Subject<>> events;
};

}  // namespace vorrkal
