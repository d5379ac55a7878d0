#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"
#include "foundation/Engine.h"

namespace vorrkal {

class Ball;

/// The ball of a collider that is tagged as one, or null.
Ball* BallOf(const Collider& collider);
/// The same, unless it is still waiting, as a clone or a level-end ball.
Ball* RollingBallOf(const Collider& collider);
/// Listens to a trigger's stream for balls of any type.
Subscription OnBall(Subject<Collider&>& stream, Owner owner, std::function<void(Ball&)> callback);

bool IsListed(const std::vector<Lease<Ball>>& balls, const Ball& ball);
/// Also drops the entries of balls that have gone back to their pool.
void ListOnce(std::vector<Lease<Ball>>& balls, Ball& ball);

/// A hazard has destroyed it. That loses the level if it was the last in play.
void LoseBall(Ball& ball);

/// Reacts to every ball that enters its object's trigger, except clones.
class BallTrigger : public Component {
protected:
    virtual void OnTriggerBall(Ball& ball) = 0;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Lets the ball fall.
class HoleTrigger : public BallTrigger {
    void OnTriggerBall(Ball& ball) override;
};

/// Pays for the ball, each time it enters, and removes it.
class MoneyClaimTrigger : public BallTrigger {
public:
    float removeDuration = 2;
    float priceDuration = 0.5f;

private:
    void OnTriggerBall(Ball& ball) override;
};

/// Removes a ball that has left the road.
class OutSideTrigger : public BallTrigger {
    void OnTriggerBall(Ball& ball) override;
};

}  // namespace vorrkal
