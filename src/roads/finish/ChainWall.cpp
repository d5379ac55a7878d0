/*
 * Counts the balls that reach a chain wall, turns the count into a damage total, and recolours and
 * damages the wall by it. At the level's end a wall also holds its balls without gravity, swaps a
 * rigid chain for the real one when a ball comes near, and may run a watchdog that completes the
 * level if the wall does not break in time. Breaking gives the gravity back and reports the wall
 * to the finish. `SetChainValues` supplies that finish, and must come before the flag or a
 * reachable level-end ball is placed.
 */
#include "roads/finish/ChainWall.h"

#include "engine/render/Material.h"
#include "engine/text/Json.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/SaveKeywords.h"
#include "level/data/ReachableLevelEnd.h"
#include "level/triggers/BallTrigger.h"
#include "roads/finish/EndlessFinishCreator.h"
#include "roads/finish/Finish.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/Ball.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelKind.h"
#include "session/road/SpawnPoint.h"
#include "session/throwing/MovementController.h"
#include "session/upgrades/UpgradeConfigs.h"

namespace vorrkal {
namespace {

constexpr float kWatchdogSeconds = 10;
constexpr float kMaxPushPower = 1500, kMaxPushForce = 1000;

/// How many balls each one counts for, once the ball-count upgrade has been bought beyond its highest level.
float UpgradeDamageFactor() {
    const CountUpgradeItem& count = UpgradeConfigs::Instance().Count();
    // Up to the highest level the ratio is 1, and so is the factor. Level 30 of 20 gives 1.5, or
    // 2.25 with an exponent of 2. The inner `max` keeps a highest level of 0 from dividing by
    // zero.
    const float ratio = std::max(float(count.GetLevel()) / float(std::max(count.GetMaxUpgrade(), 1)), 1.f);
    return std::pow(ratio, std::max(ConfigVars::Instance().ball_chain_damage_effect, 1.f));
}

}  // namespace

std::string ChainWall::GetData() const { return ToJsonText(FloatData{float(maxCount)}); }

void ChainWall::SetData(const std::string& data) {
    if (!data.empty()) maxCount = TruncateToInt(FromJsonText<FloatData>(data).value);
}

void ChainWall::OnStart() {
    pushesBalls = RemoteValues::GetLevelEndPushActive();
    pushPower = Clamp(RemoteValues::GetLevelEndPushPower(), 0, kMaxPushPower);
    // Chosen before the first `Evaluate`, so that the starting colour comes from the right
    // gradient too.
    if (isLevelEnd && EndlessFinishCreator::IsLevelEndBallActive() && RemoteValues::GetLevelEndOneColorActive())
        gradient = levelEndBallGradient;
    ShareMaterial(gradient.Evaluate(0));
    ShowCount(maxCount);
    if (!collider) return;
    StartCounting();
    if (!isLevelEnd) return;
    SetActiveRealChain(false);
    showRealChainCollider->TriggerEntered().Subscribe(this, [this](Collider& other) {
        if (!RollingBallOf(other)) return;
        SetActiveRealChain(true);
        showRealChainCollider->SetEnabled(false);
    });
}

void ChainWall::SetActiveRealChain(bool active) {
    fakeChainParent->SetActive(!active);
    realChainParent->SetActive(active);
}

void ChainWall::OnBallEntered(Ball& ball) {
    const bool isNew = AddBall(ball);
    if (isNew) isLevelEnd ? ball.Body().SetUseGravity(false) : ball.StopChainMagnet();
    // A ball that only bounces off and comes back must not put off the level's end for ever.
    if (!isNew && Damage() == damage) return;
    // Tied to a count of 1, so that the balls that follow do not put the deadline off.
    if (BallCount() == 1 && isLevelEnd && EndsInChainWalls()) StartWatchdog();
    // A total worked out anew from the whole count, not this ball's share. At 5 of a `maxCount` of
    // 20 the gradient is read at 0.25.
    damage = Damage();
    material->color = gradient.Evaluate(float(damage) / float(std::max(maxCount, 1)));
    ApplyDamage(damage);
}

// The upgrade rule wins over the hidden-ball rule, and without either a ball counts for one. They
// round differently: 3 balls at a factor of 1.5 make 5 by the first, which rounds up, and 4 by the
// second, which truncates.
int ChainWall::Damage() const {
    const ConfigVars& config = ConfigVars::Instance();
    const auto count = float(BallCount());
    if (config.is_ball_damage_to_chain_active) return CeilToInt(UpgradeDamageFactor() * count);
    const Finish* zone = GameStatusHandler::Instance()->Finish();
    if (config.level_end_allowed_visible_ball_enabled && isLevelEnd && zone)
        return TruncateToInt(count * zone->LevelEndBallPowerToChain());
    return BallCount();
}

void ChainWall::StartWatchdog() {
    GameStatusHandler::Instance()->MovementController().LockManuelInput();
    // A wait that is still running is dropped, so that a wall has at most one pending.
    checkFinishRun.Abort();
    checkFinishRun = Run::After(this, kWatchdogSeconds, [this] {
        GameStatusHandler& hub = *GameStatusHandler::Instance();
        if (!hub.IsFinished() || IsBroken()) return;
        RestoreGravity();
        if (finish) finish->SetHighscore();
        hub.LevelCompleted();
    });
}

void ChainWall::RestoreGravity() {
    for (const auto& ball : balls) {
        if (ball) ball->Body().SetUseGravity(true);
    }
}

void ChainWall::Break() {
    if (isLevelEnd) RestoreGravity();
    checkFinishRun.Abort();
    // `Finish::SetHighscore` stores nothing until a broken wall has been recorded here.
    if (finish) finish->SetLastBrokenChain(*this);
    ChainWallBase::Break();
    Bus().Fire(GameEvents::OnTaskProgressed{TaskType::Break_X_Chains, 1});
}

void ChainWall::Explode() {
    ChainWallBase::Explode();
    const bool pushes = finish && pushesBalls;
    for (const auto& ball : balls) {
        if (ball && pushes) Push(*ball);
        if (ball && !isLevelEnd) ball->stopMagnetForce = false;
    }
}

void ChainWall::Push(Ball& ball) {
    ball.LockClampSpeed();
    // The force grows with the ball's speed up to a cap: at a power of 50, speed 10 gives 500,
    // while speed 30 would give 1500 and is held to 1000.
    ball.Body().AddForce(transform.Forward() * std::min(ball.GetSpeed() * pushPower, kMaxPushForce));
    tween::DelayedCall(Lease(ball), 1, [&ball] { ball.UnLockClampSpeed(); });
}

void ChainWall::SetChainValues(Finish& zone, int value) {
    finish = zone;
    if (!IsBroken()) SetMaxCountData(value);
}

void ChainWall::SetMaxCountData(int count) { ShowCount(maxCount = count); }

// For an unturned wall at the origin this is 8 ahead and 0.5 up.
Vec3 ChainWall::LevelEndBallPosition() const { return transform.Position() + transform.Forward() * 8.f + kUp * 0.5f; }

void ChainWall::OpenBallSpawnPoint(const Template& spawnPoint) const {
    spawnPoint.Instantiate(LevelEndBallPosition(), {}).Get<SpawnPoint>().SetLevelEndBall();
}

void ChainWall::OpenReachableLevelEndBall(int ballCount) const {
    Ball& ball = ReachableLevelEnd::Instance().GetLevelEndBall(LevelEndBallPosition(), finish->transform);
    ball.LevelEndBallCount = ballCount;
    ball.SetReachableLevelEndBall();
}

void ChainWall::SetHighscoreFlag(GameObject* flag) const {
    if (!flag) return log::Info("Highscore Flag is null");
    const bool hasHighscore = SaveKeywords::Highscore.Get() != 0;
    if (hasHighscore) {
        // The flag hangs from the finish, not from this wall, though its pose is taken from the
        // wall's left side. Without a highscore it is merely hidden where it is.
        flag->transform.SetParent(finish->transform);
        flag->transform.SetPose(leftSide->TransformPoint(kUp * 1.25f), leftSide->Rotation() * Euler(0, 180, 0));
    }
    flag->SetActive(hasHighscore);
}

}  // namespace vorrkal
