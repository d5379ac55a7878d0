/*
 * Decides which colliders count as balls and passes those balls on. The free functions serve code
 * that listens to streams or keeps lists of balls, while the trigger components share one enter
 * handler that filters and then calls the subclass's OnTriggerBall.
 */
#include "level/triggers/BallTrigger.h"

#include "foundation/GameConstants.h"
#include "session/balls/Ball.h"
#include "session/balls/BallContainer.h"

namespace vorrkal {

Ball* BallOf(const Collider& collider) {
    return collider.gameObject.tag == GameConstants::BALL_TAG ? collider.GetComponent<Ball>() : nullptr;
}

Ball* RollingBallOf(const Collider& collider) {
    Ball* ball = BallOf(collider);
    return ball && (ball->type == BallType::Ball || ball->type == BallType::Player) ? ball : nullptr;
}

Subscription OnBall(Subject<Collider&>& stream, Owner owner, std::function<void(Ball&)> callback) {
    return stream.Subscribe(owner, [callback = std::move(callback)](Collider& other) {
        if (Ball* ball = BallOf(other)) callback(*ball);
    });
}

bool IsListed(const std::vector<Lease<Ball>>& balls, const Ball& ball) {
    return std::find(balls.begin(), balls.end(), &ball) != balls.end();
}

void ListOnce(std::vector<Lease<Ball>>& balls, Ball& ball) {
    // Removing the ball before adding it keeps it unique and moves it to the end: listing A in [A,
    // B] gives [B, A].
    std::erase_if(balls, [&](const auto& entry) { return !entry || entry == &ball; });
    balls.emplace_back(ball);
}

void LoseBall(Ball& ball) {
    // The registry takes back only the balls that it lists, which a waiting one is not.
    if (ball.IsCloneBall() && !ball.isPipeBall) return BallContainer::Instance().ForceRemoveBall(&ball);
    ball.Remove(true);
}

void BallTrigger::OnTriggerEnter(Collider& other) {
    // Goes by the Ball component alone, without the tag that BallOf asks for. The null test must
    // come first.
    if (Ball* ball = other.GetComponent<Ball>(); ball && !ball->IsCloneBall()) OnTriggerBall(*ball);
}

void HoleTrigger::OnTriggerBall(Ball& ball) { ball.OnTriggerFree(); }

void MoneyClaimTrigger::OnTriggerBall(Ball& ball) { ball.OnTriggerMoneyClaim(removeDuration, priceDuration); }

void OutSideTrigger::OnTriggerBall(Ball& ball) { ball.Remove(false); }

}  // namespace vorrkal
