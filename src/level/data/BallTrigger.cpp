/*
 * Finds the ball behind a collider and turns trigger contacts into calls on that ball, one kind of
 * call for each kind of trigger.
 */
#include "level/data/BallTrigger.h"

#include "foundation/GameConstants.h"
#include "session/balls/Ball.h"

namespace vorrkal {

Ball* BallOf(const Collider& collider) {
    return collider.gameObject.tag == GameConstants::BALL_TAG ? collider.GetComponent<Ball>() : nullptr;
}

// Gives null for balls of other types too, so a caller must test the result.
Ball* RollingBallOf(const Collider& collider) {
    Ball* ball = BallOf(collider);
    return ball && (ball->type == BallType::Ball || ball->type == BallType::Player) ? ball : nullptr;
}

void BallTrigger::OnTriggerEnter(Collider& other) {
    // Clone balls pass through without effect.
    if (Ball* ball = other.GetComponent<Ball>(); ball && !ball->IsCloneBall()) OnTriggerBall(*ball);
}

void HoleTrigger::OnTriggerBall(Ball& ball) { ball.OnTriggerFree(); }

void MoneyClaimTrigger::OnTriggerBall(Ball& ball) { ball.OnTriggerMoneyClaim(removeDuration, priceDuration); }

void OutSideTrigger::OnTriggerBall(Ball& ball) { ball.Remove(false); }

}  // namespace vorrkal
