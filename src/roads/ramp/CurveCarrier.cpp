/*
 * Moves caught balls along a quadratic curve, one physics step at a time. A trigger entry lists
 * the ball at progress 0; each later step raises its progress, steers it towards its curve point
 * and tests whether it has arrived. `balls` and `percents` are parallel, index i meaning the same
 * ball in both, so they grow together in Catch and empty together in Clear. The derived piece
 * settles in CleanUp when the rig and the aim come back and what becomes of balls still on the
 * way.
 */
#include "roads/ramp/CurveCarrier.h"

#include "engine/physics/Collider.h"
#include "foundation/events/GameEvents.h"
#include "level/triggers/BallTrigger.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallController.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {

// The curve bends towards its vertex without reaching it: with start and end at height 0 and the
// vertex at 10, t = 0.5 gives 2 * 0.5 * 0.5 * 10 = 5.
Vec3 CurveCarrier::QuadraticBezierPoint(Vec3 start, Vec3 end, Vec3 vertex, float t) {
    const float u = 1 - t;
    return u * u * start + 2 * u * t * vertex + t * t * end;
}

void CurveCarrier::OnStart() {
    entering = OnBall(enterCollider->TriggerEntered(), this, [this](Ball& ball) { Catch(ball); });
}

void CurveCarrier::OnEnable() { Clear(); }

void CurveCarrier::Clear() {
    balls.clear();
    percents.clear();
    isStreaming = false;
}

void CurveCarrier::Catch(Ball& ball) {
    if (!std::exchange(isTrigger, true)) TakeRigAndAim();
    ball.SetRigidbodyConstraints(Constraints::None);
    ball.SetFree(true);
    // A ball that enters again while listed keeps its progress; a second entry would move it twice
    // a step.
    if (!IsListed(balls, ball)) {
        balls.emplace_back(ball);
        ball.SetDontDestroy(true);
        percents.push_back(0);
    }
    if (balls.size() == 1) StartStream();
}

void CurveCarrier::TakeRigAndAim() {
    Hub().MovementController().LockManuelInput();
    Hub().Follower().Dispose();
    OnFirstCatch();
    Bus().Fire<GameEvents::OnCloneRaised>();
    // Every ball may be in the air at once: an empty road is no loss until they land.
    BallContainer::Instance().PromiseBalls(*this);
}

void CurveCarrier::StartStream() {
    OnStreamStart();
    start = startPoint->Position();
    end = endPoint->Position();
    vertex = vertexPoint->Position();
    isStreaming = true;
}

void CurveCarrier::OnPhysicsStep() {
    if (!isStreaming) return;
    if (!isCompleted && !percents.empty())
        Hub().Follower().transform.SetPosition(
            QuadraticBezierPoint(start, end, vertex, *std::ranges::max_element(percents)));
    // A ball that is gone or no longer free is passed over but keeps its slot, so the indexes stay
    // matched.
    for (size_t i = 0; i < balls.size(); ++i)
        if (balls[i] && balls[i]->IsFree()) MoveBall(*balls[i], percents[i]);
    for (size_t i = 0; i < balls.size(); ++i) CheckMovementComplete(i);
}

void CurveCarrier::MoveBall(Ball& ball, float& progress) const {
    const Vec3 target = QuadraticBezierPoint(start, end, vertex, progress);
    progress += Time::Delta() * speed * curve.Evaluate(Clamp01(progress));
    Vec3 at = ball.transform.Position();
    // The height is set outright, so the vertical part of the pull is just -Lift().
    at.y = target.y + Lift();
    ball.Body().MovePosition(at);
    Vec3 pull = target - at;
    Blend(pull, progress);
    Rigidbody& body = ball.Body();
    body.AddForce(pull, ForceMode::Impulse);
    if (body.Speed() > kMaxSpeed) body.SetVelocity(Normalized(body.Velocity()) * kMaxSpeed);
}

void CurveCarrier::CheckMovementComplete(size_t i) {
    if (percents[i] < 1) return;
    if (Ball* ball = balls[i].Get()) {
        ball->Hold();
        ball->SetDontDestroy(false);
    }
    // Arrived entries stay listed and are tested again every step; the exchange lets only the
    // first arrival start CleanUp.
    if (!std::exchange(isCompleted, true)) CleanUp();
}

void CurveCarrier::Sweep() {
    for (size_t i = 0; i < balls.size(); ++i) {
        Ball* ball = balls[i].Get();
        if (!ball) continue;
        if (percents[i] < 1) {
            ball->Remove(false);
        } else {
            ball->Hold();
            ball->SetDontDestroy(false);
        }
    }
    Clear();
}

void CurveCarrier::SetAllDown(bool freezeHeight) {
    for (const Lease<Ball>& ball : balls) {
        if (!ball) continue;
        if (freezeHeight) ball->SetRigidbodyConstraints(Constraints::FreezePositionY);
        ball->SetFree(false);
        ball->SetDontDestroy(false);
    }
}

void CurveCarrier::GiveRigAndAimBack() {
    Hub().Follower().MovePath();
    BallController::Instance()->EnableAutoDestroy();
    BallContainer::Instance().EndPromise(*this);
    tween::DelayedCall(this, kUnlockAfter, [] { Hub().MovementController().UnLockManuelInput(); });
}

}  // namespace vorrkal
