#include "roads/spiral/SpiralRoad.h"

#include "engine/core/Time.h"
#include "foundation/events/GameEvents.h"
#include "session/balls/Ball.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

constexpr float kReleaseReach = 3;  ///< How far ahead of the exit marker a leaving ball is sent.
constexpr float kReleasePush = 25;

}  // namespace

void SpiralRoadController::RemoveBall(const Ball& ball) {
    const auto found = std::ranges::find_if(balls, [&](const Lease<Ball>& entry) { return entry.Get() == &ball; });
    if (found != balls.end()) balls.erase(found);
}

Vec3 SpiralRoadController::GetForward() const {
    if (exits.empty()) return transform.Forward();
    return exits[std::min<size_t>(size_t(exitIndex), exits.size() - 1)]->Forward();
}

void SpiralRoadController::StartAction() {
    lastActivatedTime = engine::Time::Now();
    Hub().MovementController().LockManuelInput();
    Bus().Fire<GameEvents::OnCloneRaised>();
    isActive = true;
    Hub().Holders().Hold(*this);
}

bool SpiralRoadController::StopAction() {
    if (engine::Time::Now() - lastActivatedTime < kMinActiveSeconds - engine::kTimeTolerance) return false;
    isActive = false;
    Hub().MovementController().UnLockManuelInput();
    // A ball that has not reached the exit by now rolls on as any other: left free, it could be aimed but never
    // thrown.
    for (const Lease<Ball>& ball : balls)
        if (ball) ball->DisableSpiraleRoad();
    Hub().Holders().Release(*this);
    return true;
}

void SpiralRoadController::OnEnterBall(Ball& ball, bool isFirst) {
    if (isFirst) {
        StartAction();
        Bus().Fire<GameEvents::OnSpiralRoadActivated>();
    }
    Dress(ball);
    AddBall(ball);
}

// The hub holds the swarm for the spiral road between its two events; the push goes on until the stop.
void SpiralRoadController::OnExitReached() {
    tween::DelayedCall(this, kEndDelay, [this] { OnActionEnd(); });
    Hub().Holders().Release(*this);
    Bus().Fire<GameEvents::OnSpiralRoadDeactivated>();
}

void SpiralRoadController::OnActionEnd() {
    // A refused stop keeps the exit, so that the push never runs past the list of exits.
    if (StopAction()) ++exitIndex;
}

void SpiralRoadController::ReleaseBall(Ball& ball, const Transform& marker) {
    ball.DisableSpiraleRoad();
    RemoveBall(ball);
    const Vec3 ahead = marker.Position() + marker.Forward() * kReleaseReach - ball.transform.Position();
    if (Length(ahead) < 1e-5f) return;
    const float speed = ball.GetSpeed();
    const float strength = speed > 0 ? std::min(kReleasePush / speed, kReleasePush) : kReleasePush;
    ball.Body().AddForce(Normalized(ahead) * strength, ForceMode::Impulse);
}

void SpiralRoadController::PushBall(Ball& ball) const {
    Rigidbody& body = ball.Body();
    body.AddForce(GetForward() * force);
    if (body.Speed() > maxVelocity) body.SetVelocity(Normalized(body.Velocity()) * maxVelocity);
}

void SpiralRoadController::OnPhysicsStep() {
    if (!isActive) return;
    for (const Lease<Ball>& ball : balls)
        if (ball) PushBall(*ball);
}

void SpiralRoadMarker::OnTriggerBall(Ball& ball) {
    if (!road) return;
    const bool isFirst = !std::exchange(isTriggered, true);
    switch (role) {
        case Role::Enter: road->OnEnterBall(ball, isFirst); break;
        case Role::Target:
            if (isFirst) road->OnTargetReached();
            break;
        case Role::Exit:
            if (isFirst) road->OnExitReached();
            road->ReleaseBall(ball, transform);
            break;
    }
}

}  // namespace vorrkal
