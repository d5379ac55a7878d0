/*
 * Runs an action after a wait by starting a routine on a component, which ties the wait to that
 * component. Calls that name no component use the instance recorded by OnCreate, so one must have
 * been created before them.
 */
#include "foundation/scheduling/CoroutineHelper.h"

#include "foundation/Singleton.h"

namespace vorrkal {
namespace {

Routine CallAfter(Wait wait, std::function<void()> action) {
    co_await wait;
    if (action) action();
}

}  // namespace

RoutineHandle CoroutineHelper::DelayedAction(std::function<void()> action, float delay, bool realtime) {
    return DelayedAction(*InstanceSlot<CoroutineHelper>(), std::move(action), delay, realtime);
}

RoutineHandle CoroutineHelper::DelayedAction(Component& holdLive, std::function<void()> action, float delay,
                                             bool realtime) {
    // The action is moved into the routine's own parameter, so it outlives this call.
    return holdLive.StartRoutine(CallAfter(realtime ? RealSeconds(delay) : Seconds(delay), std::move(action)));
}

RoutineHandle CoroutineHelper::StartCoroutine2(Routine routine) {
    return InstanceSlot<CoroutineHelper>()->StartRoutine(std::move(routine));
}

// A later instance replaces an earlier one as the host of new calls.
void CoroutineHelper::OnCreate() { InstanceSlot<CoroutineHelper>() = this; }

}  // namespace vorrkal
