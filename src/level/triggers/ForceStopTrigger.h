#pragma once

#include "engine/core/Subject.h"
#include "level/triggers/BallTrigger.h"

namespace vorrkal {

/// Ends the throw of the first ball that reaches it, which is then the next to be aimed.
class ForceStopTrigger : public BallTrigger {
public:
    Subject<> onFired;

private:
    void OnTriggerBall(Ball& ball) override;

    bool isTriggered = false;
};

}  // namespace vorrkal
