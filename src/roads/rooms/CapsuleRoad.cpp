/*
 * Holds the balls in the capsule, breaks its floor after a wait and sorts them into lost and kept
 * ones. The first ball in takes control away, the first trigger exit drops the door and starts the
 * floor timer, and OnFloorOpened then drops the balls over the hole and frees the others. Control
 * comes back through Deactivate, called by the first ball out or by the opened floor, whichever is
 * earlier. The list of balls and the three flags are shared by these handlers, and each flag
 * guards a step against running again.
 */
#include "roads/rooms/CapsuleRoad.h"

#include "foundation/events/GameEvents.h"
#include "level/triggers/BallTrigger.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/BallContainer.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/GameStatusHandler.h"
#include "session/sound/SFXPlayer.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

constexpr float kPieceDrop = 6, kPieceShrinkSeconds = 1, kPieceFallSeconds = 0.8f, kPieceMostTurn = 250;
constexpr float kFloorOpensAfter = 0.1f;  ///< Real seconds after the floor breaks.
/// Far below a ball: the fall of one that drops through the broken floor.
constexpr float kDropDepth = 200;
constexpr float kFallSeconds = 1.5f;

void CapSpeed(Ball& ball) { ball.Body().SetVelocity(ClampLength(ball.Body().Velocity(), CapsuleRoad::kTopSpeed)); }

}  // namespace

void CapsuleRoad::OnStart() {
    using E = GameEvents;
    // Balls made while the capsule is at work join the list too, so the opened floor decides about
    // them as well.
    Bus().Subscribe<E::OnBallSpawn>(this, [this](const E::OnBallSpawn& spawn) {
        if (activated && spawn.Ball) ListOnce(balls, *spawn.Ball);
    });
    Bus().Subscribe<E::OnAimBall>(this, [this] {
        for (const auto& ball : balls) {
            if (ball) ball->Sleep();
        }
    });
    ballDetectionCollider->TriggerEntered().Subscribe(this, [this](Collider& other) { OnBallEntered(other); });
    ballDetectionCollider->TriggerExited().Subscribe(this, [this](Collider&) { OnCloseDoor(); });
    exitCollider->TriggerEntered().Subscribe(this, [this](Collider& other) { OnBallExit(other); });
    pushCollider->TriggerEntered().Subscribe(this, [this](Collider& other) { OnPushBalls(other); });
}

// Once the floor is open the entry does nothing, so a late ball cannot take control away again.
void CapsuleRoad::OnBallEntered(Collider& other) {
    Ball* ball = BallOf(other);
    if (!ball || isFloorOpened) return;
    if (!std::exchange(activated, true)) {
        Hub().MovementController().DisableMovementInput();
        Hub().MovementController().LockManuelInput();
        Hub().CameraMovement().SetForceTarget(*cameraTarget, kCameraSeconds);
        Bus().Fire<GameEvents::OnCloneRaised>();
        Hub().Holders().Hold(*this);
        Bus().Fire(GameEvents::OnCapsuleRoadActivated{*this});
    }
    if (IsListed(balls, *ball)) return;
    ListOnce(balls, *ball);
    ball->SetForCapsuleRoad();
    // A ball almost exactly on the target has no usable direction, so it gets no impulse.
    const Vec3 inward = insideBallTarget->Position() - ball->transform.Position();
    if (Length(inward) >= 1e-5f) ball->Body().AddForce(Normalized(inward) * kPullImpulse, ForceMode::Impulse);
}

// The first collider to leave the entry closes the door. Later exits must not restart the timer,
// or the floor would break more than once.
void CapsuleRoad::OnCloseDoor() {
    if (std::exchange(isDoorClosed, true)) return;
    door->gameObject.SetActive(true);
    tween::LocalMove(this, *door, tween::Y, 0, kDoorSeconds).SetEase(Ease::OutBounce);
    StartFloorTimer();
}

// With a wait of 3 seconds the floor breaks at 3 and the balls are sorted at 3.1.
void CapsuleRoad::StartFloorTimer() {
    const float wait = RemoteValues::CapsuleRoadOpenTime();
    tween::NewSequence(this).AppendInterval(wait).AppendCallback([this] { BreakFloor(); });
    tween::DelayedCall(this, wait + kFloorOpensAfter, [this] { OnFloorOpened(); });
}

