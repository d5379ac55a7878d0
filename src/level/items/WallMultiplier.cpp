/*
 * Turns a ball's touch into a push and a batch of new balls. `SetData` loads the settings and
 * `SetValues` derives the amount per touch; `OnTriggerEnter` then filters the balls, records an
 * accepted one in `triggeredBalls` and hands it on to the normal or the directional spawn. That
 * list also limits the number of touches, so `OnSpawn` has to empty it before the wall is used
 * again.
 */
#include "level/items/WallMultiplier.h"

#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "session/balls/BallPooling.h"
#include "session/skins/SkinContainer.h"

namespace vorrkal {

void WallMultiplier::SetData(const std::string& data) {
    static_cast<WallMultiplierData&>(*this) = ReadItemSettings<WallMultiplierData>(data);
    SetValues();
}

std::string WallMultiplier::GetData() const { return ToJsonText<WallMultiplierData>(*this); }

void WallMultiplier::SetValues() {
    const bool adds = wallType == WallMultiplierType::Add;
    // The touching ball itself counts towards a multiple, so x3 spawns 2 while +3 spawns 3. An x1
    // wall gives 0, which makes `HitsLeft` return 0 and the wall ignore balls.
    spawnAmount = adds ? value : value - 1;
    wallText->text = (adds ? "+" : "x") + std::to_string(value);
    onValuesSet.Emit();
}

void WallMultiplier::OnSpawn() {
    multiplyParticle->Stop();
    triggeredBalls.clear();
}

void WallMultiplier::OnTriggerEnter(Collider& other) {
    Ball* ball = other.GetComponent<Ball>();
    // The list holds distinct balls, so one that leaves and enters again uses up no second hit and
    // gets no second push.
    if (!ball || HitsLeft() == 0 || IsListed(triggeredBalls, *ball)) return;
    triggeredBalls.emplace_back(ball);
    OnBallTriggered(*ball);
}

void WallMultiplier::OnBallTriggered(Ball& ball) {
    Bus().Fire<GameEvents::OnCloneRaised>();
    ball.body->AddForce(pushTransform->Forward() * ballThrowForce, ForceMode::Impulse);
    isDirectional ? SetDirectionalSpawn(ball) : SetNormalSpawn(ball);
    multiplyParticle->Play();
    onHit.Emit();
}

void WallMultiplier::SetNormalSpawn(Ball& ball) {
    const Launch push = launch::FromWall(launch::AlongRoad(ball, pushTransform->Forward()));
    BallPooling::Instance()->Burst(spawnAmount,
                                   {.position = ball.body->Position(), .launch = push, .randomColor = true});
}

// The call belongs to the ball factory and copies the settings, since the wall may be back in its pool by then.
void WallMultiplier::SetDirectionalSpawn(Ball& ball) {
    tween::DelayedCall(BallPooling::Instance(), firstDelay,
                       [ball = Lease(ball), from = ball.transform.Position(), count = spawnAmount,
                        force = ballThrowForce, spacing = delayBetweenBalls] {
                           // The ball's displacement since the touch gives the direction. A ball
                           // that is gone by now gives a zero vector, so the new balls get no
                           // impulse from `push`.
                           const Vec3 direction = ball ? Normalized(ball->transform.Position() - from) : Vec3{};
                           // The wait is already over, hence the final 0 for `firstDelay`.
                           SpawnWallMultiplierBallsAtPosition(count, {}, from, direction, force, spacing, 0);
                       });
}

void WallMultiplier::SpawnWallMultiplierBallsAtPosition(int count, const std::string& skinName, Vec3 position,
                                                        Vec3 forceDirection, float forcePower, float delayBetween,
                                                        float firstDelay) {
    const auto push = [impulse = forceDirection * forcePower](Ball& ball) {
        ball.body->AddForce(impulse, ForceMode::Impulse);
    };
    SkinValue* skin = skinName.empty() ? nullptr : SkinContainer::Instance().GetSkinValueWithName(skinName);
    // The count has been through `Punched` here, and `canPowerPunch` is false for the batch.
    BallPooling::Instance()->SpawnBatch(BurstSize(count).Punched().balls, {.position = position,
                                                                           .launch = launch::FromWall(push),
                                                                           .randomColor = true,
                                                                           .canPowerPunch = false,
                                                                           .isReward = false,
                                                                           .isAnnounced = false,
                                                                           .skin = skin,
                                                                           .firstDelay = firstDelay,
                                                                           .delayBetween = delayBetween});
}

}  // namespace vorrkal
