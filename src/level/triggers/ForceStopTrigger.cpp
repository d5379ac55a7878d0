/*
 * Stops only the first ball: the flag is set before ForceStop and onFired, so later contacts
 * return at once.
 */
#include "level/triggers/ForceStopTrigger.h"

#include "session/hub/GameStatusHandler.h"
#include "session/throwing/Thrower.h"

namespace vorrkal {

void ForceStopTrigger::OnTriggerBall(Ball& ball) {
    if (std::exchange(isTriggered, true)) return;
    GameStatusHandler::Instance()->Thrower().ForceStop(&ball, false);
    onFired.Emit();
}

}  // namespace vorrkal
