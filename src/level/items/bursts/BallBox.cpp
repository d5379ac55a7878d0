/*
 * Runs the shared life of a box that opens once. `OnCollisionEnter` passes the first ball to the
 * subclass, which calls `Open`; that records the opener, promises balls and schedules `Release`,
 * which asks the subclass to spawn them. The promise lasts until `FinishSpawning`, which a
 * subclass reaches through `SpawnUpgradeBalls` or calls itself when its last ball is dealt.
 */
#include "level/items/bursts/BallBox.h"

#include "foundation/events/GameEvents.h"
#include "level/triggers/BallTrigger.h"
#include "services/analytics/Quillbex.h"
#include "services/remote/RemoteValues.h"
#include "session/HapticFeedback.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallController.h"
#include "session/balls/BallPooling.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelSystem.h"
#include "session/throwing/Thrower.h"

namespace vorrkal {
namespace {

constexpr float kShowSeconds = 2;

}  // namespace

Vec3 BallBox::Opener::RoadDirection() const {
    // While the ball lives its present distance counts, so the direction follows it along the
    // road; afterwards the distance at opening is used.
    return BallContainer::Instance().GetDirectionAtDistance(ball ? ball->distance : lastDistance);
}

void BallBox::OnCollisionEnter(const Collision& collision) {
    Ball* ball = BallOf(collision.collider);
    // The flag is exchanged only for a real ball, so other colliders do not use the box up.
    if (ball && !std::exchange(isUsed, true)) OnFirstBall(*ball);
}

void BallBox::Open(Ball& ball, const std::string& analyticsEvent, float delay) {
    opener = {ball, ball.distance, ball.GetDownPosition()};
    // Made before the delayed release, because the road may empty while the box is still opening.
    // `OnDisable` ends the promise too, in case the box goes before its balls are out.
    BallContainer::Instance().PromiseBalls(*this);
    confetti->transform.SetParent(transform.Parent());
    Hub().Thrower().UpdateFailTimer();
    if (RemoteValues::GetChestAndGiftBoxDelayActive())
        Hub().CameraMovement().SetSecondaryTarget(transform, false, true, 0);

    idleChest->SetActive(false);
    openChest->SetActive(true);
    animator->SetTrigger("Open");
    HapticFeedback::Haptic(HapticTypes::MediumImpact);
    Quillbex::Event(analyticsEvent, LevelSystem::GetLevelIndex());
    tween::DelayedCall(this, delay, [this] { Release(); });
    onOpened.Emit();
}

void BallBox::Release() {
    confetti->Play();
    Bus().Fire<GameEvents::OnCloneRaised>();
    SpawnBalls();
    tween::DelayedCall(this, kShowSeconds, [] {
        if (RemoteValues::GetChestAndGiftBoxDelayActive()) Hub().CameraMovement().SetSecondaryTargetNull();
        BallController::Instance()->EnableAutoDestroy();
    });
}

void BallBox::SpawnUpgradeBalls(bool canPowerPunch) {
    BallPooling::Instance()->Burst(BurstSize::OfUpgrade(2),
                                   {.position = WithY(transform.Position(), opener.GroundHeight()),
                                    .launch = launch::Along(opener.RoadDirection()),
                                    .canPowerPunch = canPowerPunch});
    FinishSpawning();
}

void BallBox::FinishSpawning() { BallContainer::Instance().EndPromise(*this); }

void NewGiftBox::OnFirstBall(Ball& ball) { Open(ball, "giftbox_hit", RemoteValues::GetChestAndGiftBoxDelay()); }

}  // namespace vorrkal
