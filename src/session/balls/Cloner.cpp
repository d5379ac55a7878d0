/*
 * Turns the first hit of a moving ball on a waiting one into a burst of new balls. AttachTo
 * fetches a pooled item, and Init subscribes it to the ball's collisions. OnHit ends that
 * subscription, passes on jelly and magnet, moves the target from the waiting balls to those in
 * play and has Burst choose the size and the way of the pop. The level-end type has to be read
 * before JoinPlay overwrites it. The subscription also tells whether the cloner is still waiting,
 * which OnEnable uses to show or hide its look.
 */
#include "session/balls/Cloner.h"

#include "foundation/GameConstants.h"
#include "foundation/events/GameEvents.h"
#include "level/data/ReachableLevelEnd.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/balls/GamePoolManager.h"
#include "session/effects/PoolingSystem.h"
#include "session/effects/ShadowController.h"
#include "session/hub/GameStatusHandler.h"
#include "session/skins/SkinContainer.h"
#include "session/upgrades/UpgradeConfigs.h"

namespace vorrkal {
namespace {

/// A try is used up, lucky or not.
bool TryLuck() {
    GameStatusHandler& hub = *GameStatusHandler::Instance();
    // With a maximum of 3, the fourth call in a level fails here without being counted.
    if (!RemoteValues::NewShopActive() || hub.LuckCountInLevel() >= RemoteValues::NewShopLuckMaxCountInLevel())
        return false;
    hub.IncreaseLuckCount();
    return Random().Value() < SkinContainer::Instance().GetCurrentSkinValue().NewShopLuckValue();
}

BurstSize SizeOfPop(std::optional<int> ownCount) {
    BurstSize size = BurstSize::OfUpgrade();
    size.balls = ownCount.value_or(size.balls);
    if (TryLuck()) size = size.Times(RemoteValues::NewShopLuckMultiplier());
    // Takes only the ball count from the punched size, leaving the combo as it was.
    size.balls = size.Punched().balls;
    // Has to come last, so that the combo shows the final number of balls.
    if (!RemoteValues::ComboCounterFakeCountActive()) size.combo = size.balls;
    return size;
}

}  // namespace

Cloner* Cloner::AttachTo(Ball& ball) {
    PoolingSystem& pool = *PoolingSystem::Instance();
    // A reused ball may still carry a cloner from before. Its subscription ends first, or one hit
    // could pop the ball twice.
    for (Cloner* old : ball.GetComponentsInChildren<Cloner>()) {
        old->hits.End();
        pool.DestroyItem(old->gameObject);
    }
    GameObject* item = pool.InstantiateLocalItem("Cloner", ball.transform);
    if (!item) return nullptr;
    Cloner& cloner = item->Get<Cloner>();
    cloner.Init(ball);
    return &cloner;
}

void Cloner::Init(Ball& ball) {
    targetBall = ball;
    hits.End();
    hits = ball.baseCollider->CollisionEntered().Subscribe({Lease(this), targetBall},
                                                           [this](const Collision& collision) { OnHit(collision); });
    ShadowController::Instance()->Add(ball.VisibleTransform());
    if (waitingLook) waitingLook->SetActive(true);
}

// The cloner travels on in its ball, and so comes back when that is reused.
void Cloner::OnEnable() {
    if (waitingLook) waitingLook->SetActive(hits.IsActive());
}

void Cloner::ResetCloner() {
    hits.End();
    // Emptied before Remove is called, so that a second call finds no ball and removes nothing.
    Ball* ball = std::exchange(targetBall, {}).Get();
    if (!ball) return;
    ShadowController::Instance()->Remove(&ball->VisibleTransform());
    ball->Remove(false);
}

void Cloner::OnHit(const Collision& collision) {
    if (collision.gameObject.tag != GameConstants::BALL_TAG) return;
    if (!gameObject.IsActiveSelf() && RemoteValues::BallMultiplierBugActive()) return;
    Ball* hitter = collision.gameObject.GetComponent<Ball>();
    // Waiting balls that touch each other don't pop.
    if (!hitter || hitter->IsCloneBall()) return;

    // From here on the target is an ordinary ball that will be hit again, and those hits must not
    // pop it.
    hits.End();
    PassOnStates(*hitter);
    const bool isLevelEnd = targetBall->type == BallType::LevelEndBall;
    JoinPlay();
    ShowPop();
    Burst(*hitter, collision.point, isLevelEnd);
    Bus().Fire<GameEvents::OnCloneRaised>();
    // The level-end ball itself doesn't stay in play. It goes only now because Burst still reads
    // its place and its count, and it may already be gone by this time.
    if (isLevelEnd && targetBall) targetBall->Remove(false);
}

void Cloner::PassOnStates(const Ball& hitter) {
    const GameStatusHandler& hub = *GameStatusHandler::Instance();
    // The hitter's look alone isn't enough: the power must still be running, so a leftover state
    // isn't spread.
    if (hitter.IsJelly() && hub.Shots().IsJelly()) targetBall->SetBallJello();
    if (hitter.IsMagnet() && hub.MagnetActive()) targetBall->SetMagnet();
}

void Cloner::JoinPlay() {
    Ball& ball = *targetBall;
    ball.SetRigidbodyConstraints(Constraints::FreezePositionY);
    ball.type = BallType::Ball;
    BallContainer& registry = BallContainer::Instance();
    // Leaves the list of waiting balls before it joins the other, so that it isn't in both.
    registry.RemoveClone(ball);
    registry.AddBall(ball, false);
    registry.SetBallValues(ball);
}

void Cloner::ShowPop() {
    if (waitingLook) waitingLook->SetActive(false);
    if (!popEffect) return;
    GameObject& effect = GamePoolManager::Instance()->SpawnObj(popEffect, targetBall->transform.Position());
    // A level-end ball, scaled to 2, gets an effect twice as large.
    effect.transform.SetLocalScale(targetBall->transform.LocalScale());
}

void Cloner::Burst(Ball& hitter, Vec3 point, bool isLevelEnd) {
    const bool isReward = isLevelEnd && ReachableLevelEnd::Instance().IsReachableLevelEndActive();
    const BurstSize size = SizeOfPop(isReward ? std::optional(targetBall->LevelEndBallCount) : std::nullopt);
    IBallHolder& holder = GameStatusHandler::Instance()->Holders().Active();
    BallPooling& factory = *BallPooling::Instance();
    // The holder's way out goes before the hitter's magnet, so a magnet ball on the spiral still
    // pops along the road. Only the last case fans out, and it hands the combo on with the size
    // instead of firing the event here.
    if (const std::optional<Vec3> way = holder.PopDirection(transform)) {
        holder.OnPopped(*targetBall);
        factory.SpawnBallsAtPosition(size.balls, transform.Position(), *way, true);
    } else if (hitter.IsMagnet()) {
        factory.SpawnBallsAtPosition(size.balls, hitter, hitter.transform.Position(), true);
    } else {
        return PopNormally(size, point, isReward);
    }
    Bus().Fire(GameEvents::OnComboCounterUpdate{size.combo});
}

void Cloner::PopNormally(BurstSize size, Vec3 point, bool isReward) {
    const Vec3 position = WithY(targetBall->transform.Position(), targetBall->GetDownPosition());
    // Holds copies and fetches the factory anew, so it doesn't depend on this call's locals.
    // Ordinary balls share the target's id, while each reward ball draws its own.
    const auto make = [position, isReward, id = targetBall->BallUniqueID()] {
        BallPooling& factory = *BallPooling::Instance();
        if (!isReward) return factory.Instantiate(id, position, Random().Rotation());
        Ball& ball = factory.Instantiate(position, Random().Rotation(), ReachableLevelEnd::Instance().LevelEndBall());
        ball.SetRandomUniqueID();
        return &ball;
    };
    BallPooling::Instance()->Pop(size, {.launch = Fan(position, point), .announcesLastBallLast = true, .make = make});
}

// Steps of the golden ratio fill the fan evenly whatever the count, and send no two successive balls the same way.
Launch Cloner::Fan(Vec3 position, Vec3 point) const {
    const Vec3 hit = WithY(position - point, 0);
    // The turn from the flattened way of the hit to that of the road. At 40 degrees and a
    // `roadBias` of 0.5, the fan turns by 20.
    const float toRoad = SignedAngle(hit, WithY(BallContainer::Instance().GetDirection(*targetBall), 0), kUp);
    // The blast sits on the side of the hit and so drives the balls away from it. `share` lives on
    // in the lambda from ball to ball: 0.5, 0.118, 0.736. With `fanDegrees` at 30 that gives about
    // 0, -22.9 and 14.2 degrees.
    return
        [position, offset = AngleAxis(toRoad * roadBias, kUp) * (point - position), share = 0.5f, degrees = fanDegrees,
         radius = explosionRadius, lift = upwardsModifier, mode = forceMode](Ball& ball) mutable {
            const Vec3 center = position + AngleAxis(Lerp(-degrees, degrees, share), kUp) * offset;
            share = Repeat(share + 0.618034f, 1);
            ball.Hold();
            ball.body->AddExplosionForce(UpgradeConfigs::Instance().GetClonePowerValue(), center, radius, lift, mode);
        };
}

}  // namespace vorrkal
