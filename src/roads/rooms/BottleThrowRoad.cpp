/*
 * Swallows the balls of a throw into a bottle, rolls the bottle down a row of steps and breaks it
 * on one picked beforehand, which lets out new balls that are pulled to the exit. `phase` leads
 * through it, from Idle over Swallowing, Closed, Rolling and Broken to Done: triggers, animation
 * events and delayed calls move it on, and OnPhysicsStep applies the forces and motion that belong
 * to it. The swarm is held from the first ball in until GiveBackTheSwarm, and the aim is locked
 * from the first ball in until a moment after the first ball out.
 */
#include "roads/rooms/BottleThrowRoad.h"

#include "foundation/events/GameEvents.h"
#include "foundation/log/TamberLogger.h"
#include "foundation/scheduling/Run.h"
#include "level/triggers/BallTrigger.h"
#include "session/HapticFeedback.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/camera/CameraFeedback.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"
#include "session/throwing/Thrower.h"

namespace vorrkal {
namespace {

constexpr float kVacuumTopSpeed = 30, kReleasePull = 200, kReleaseTopSpeed = 20;
constexpr float kMouthDrop = 2.5f, kMouthSeconds = 0.25f;
constexpr float kHopSeconds = 0.25f, kHopReactionSeconds = 0.083333f;
constexpr float kCameraTravelSeconds = 6, kCameraHandOverSeconds = 0.8f;
constexpr float kSpinDegreesASecond = 359;
constexpr float kReleaseOffset = 1.5f;
/// After the first ball out, the road takes back whatever has not passed the exit by then.
constexpr float kGiveBackSeconds = 4;

MovementController& Aim() { return Hub().MovementController(); }

// A missing animator or state counts as length 0, so the delays built on it shrink instead of
// failing.
float ClipLengthOr0(const Animator* animator, std::string_view state) {
    return animator && animator->HasState(state) ? animator->ClipLength(state) : 0;
}

void CapSpeed(Rigidbody& body, float topSpeed) {
    // Squares are compared to spare a root: with a top speed of 20, a body at 25 has 625 > 400 and
    // is scaled back to 20, its direction kept.
    if (const Vec3 velocity = body.Velocity(); SqrLength(velocity) > topSpeed * topSpeed)
        body.SetVelocity(Normalized(velocity) * topSpeed);
}

}  // namespace

int BottleThrowRoad::SpawnedBallCount() const {
    int count = 0;
    for (const auto& half : spawnedBalls) count += int(half->size());
    return count;
}

void BottleThrowRoad::OnCreate() {
    jumpAnimTime = ClipLengthOr0(roadAnimator.Get(), "Jump");
    closeAnimTime = ClipLengthOr0(roadAnimator.Get(), "kapak");
    if (roadAnimationEventListener) {
        // The cap's clip reports its end here, and OnCapOn then starts the jump, whose own end
        // brings the real bottle into view.
        roadAnimationEventListener->SubscribeEvent("bottle_top_finished", this, [this] { OnCapOn(); });
        roadAnimationEventListener->SubscribeEvent("bottle_jump_finished", this, [this] {
            bottle->gameObject.SetActive(true);
            if (animationObjects) animationObjects->SetActive(false);
        });
    }
    OnBall(enterCollider->TriggerEntered(), this, [this](Ball& ball) { OnEntered(ball); });
    OnBall(exitCollider->TriggerEntered(), this, [this](Ball& ball) { OnExit(ball); });
    OnBall(bottleEnterCollider->TriggerEntered(), this, [this](Ball& ball) { OnMouth(ball); });
    for (const auto& drop : dropTriggers) drop->TriggerEntered().Subscribe(this, [this](Collider& c) { OnDrop(c); });

    yPos = bottle->Position().y;
    // The bottle never breaks on the first two steps or the last one, and each step has its count.
    const int stepCount = std::clamp(int(steps.size()), 4, int(kBallCounts.size()) + 1);
    if (stepCount != int(steps.size()))
        TamberLogger::Log(fmt::format("bottle throw: {} steps, where 4 to 9 belong", steps.size()),
                          LogEnvironment::Development, LogType::Warning);
    // The outer min keeps the index on a step that exists: with only 2 steps stepCount is still 4,
    // the draw is at least 2, and the result is cut to 1.
    brokeStepIndex = std::min(Random().Range(2, stepCount - 1), int(steps.size()) - 1);
}

void BottleThrowRoad::OnCapOn() {
    if (bottleBalls) bottleBalls->SetActive(true);
    roadAnimator->Play("Jump");
    Run::After(this, jumpAnimTime, [this] {
        if (bottleBalls) bottleBalls->SetActive(false);
    });
}

void BottleThrowRoad::OnEntered(Ball& ball) {
    // Once the bottle has let its balls out, the room is spent.
    if (ball.IsCloneBall() || phase == Phase::Done) return;
    if (phase == Phase::Idle) {
        phase = Phase::Swallowing;
        isActive = canVacuumBalls = isHolding = true;
        // Paired with the Release in GiveBackTheSwarm; isHolding, set just above, records that it
        // is still owed.
        Hub().Holders().Hold(*this);
        Aim().SetIsThrowable(false);
        Aim().LockManuelInput();
        Aim().DisableMovementInput();
        Hub().CameraMovement().SetSecondaryTarget(*cameraPoint, false, false, kCameraHandOverSeconds);
        Run::After(this, kCloseDelay, [this] { Close(); });
        Bus().Fire<GameEvents::OnCloneRaised>();
    }
    // A ball that comes after Close has ended the intake is put to sleep where it is, and is not
    // listed for the pull.
    if (!canVacuumBalls) return ball.Sleep();
    ball.RemoveFromList(false);
    ball.OnTriggerFree();
    ListOnce(enteredBalls, ball);
}

void BottleThrowRoad::OnMouth(Ball& ball) {
    // Only a ball that OnEntered has listed may vanish in the mouth.
    if (ball.IsCloneBall() || !IsListed(enteredBalls, ball)) return;
    const Lease<Ball> lease(ball);
    ball.SetIsKinematic(true);
    tween::Move(lease, ball.transform, tween::Y, ball.transform.Position().y - kMouthDrop, kMouthSeconds)
        .SetEase(Ease::OutExpo);
    Run::After(lease, kMouthSeconds, [this, lease] {
        // Taken off the list before its removal, so that StartRolling doesn't remove the same ball
        // again.
        std::erase(enteredBalls, lease);
        BallContainer::Instance().ForceRemoveBall(lease.Get());
    });
}

void BottleThrowRoad::PullTowards(Vec3 target, float amount, float topSpeed, Ball& ball, ForceMode mode) const {
    const Vec3 way = target - ball.transform.Position();
    // A ball practically on the target has no direction to normalize, so it gets no force in that
    // step.
    ball.Body().AddForce((SqrLength(way) < 1e-10f ? Vec3{} : Normalized(way)) * amount, mode);
    CapSpeed(ball.Body(), topSpeed);
}

void BottleThrowRoad::OnPhysicsStep() {
    // This comes before the isActive test because the first ball out has already cleared that
    // flag, while the hold still has to be watched.
    if (phase == Phase::Done && isHolding) return ReleaseWhenOut();
    if (!isActive) return;
    if (canVacuumBalls) {
        for (const auto& ball : enteredBalls) {
            if (ball) PullTowards(bottleEnter->Position(), vacuumPower, kVacuumTopSpeed, *ball, ForceMode::Force);
        }
    }
    if (phase == Phase::Rolling) {
        // Only the way along the road comes from the speed. The height is taken from yPos, which
        // the hop's tween changes meanwhile, so the bottle rolls on while it rises or falls.
        const Vec3 next = bottle->Position() + bottle->Right() * speed * kPhysicsStepSeconds;
        bottle->SetPosition(WithY(next, yPos));
    }
    if (phase == Phase::Broken) {
        const Vec3 exit = exitCollider->transform.Position();
        for (const auto& half : spawnedBalls) {
            for (const auto& ball : *half) {
                if (ball) PullTowards(exit, kReleasePull, kReleaseTopSpeed, *ball, ForceMode::Acceleration);
            }
        }
    }
}

void BottleThrowRoad::Close() {
    Hub().CameraMovement().DisableForceTarget();
    for (const auto& ball : enteredBalls) {
        if (!ball) continue;
        ball->Body().SetVelocity({});
        ball->Body().SetAngularVelocity({});
        ball->Sleep();
    }
    for (const auto& ball : BallContainer::Instance().Balls()) {
        if (ball) ball->Sleep();
    }
    if (roadAnimator) roadAnimator->Play("kapak");
    // Ends both the listing in OnEntered and the pull in OnPhysicsStep.
    canVacuumBalls = false;
    phase = Phase::Closed;
    // The cap's clip and the jump play one after the other, so the wait is the sum of their
    // lengths: 1 second and 1.5 seconds would make 2.5.
    Run::After(this, jumpAnimTime + closeAnimTime, [this] {
        tween::Move(this, *cameraPoint, cameraPoint2->Position(), kCameraTravelSeconds).SetEase(Ease::Linear);
        StartRolling();
    });
}

void BottleThrowRoad::StartRolling() {
    for (const auto& ball : BallContainer::Instance().Balls()) {
        if (ball) ball->Sleep();
    }
    // A copy, so that removing balls can't upset the list being walked.
    const BallContainer::BallList listed = BallContainer::Instance().Balls();
    for (auto ball = listed.rbegin(); ball != listed.rend(); ++ball) {
        if (*ball) (*ball)->Remove(false);
    }
    // Those that the pull left short of the mouth are in the bottle now.
    for (const auto& ball : std::exchange(enteredBalls, {})) {
        if (ball) BallContainer::Instance().ForceRemoveBall(ball.Get());
    }
    bottleEnterCollider->SetEnabled(false);
    bottleCollider->SetEnabled(true);
    // Read afresh, since from this phase on each physics step writes yPos to the bottle, and an
    // outdated height would make it jump.
    yPos = bottle->Position().y;
    phase = Phase::Rolling;
    tween::Value(this, speed, kTopSpeed, kTopSpeedSeconds, [this](float now) { speed = now; }).SetEase(Ease::Linear);
    // The model spins, not the bottle, whose Right() is the direction of travel. Each loop adds to
    // the last, so the spin goes on without snapping back.
    tween::LocalRotate(this, *bottleModel, {kSpinDegreesASecond, 0, 0}, 1, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
}

void BottleThrowRoad::OnDrop(Collider& other) {
    if (&other.gameObject != &bottle->gameObject || phase != Phase::Rolling) return;
    // Steps are counted by drops reached, whichever trigger reports them; a drop beyond the last
    // step changes nothing.
    if (++stepIndex >= int(steps.size())) return;
    const float height = steps[size_t(stepIndex)]->transform.Position().y + kHopHeight;
    // An earlier hop that is still running would write yPos as well.
    yTween.Kill();
    yTween = tween::Value(this, bottle->Position().y, height, kHopSeconds, [this](float now) {
                 yPos = now;
             }).SetEase(Ease::OutExpo);
    Run::After(this, kHopReactionSeconds, [this] { Hop(); });
}

void BottleThrowRoad::Hop() {
    // Both are indexes from 0: with brokeStepIndex 3 the bottle hops on three steps and breaks on
    // the fourth.
    if (stepIndex == brokeStepIndex) return Break();
    if (bottleAnimator) bottleAnimator->Play("BottleJumpAnimation");
    Hub().PlayHaptic(HapticTypes::LightImpact);
}

void BottleThrowRoad::Break() {
    bottleModel->gameObject.SetActive(false);
    if (bottleBreakParticle) bottleBreakParticle->Play();
    // Stops the rolling and turns on the pull towards the exit in OnPhysicsStep.
    phase = Phase::Broken;
    for (const auto& drop : dropTriggers) drop->SetEnabled(false);
    // Nothing is left to bump into where the bottle was.
    bottleCollider->SetEnabled(false);

    // The further the bottle came, the later the entry used; an index past the table takes its
    // last one. Each half gets count / 2 rounded down, so 15 would let out 7 + 7 = 14.
    const int count = kBallCounts[size_t(std::min(stepIndex, int(kBallCounts.size()) - 1))];
    ReleaseHalf({0, 0, -kReleaseOffset}, count / 2);
    ReleaseHalf({0, 0, kReleaseOffset}, count / 2);

    Hub().PlayCameraShake(ShakeTypes::XLarge);
    Hub().PlayHaptic(HapticTypes::HeavyImpact);
    // Each step the bottle can break on needs its label, as at() throws when there is none.
    WorldText& label = *texts.at(size_t(stepIndex));
    label.color = Color{0, 1, 0, 1};
    if (!confettis.empty()) {
        // Moving the parent of the first confetti takes along whatever else hangs under it.
        Transform& parent = *confettis.front()->transform.Parent();
        parent.SetParent(steps[size_t(stepIndex)]->transform);
        parent.SetLocalPosition({});
        for (const auto& confetti : confettis) {
            confetti->gameObject.SetActive(true);
            confetti->Play();
        }
    }
    Bus().Fire(GameEvents::OnBottleThrowBottleBroken{label.text});
}

void BottleThrowRoad::ReleaseHalf(Vec3 localPoint, int count) {
    ballSpawnHelper->SetLocalPosition(localPoint);
    const Vec3 at = ballSpawnHelper->Position();
    // Measured from the bottle and not from the offset point, so both halves set off in parallel.
    const Vec3 way = exitCollider->transform.Position() - bottle->Position();
    spawnedBalls.push_back(BallPooling::Instance()->SpawnBallsAtPosition(count, at, Normalized(way), true, false));
}

void BottleThrowRoad::OnExit(Ball& ball) {
    if (ball.IsCloneBall()) return;
    if (phase == Phase::Done || phase == Phase::Broken) {
        // Past the exit a ball is the road's to carry again.
        ball.Hold();
        ListOnce(outBalls, ball);
    }
    if (!isActive) return;
    // The first ball out ends the active part, so the two delayed calls below are set up once;
    // later balls are only held and listed. With the phase now Done, the pull towards the exit
    // stops too.
    isActive = false;
    phase = Phase::Done;
    Run::After(this, kInputBackDelay, [] {
        CameraMovement& camera = Hub().CameraMovement();
        camera.DisableForceTarget();
        camera.SetSecondaryTargetNull();
        Aim().SetIsThrowable(true);
        Aim().UnLockManuelInput();
        Aim().EnableMovementInput();
        Hub().Thrower().ResumeWatch();
    });
    // The deadline for balls that never reach the exit; ReleaseWhenOut may get there sooner.
    Run::After(this, kGiveBackSeconds, [this] { GiveBackTheSwarm(); });
}

void BottleThrowRoad::ReleaseWhenOut() {
    // While balls are still being spawned the lists may be short, and the check below could pass
    // too early.
    if (BallPooling::Instance()->IsSpawning()) return;
    for (const auto& half : spawnedBalls) {
        for (const auto& ball : *half) {
            // A ball that no longer exists isn't waited for: of 10 released, 8 out and 2 gone are
            // enough.
            if (ball && !IsListed(outBalls, *ball)) return;
        }
    }
    GiveBackTheSwarm();
}

void BottleThrowRoad::GiveBackTheSwarm() {
    // Both the deadline and ReleaseWhenOut lead here; the first to come releases the hold, and the
    // other finds the flag cleared and does nothing.
    if (!std::exchange(isHolding, false)) return;
    Hub().Holders().Release(*this);
    for (const auto& half : spawnedBalls) {
        for (const auto& ball : *half) {
            // Balls past the exit were already handed back in OnExit, so only the stragglers are
            // left to do.
            if (ball && !IsListed(outBalls, *ball)) ball->Hold();
        }
    }
}

}  // namespace vorrkal
