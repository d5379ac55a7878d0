#include "roads/hole/HoleAndStair.h"

#include "engine/physics/Collider.h"
#include "foundation/events/GameEvents.h"
#include "level/triggers/BallTrigger.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallController.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

/// Frees a ball and lists it once; false when it was listed already.
bool FreeOnce(std::vector<Lease<Ball>>& balls, Ball& ball) {
    if (IsListed(balls, ball)) return false;
    ball.SetRigidbodyConstraints(Constraints::None);
    ball.SetFree(true);
    balls.emplace_back(ball);
    return true;
}

/// Puts every listed ball that is still free back on the road.
void SetDownFree(const std::vector<Lease<Ball>>& balls, bool clearDontDestroy) {
    for (const Lease<Ball>& ball : balls)
        if (ball && ball->IsFree()) {
            ball->Hold();
            if (clearDontDestroy) ball->SetDontDestroy(false);
        }
}

}  // namespace

void Hole::OnStart() {
    onShowElements.Emit();
    entering = OnBall(enterCollider->TriggerEntered(), this, [this](Ball& ball) { OnEnter(ball); });
    exiting = OnBall(exitCollider->TriggerEntered(), this, [this](Ball& ball) { OnExit(ball); });
}

void Hole::OnEnter(Ball& ball) {
    if (!std::exchange(useEnter, true)) {
        Hub().MovementController().LockManuelInput();
        Bus().Fire<GameEvents::OnCloneRaised>();
        // The whole swarm may be down in the pit at once: an empty road is no loss until the first comes out.
        BallContainer::Instance().PromiseBalls(*this);
    }
    if (FreeOnce(balls, ball)) ball.SetDontDestroy(true);
    if (balls.size() == 1) isStreaming = true;
}

void Hole::OnPhysicsStep() {
    if (!isStreaming) return;
    for (const Lease<Ball>& ball : balls)
        if (ball && ball->IsFree()) PushBall(*ball);
}

void Hole::PushBall(Ball& ball) const {
    // Beyond the road's end, its last point.
    const Vec3 onRoad = BallContainer::Instance().GetPointAtDistance(ball.distance);
    Rigidbody& body = ball.Body();
    body.AddForce(onRoad - ball.transform.Position() + forceDirection->Forward() * force);
    if (body.Speed() > force) body.SetVelocity(Normalized(body.Velocity()) * force);
}

void Hole::OnExit(Ball& ball) {
    if (!IsListed(balls, ball)) return;
    ball.Hold();
    ball.SetDontDestroy(false);
    sweep.Kill();
    sweep = tween::DelayedCall(this, kSweepDelay, [this] { SetDownFree(balls, true); });
    if (!std::exchange(useExit, true)) Close();
}

/// Balls that come out after the first are left to the sweep.
void Hole::Close() {
    isStreaming = false;
    entering.End();
    exiting.End();
    Hub().MovementController().UnLockManuelInput();
    BallController::Instance()->EnableAutoDestroy();
    BallContainer::Instance().EndPromise(*this);
}

void Stair::OnStart() {
    OnBall(startCollider->TriggerEntered(), this, [this](Ball& ball) { FreeOnce(balls, ball); });
    OnBall(exitCollider->TriggerEntered(), this, [this](Ball& ball) { OnExit(ball); });
}

void Stair::OnExit(Ball& ball) {
    if (!IsListed(balls, ball)) return;
    ball.Hold();
    sweep.Kill();
    sweep = tween::DelayedCall(this, kSweepDelay, [this] { SetDownFree(balls, false); });
}

}  // namespace vorrkal