void CapsuleRoad::BreakFloor() {
    floor->SetActive(false);
    SFXPlayer::Instance()->PlayChainBreak();
    for (const auto& piece : floorPieces) {
        piece->gameObject.SetActive(true);
        // Each piece gets its own small delay and turn, so the floor does not fall as one slab.
        const float delay = Random().Range(0.001f, 0.025f);
        const Vec3 turn{Random().Range(0.f, kPieceMostTurn), Random().Range(0.f, kPieceMostTurn),
                        Random().Range(0.f, kPieceMostTurn)};
        // A piece at height 1 ends at -5. The fall takes 0.8 seconds and the shrinking 1, so it
        // vanishes just after it stops.
        const float height = piece->LocalPosition().y - kPieceDrop;
        tween::LocalMove(this, *piece, tween::Y, height, kPieceFallSeconds).SetEase(Ease::Linear).SetDelay(delay);
        tween::Scale(this, *piece, 0.f, kPieceShrinkSeconds).SetEase(Ease::Linear).SetDelay(delay);
        tween::Rotate(this, *piece, turn, kPieceFallSeconds).SetEase(Ease::Linear).SetDelay(delay);
    }
}

// The dot product is the ball's distance ahead of the road's middle, along its forward. A ball
// exactly on the middle gives 0 and falls.
bool CapsuleRoad::IsOverFloor(const Ball& ball) const {
    return glm::dot(transform.Forward(), ball.transform.Position() - transform.Position()) >= 0;
}

void CapsuleRoad::OnFloorOpened() {
    isFloorOpened = true;
    // Drop erases from the list, so the loop runs over a copy.
    for (const auto& ball : std::vector(balls)) {
        if (!ball) continue;
        if (IsOverFloor(*ball)) {
            Drop(*ball);
        } else {
            ball->DisableCapsuleRoad();
        }
    }
    // With no ball at the exit yet, those behind the hole are the player's again.
    if (activated) Deactivate();
}

void CapsuleRoad::Drop(Ball& ball) {
    // Leases that have gone empty are swept out along with this ball.
    std::erase_if(balls, [&ball](const auto& listed) { return !listed || listed.Get() == &ball; });
    ball.SetRigidbodyConstraints(Constraints::None);
    ball.ChangePhysicMaterial(noBounceMaterial);
    ball.SetFree(true);
    const Vec3 at = ball.transform.Position();
    // The ball's own position cancels out, which leaves straight down whatever the depth is.
    ball.Body().AddForce(Normalized(at - kUp * kDropDepth - at) * kDropImpulse, ForceMode::Impulse);
    CapSpeed(ball);
    // A ball that falls never comes to rest, so it leaves the swarm at once and the scene once it is out of sight.
    ball.RemoveFromList(false);
    // Tied to the ball's lease and not to the road, because the call uses the ball by reference.
    tween::DelayedCall(Lease(ball), kFallSeconds, [&ball] {
        BallContainer::Instance().ForceRemoveBall(&ball);
        BallContainer::Instance().WatchEmptyRoad();
    });
}

void CapsuleRoad::OnPushBalls(Collider& other) {
    Ball* ball = BallOf(other);
    if (!ball) return;
    ball->Body().AddForce(pushCollider->transform.Forward() * force, ForceMode::Impulse);
    CapSpeed(*ball);
}

// Each ball out gets its normal state and material back, but only the first one finds the capsule
// still active and returns control.
void CapsuleRoad::OnBallExit(Collider& other) {
    Ball* ball = BallOf(other);
    if (!ball) return;
    std::erase_if(balls, [ball](const auto& listed) { return !listed || listed.Get() == ball; });
    ball->DisableCapsuleRoad();
    ball->ChangePhysicMaterial(defaultMaterial);
    BallContainer::Instance().ReUpdateValues();
    BallContainer::Instance().ReUpdatePositions();
    if (activated) Deactivate();
}

// Undoes the takeover of the first ball in. Clearing activated keeps a second caller from
// releasing twice and stops new balls from joining the list.
void CapsuleRoad::Deactivate() {
    Hub().MovementController().EnableMovementInput();
    Hub().MovementController().UnLockManuelInput();
    Hub().CameraMovement().DisableForceTarget();
    Hub().Holders().Release(*this);
    Bus().Fire(GameEvents::OnCapsuleRoadDeactivated{*this});
    activated = false;
    // Balls still listed 2 seconds later are offered for removal. The copy keeps the loop valid if
    // the list changes meanwhile.
    tween::DelayedCall(this, kUselessAfterSeconds, [this] {
        for (const auto& ball : std::vector(balls)) {
            if (ball) BallContainer::Instance().DestroyBallIfUseless(ball.Get());
        }
    });
}

}  // namespace vorrkal
