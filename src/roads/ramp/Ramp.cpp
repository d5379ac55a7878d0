#include "roads/ramp/Ramp.h"

#include "engine/physics/Collider.h"
#include "foundation/events/EventAssets.h"
#include "level/data/BallTrigger.h"
#include "services/remote/ConfigVars.h"
#include "session/HapticFeedback.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallController.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

constexpr float kLift = 1;            ///< A carried ball rides this far above its curve point, pulled down to it.
constexpr float kHandBack = 0.5f;     ///< Seconds from the first arrival to the rig following the road again,
constexpr float kUnlockAfter = 0.5f;  ///< and from then to the aim coming back.
constexpr float kSweepAt = 0.9f;      ///< Seconds from the first arrival to taking off the balls that lag behind.
constexpr float kHideAfter = 5;       ///< Seconds from the old clean-up to the ramp going away.

}  // namespace

Vec3 Ramp::QuadraticBezierPoint(Vec3 start, Vec3 end, Vec3 vertex, float t) {
    const float u = 1 - t;
    return u * u * start + 2 * u * t * vertex + t * t * end;
}

void Ramp::OnStart() {
    entering = OnBall(enterCollider->TriggerEntered(), this, [this](Ball& ball) { Catch(ball); });
}

void Ramp::OnEnable() { Clear(); }

void Ramp::Clear() {
    balls.clear();
    percents.clear();
    isStreaming = false;
}

void Ramp::Catch(Ball& ball) {
    if (!std::exchange(isTrigger, true)) TakeRigAndAim();
    ball.SetRigidbodyConstraints(Constraints::None);
    ball.SetFree(true);
    if (!IsListed(balls, ball)) {
        balls.emplace_back(ball);
        ball.SetDontDestroy(true);
        percents.push_back(0);
    }
    if (balls.size() == 1) StartStream();
}

void Ramp::TakeRigAndAim() {
    Hub().MovementController().LockManuelInput();
    Hub().Follower().Dispose();
    HapticFeedback::Haptic(HapticTypes::HeavyImpact);
    Signals().onCloneRaised.Raise();
    // Every ball may be in the air at once: an empty road is no loss until they land.
    BallContainer::Instance().PromiseBalls(*this);
}

void Ramp::StartStream() {
    start = startPoint->Position();
    end = endPoint->Position();
    vertex = vertexPoint->Position();
    const Vec3 forward = transform.Forward();
    pullsAlongX = Length(forward) > 0 && Normalized(forward).z >= 1 - 1e-6f;
    isStreaming = true;
}

void Ramp::OnPhysicsStep() {
    if (!isStreaming) return;
    if (!isCompleted && !percents.empty())
        Hub().Follower().transform.SetPosition(
            QuadraticBezierPoint(start, end, vertex, *std::ranges::max_element(percents)));
    for (size_t i = 0; i < balls.size(); ++i)
        if (balls[i] && balls[i]->IsFree()) MoveBall(*balls[i], percents[i]);
    for (size_t i = 0; i < balls.size(); ++i) CheckMovementComplete(i);
}

void Ramp::MoveBall(Ball& ball, float& progress) const {
    const Vec3 target = QuadraticBezierPoint(start, end, vertex, progress);
    progress += Time::Delta() * speed * curve.Evaluate(Clamp01(progress));
    Vec3 at = ball.transform.Position();
    at.y = target.y + kLift;
    ball.Body().MovePosition(at);
    Vec3 pull = target - at;
    const float blend = Clamp01(combineCurve.Evaluate(progress));
    (pullsAlongX ? pull.x : pull.z) *= blend;
    Rigidbody& body = ball.Body();
    body.AddForce(pull, ForceMode::Impulse);
    if (body.Speed() > kMaxSpeed) body.SetVelocity(Normalized(body.Velocity()) * kMaxSpeed);
}

void Ramp::CheckMovementComplete(size_t i) {
    if (percents[i] < 1) return;
    if (Ball* ball = balls[i].Get()) {
        ball->Hold();
        ball->SetDontDestroy(false);
    }
    if (!std::exchange(isCompleted, true)) CleanUp();
}

void Ramp::CleanUp() {
    if (!ConfigVars::Instance().new_path_optimization_on) {
        tween::DelayedCall(this, kHandBack, [this] {
            // Balls that have not arrived are dropped where they are.
            for (const Lease<Ball>& ball : balls)
                if (ball) {
                    ball->Hold();
                    ball->SetDontDestroy(false);
                }
            Clear();
            GiveRigAndAimBack();
            tween::DelayedCall(this, kHideAfter, [this] { gameObject.SetActive(false); });
        });
        return;
    }
    tween::DelayedCall(this, kHandBack, [this] { GiveRigAndAimBack(); });
    tween::DelayedCall(this, kSweepAt, [this] { Sweep(); });
}

/// Takes off the balls that still lag on the way over, and sets the others down.
void Ramp::Sweep() {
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

void Ramp::GiveRigAndAimBack() {
    Hub().Follower().MovePath();
    BallController::Instance()->EnableAutoDestroy();
    BallContainer::Instance().EndPromise(*this);
    tween::DelayedCall(this, kUnlockAfter, [] { Hub().MovementController().UnLockManuelInput(); });
}

}  // namespace vorrkal
