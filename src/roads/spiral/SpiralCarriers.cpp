/*
 * Carries balls down a helix in two ways. A trigger callback lists a ball in `balls` and its
 * progress at the same index in `percents`, so the two lists must grow and shrink together. Each
 * physics step turns progress into a target point, moves the ball towards it and then removes the
 * entries that are done. One carrier sets velocities and borrows the rig and the aim for the ride,
 * giving them back through delayed calls; the other adds forces and leaves rig and aim alone.
 */
#include "roads/spiral/SpiralCarriers.h"

#include <numbers>

#include "engine/physics/Collider.h"
#include "foundation/events/GameEvents.h"
#include "level/triggers/BallTrigger.h"
#include "session/HapticFeedback.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallController.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

/// Frees a ball for a carrier and lists it once; false when it was listed already.
bool TakeBall(std::vector<Lease<Ball>>& balls, std::vector<float>& percents, Ball& ball) {
    if (IsListed(balls, ball)) return false;
    ball.SetRigidbodyConstraints(Constraints::None);
    ball.SetFree(true);
    balls.emplace_back(ball);
    percents.push_back(0);
    return true;
}

/// A ball's mass sits at its centre.
Vec3 GapTo(Vec3 target, const Ball& ball) { return target - ball.transform.Position(); }

}  // namespace

Vec3 Helix::GetSpiralPointByIndex(float k) const {
    const float q = float(std::max(quality, 1));
    // With the default helix, k = 1250 of 2500 gives 2 * 0.5 - 0.75 = 0.25 turns, an angle of
    // -pi/2 and the point (16, -20, 0): a full turn on from the start and halfway down.
    const float turns = repeat * k / q - Clamp01(offset);
    const float angle = -2 * std::numbers::pi_v<float> * turns;
    // Only the curve's input is clamped here. A k outside 0 to `quality` goes on turning and
    // descending, so GetSpiralLerp clamps before it calls.
    const float r = radius * radiusCurve.Evaluate(Clamp01(k / q));
    return positionOffset + Vec3{-r * std::sin(angle), -length * k / q, -r * std::cos(angle)};
}

Vec3 Helix::GetSpiralLerp(float progress) const {
    return GetSpiralPointByIndex(Clamp01(progress) * float(std::max(quality, 1)));
}

std::vector<Vec3> Helix::Samples(int count) const {
    std::vector<Vec3> points;
    // Dividing by count - 1 puts the last sample exactly on the end; a count of 1 gives just the
    // start, and 0 gives an empty list.
    for (int i = 0; i < count; ++i) points.push_back(GetSpiralLerp(float(i) / float(std::max(count - 1, 1))));
    return points;
}

void SpiralMovement::OnStart() {
    Bus().Subscribe<GameEvents::OnGameEnded>(this, [this] { Dispose(); });
    OnBall(enterCollider->TriggerEntered(), this, [this](Ball& ball) { OnTriggerBall(ball); });
    OnBall(enterCollider->TriggerStayed(), this, [this](Ball& ball) { OnTriggerBall(ball); });
}

void SpiralMovement::OnTriggerBall(Ball& ball) {
    if (!std::exchange(isTrigger, true)) TakeRigAndAim();
    // Set only for a newly listed ball, since the stay callback comes here again and again;
    // DropReleased takes it back.
    if (TakeBall(balls, percents, ball)) ball.SetDontDestroy(true);
    if (balls.size() == 1) isStreaming = true;
}

void SpiralMovement::TakeRigAndAim() {
    Hub().MovementController().LockManuelInput();
    Hub().Follower().Dispose();
    HapticFeedback::Haptic(HapticTypes::HeavyImpact);
    Bus().Fire<GameEvents::OnCloneRaised>();
    // Every ball may be on the helix at once: an empty road is no loss until they are thrown out.
    BallContainer::Instance().PromiseBalls(*this);
}

