#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Delayed calls that end with a component of the scene: the one given, or the helper that was created last.
class CoroutineHelper : public Component {
public:
    static RoutineHandle DelayedAction(std::function<void()> action, float delay, bool realtime);
    static RoutineHandle DelayedAction(Component& holdLive, std::function<void()> action, float delay, bool realtime);
    static RoutineHandle StartCoroutine2(Routine routine);

private:
    void OnCreate() override;
};

}  // namespace vorrkal
