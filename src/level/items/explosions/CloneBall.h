#pragma once

#include "level/data/ItemContracts.h"
#include "level/data/ObstacleItem.h"

namespace vorrkal {

class Ball;
class CustomBall;

/// A waiting ball that the level places, and that can move with the item. The first moving ball to come near lets it
/// go, and the ball's cloner pops it as it does any waiting ball's.
class CloneBall : public ObstacleItem, public IBehaviourStopper {
public:
    /// Null once released, or once the ball has gone back to its pool.
    Ball* TargetBall() const { return targetBall.Get(); }
    bool IsTriggered() const { return isTriggered; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Hold(Ball& ball);
    void Release();

    Lease<Ball> targetBall;
    Lease<CustomBall> customBall;
    bool isTriggered = false;
};

}  // namespace vorrkal