void SpiralMovement::OnPhysicsStep() {
    if (!isStreaming) return;
    // The rig follows the greatest progress until the first ball is through. The check for an
    // empty list matters because max_element would then return the end, which must not be read.
    if (!isCompleted && !percents.empty())
        Hub().Follower().transform.SetPosition(GetSpiralLerp(*std::ranges::max_element(percents)));
    for (size_t i = 0; i < balls.size(); ++i) {
        if (balls[i] && balls[i]->IsFree() && percents[i] <= 1) Drive(*balls[i], percents[i]);
        CheckMovementComplete(i);
    }
    // Erasing waits until the loop is over, so that the indices it uses stay valid.
    DropReleased();
    if (balls.empty()) isStreaming = false;
}

/// Towards the point of the progress it had, so the step that completes it still ends on the helix.
void SpiralMovement::Drive(Ball& ball, float& progress) const {
    const Vec3 target = GetSpiralLerp(progress);
    progress += Time::Delta() * speed;
    // The old velocity is replaced, not added to. For a gap of 2, a `power` of 2500 and a step of
    // 0.02 s, the speed is 100, which covers the gap in that one step.
    ball.Body().SetVelocity(GapTo(target, ball) * power * Time::Delta());
}

void SpiralMovement::CheckMovementComplete(size_t i) {
    Ball* ball = balls[i].Get();
    if (percents[i] < 1 || !ball || !ball->IsFree()) return;
    ball->Body().AddForce(throwPoint->Forward() * kThrowForce);
    ball->Hold();
    // The exchange lets only the first ball through schedule the hand-back; later ones are just
    // thrown.
    if (!std::exchange(isCompleted, true)) tween::DelayedCall(this, kHandBack, [this] { GiveRigAndAimBack(); });
}

void SpiralMovement::GiveRigAndAimBack() {
    Hub().Follower().MovePath();
    BallController::Instance()->EnableAutoDestroy();
    BallContainer::Instance().EndPromise(*this);
    // Nested in the first delay, so the aim returns 0.5 + 0.25 = 0.75 s after the first ball is
    // through, when the rig is already on the road's path.
    tween::DelayedCall(this, kUnlockAfter, [] { Hub().MovementController().UnLockManuelInput(); });
}

/// Balls that are gone, thrown out or taken by another piece are no longer carried.
void SpiralMovement::DropReleased() {
    // Runs from the back, so an erase shifts only entries that were already visited.
    for (size_t i = balls.size(); i-- > 0;) {
        Ball* ball = balls[i].Get();
        if (ball && ball->IsFree()) continue;
        if (ball) ball->SetDontDestroy(false);
        balls.erase(balls.begin() + std::ptrdiff_t(i));
        percents.erase(percents.begin() + std::ptrdiff_t(i));
    }
}

void VortexMovement::OnStart() {
    // Ending the former subscription keeps a second start from handling each entry twice.
    entering.End();
    entering = OnBall(baseCollider->TriggerEntered(), this, [this](Ball& ball) { OnTriggerBall(ball); });
}

void VortexMovement::OnEnable() {
    balls.clear();
    percents.clear();
}

void VortexMovement::OnTriggerBall(Ball& ball) {
    TakeBall(balls, percents, ball);
    if (balls.size() == 1) isStreaming = true;
}

void VortexMovement::OnPhysicsStep() {
    if (!isStreaming) return;
    for (size_t i = 0; i < balls.size(); ++i) {
        Ball* ball = balls[i].Get();
        float& progress = percents[i];
        if (ball && ball->IsFree() && progress <= 1) {
            const Vec3 target = GetSpiralLerp(progress);
            progress += Time::Delta() * speed;
            ball->Body().AddForce(GapTo(target, *ball) * power * Time::Delta());
        }
        // Let go where the helix ends, rolling as it is.
        if (progress >= 1) balls[i] = {};
    }
    for (size_t i = balls.size(); i-- > 0;)
        if (!balls[i]) {
            balls.erase(balls.begin() + std::ptrdiff_t(i));
            percents.erase(percents.begin() + std::ptrdiff_t(i));
        }
    if (balls.empty()) isStreaming = false;
}

}  // namespace vorrkal
