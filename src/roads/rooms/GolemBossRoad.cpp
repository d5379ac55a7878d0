/*
 * Runs a boss fight in an arena on the road. Each level load makes a list of the items inside the
 * arena's outline. The first ball to enter starts the golem's attack cycle and is carried to the
 * start point, where aiming is handed back to the player. Hits lower the golem's health, and the
 * last one stops the attacks, tells the arena, releases the reward balls and starts the death
 * clip, after which the arena gives back the input, camera and holder it took. A revive in between
 * clears the spawned balls, heals the golem and reloads the listed items.
 */
#include "roads/rooms/GolemBossRoad.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/util/ModelExtensions.h"
#include "level/data/ItemSettings.h"
#include "level/data/PatternData.h"
#include "level/floor/FloorPiece.h"
#include "level/loader/LevelPatternLoader.h"
#include "level/triggers/BallTrigger.h"
#include "session/HapticFeedback.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/balls/CustomBall.h"
#include "session/balls/GamePoolManager.h"
#include "session/camera/CameraFeedback.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/IndicatorHandler.h"
#include "session/throwing/MovementController.h"
#include "session/throwing/Thrower.h"

namespace vorrkal {
namespace {

constexpr float kHitLift = 0.3f, kHitBack = 0.75f;
// Seconds added to the death clip's length, so the arena exits just after the golem is hidden:
// with a 3 s clip it is hidden at 3 s and the exit comes at 3.1 s.
constexpr float kExitAfterDeath = 0.1f;
/// A revive must not time the parked ball out before it is thrown again.
constexpr float kReviveFailTimer = 999;
constexpr int kRoadBlockFrames = 5;

BallContainer& Registry() { return BallContainer::Instance(); }
MovementController& Aim() { return Hub().MovementController(); }

/// Stops following while it is carried, and sits at the ball's centre.
void HoldCostume(Ball& ball, bool isHeld) {
    // A ball that is not a CustomBall has no skin to hold, so it is left as it is. Letting go only
    // turns the following on again; the parent set below is not undone here.
    auto* custom = dynamic_cast<CustomBall*>(&ball);
    if (!custom) return;
    custom->SetUpdateSkin(!isHeld);
    if (!isHeld) return;
    custom->Skin().SetParent(ball.transform);
    custom->Skin().SetLocalPosition({});
}

void Still(Ball& ball) {
    ball.Body().SetVelocity({});
    ball.Body().SetAngularVelocity({});
}

void SleepAll() {
    for (const auto& ball : Registry().Balls()) {
        if (ball) ball->Sleep();
    }
}

}  // namespace

// The golem

std::string GolemBoss::GetData() const { return ToJsonText(GolemBossData{maxHealth, ballCount}); }

// Unreadable text keeps the current values. One value out of range rejects both: with 20 health
// and 30 balls in place, a text of 0 and 50 leaves 20 and 30. Health is refilled in each case, so
// a call during a fight heals the golem.
void GolemBoss::SetData(const std::string& data) {
    const GolemBossData defaults{maxHealth, ballCount};
    GolemBossData settings = TryJson("golem-arena golem", data, defaults).value_or(defaults);
    if (settings.MaxHealth < 1 || settings.BallCount < 0) {
        ReportBadValue("golem-arena golem", fmt::format("health {} and {} balls are out of range, keeping {} and {}",
                                                        settings.MaxHealth, settings.BallCount, maxHealth, ballCount));
        settings = defaults;
    }
    maxHealth = settings.MaxHealth;
    ballCount = settings.BallCount;
    currentHealth = maxHealth;
    ShowHealth();
}

void GolemBoss::Initialize(GolemBossRoad& owner) {
    road = owner;
    currentHealth = maxHealth;
    ShowHealth();
    // The explosions are driven by events in the clips and not by timers here, so the blast stays
    // in step with the animation at whatever length the clip has.
    animator->onEvent.Subscribe(this, [this](const std::string& name) {
        if (name == "attack_explosion") OnAttackExplosion();
        if (name == "death_explosion") OnDeathExplosion();
    });
}

void GolemBoss::StartAnimations() {
    currentHealth = maxHealth;
    ShowHealth();
    // The lengths must be read before the cycle starts, since it waits on them. ResetGolem does
    // not read them again and relies on this having run.
    hitAnimLength = Extensions::GetAnimationLength(*animator, "Hit");
    attackAnimLength = Extensions::GetAnimationLength(*animator, "Attack");
    deathAnimLength = Extensions::GetAnimationLength(*animator, "Death");
    animRoutine = StartRoutine(AttackCycle());
}

void GolemBoss::ResetGolem() {
    currentHealth = maxHealth;
    ShowHealth();
    animator->Play("Idle");
    // The old cycle has to stop before a new one starts, or two would attack side by side.
    // Stopping also aborts the run that would have lifted the hit lock, so the lock is lifted by
    // hand.
    StopRoutines();
    canHitAnim = true;
    animRoutine = StartRoutine(AttackCycle());
}

// Waits half a second, then repeats attack and rest until health is gone. A 2 s attack clip gets
// 1.8 s before the fade to idle begins, so the two blend over the clip's end. The rest is a random
// 5 to 8 s.
Routine GolemBoss::AttackCycle() {
    animator->CrossFade("Idle", kIdleFade);
    co_await Seconds(kFirstAttackWait);
    for (bool first = true;; first = false) {
        animator->CrossFade("Attack", kAttackFade);
        co_await Seconds(kAttackShare * attackAnimLength);
        // The first fade back is a fixed 0.25; later ones are a tenth of the idle clip's length,
        // so 0.3 for a 3 s clip.
        animator->CrossFade("Idle", first ? kIdleFade : kHitFade * animator->ClipLength("Idle"));
        if (currentHealth <= 0) co_return;
        // A hit reaction still in its lock puts the next attack off by a whole hit clip.
        if (!canHitAnim) co_await Seconds(hitAnimLength);
        co_await Seconds(Random().Range(kRestMin, kRestMax));
    }
}

void GolemBoss::StopRoutines() {
    animRoutine.Stop();
    hitRun.Abort();
}

void GolemBoss::OnAttackExplosion() {
    for (const auto& explosion : explosions) {
        if (explosion) explosion->Play();
    }
    for (Collider* collider : physics::OverlapSphere(transform.Position(), explosionRadius, explosionLayers)) {
        Ball* ball = BallOf(*collider);
        // Clone balls are spared by the blast, just as they do no damage in OnTriggerEnter.
        if (ball && !ball->IsCloneBall()) Registry().RemoveBall(ball, false);
    }
    CameraFeedback::Instance().Shake(ShakeTypes::XLarge);
    HapticFeedback::Haptic(HapticTypes::MediumImpact);
}

void GolemBoss::OnTriggerEnter(Collider& other) {
    Ball* ball = BallOf(other);
    // Balls that arrive after the killing blow are ignored, so the golem cannot die twice.
    if (currentHealth < 1 || !ball || ball->IsCloneBall()) return;
    Hit(*ball);
}

// With 20 health, the first 19 balls are removed before the count drops. The twentieth finds the
// count at 1, takes it to 0, runs Die and is removed last.
void GolemBoss::Hit(Ball& ball) {
    if (ballHitParticle) {
        const Vec3 at = ball.transform.Position() + kUp * kHitLift - ballsForceDirection->Forward() * kHitBack;
        auto& effect = GamePoolManager::Instance()->SpawnObj(ballHitParticle, at, ballsForceDirection->Rotation());
        if (auto* particles = effect.GetComponent<ParticleSystem>()) particles->Play();
    }
    // Read before the count is lowered, because the choice is needed again after it.
    const bool isKillingBlow = currentHealth == 1;
    // The reward is under way before the last ball goes, so that an emptied arena waits for it instead of losing.
    if (!isKillingBlow) ball.Remove(true);
    // The killing blow can start this reaction too; Die then aborts its lock and fades to the
    // death clip over it.
    if (canHitAnim && currentHealth > 0) PlayHitReaction();
    --currentHealth;
    ShowHealth();
    if (!isKillingBlow) return;
    Die();
    ball.Remove(false);
}

// For the first 0.3 of the hit clip, further balls still cost health but do not restart the
// animation. Without the lock a stream of balls would hold the golem in the clip's opening frames.
void GolemBoss::PlayHitReaction() {
    animator->CrossFade("Hit", kHitFade);
    canHitAnim = false;
    hitRun.Abort();
    hitRun = Run::After(this, kHitLockShare * hitAnimLength, [this] { canHitAnim = true; });
}

void GolemBoss::Die() {
    StopRoutines();
    // The arena must hear of the death before the reward is spawned: it drops its fight notices
    // and clears the shot flag, so the new balls are not taken for part of the fight.
    if (road) road->OnBossDied();
    if (ballCount > 0) {
        Bus().Fire<GameEvents::OnCloneRaised>();
        BallPooling::Instance()->SpawnBallsAtPosition(ballCount, ballsForceDirection->Position(),
                                                      ballsForceDirection->Forward(), true, false);
    }
    animator->CrossFade("Death", kDeathFade);
    hideRun = Run::After(this, deathAnimLength, [this] { gameObject.SetActive(false); });
}

void GolemBoss::OnDeathExplosion() {
    if (deathExplosion) {
        // Detached from the golem, so that it can play on when the golem is deactivated at the end
        // of the death clip.
        deathExplosion->transform.SetParent(nullptr);
        deathExplosion->Play();
    }
    if (!roadBlock) return;
    roadBlock->SetParent(nullptr);
    Run::AfterFrame(
        roadBlock, [block = roadBlock] { block->gameObject.SetActive(false); }, kRoadBlockFrames);
}

void GolemBoss::ShowHealth() {
    // Both limits guard the share: health below zero counts as zero, and the divisor is at least
    // 1. With 5 of 20 left the bar is scaled to 0.25 and the gradient is read at 0.75.
    const float left = float(std::max(currentHealth, 0)) / float(std::max(maxHealth, 1));
    if (healthBarFill) healthBarFill->SetLocalScale({left, 1, 1});
    if (!healthText) return;
    healthText->text = std::to_string(std::max(currentHealth, 0));
    healthText->color = healthTextGradient.Evaluate(1 - left);
}

// The arena

std::string GolemBossRoad::GetData() const {
    return ToJsonText(GolemBossRoadData{golemBoss->GetData(), floorPiece->GetData()});
}

void GolemBossRoad::SetData(const std::string& data) {
    const auto settings = TryJson<GolemBossRoadData>("golem-arena", data);
    // Unreadable text leaves both the golem and the floor unchanged.
    if (!settings) return;
    golemBoss->SetData(settings->GolemBossData);
    floorPiece->SetData(settings->FloorPieceData);
}

void GolemBossRoad::OnCreate() { ListenToLevelLoads(); }

// Each kind of level load leads to the same collection. The subscriptions share one lifetime, so
// DropLevelLoads ends them together.
void GolemBossRoad::ListenToLevelLoads() {
    using E = GameEvents;
    Bus().Subscribe<E::OnNextLevelLoaded>(levelLoads, [this](const auto& loaded) { CollectItems(loaded.patterndata); });
    Bus().Subscribe<E::OnBossLevelLoaded>(levelLoads, [this](const auto& loaded) { CollectItems(loaded.patterndata); });
    Bus().Subscribe<E::OnChallangeLevelLoaded>(levelLoads,
                                               [this](const auto& loaded) { CollectItems(loaded.patterndata); });
    Bus().Subscribe<E::OnPuzzleLevelLoaded>(levelLoads,
                                            [this](const auto& loaded) { CollectItems(loaded.patterndata); });
}

void GolemBossRoad::OnStart() {
    entering = OnBall(enterCollider->TriggerEntered(), this, [this](Ball& ball) { OnBallEnter(ball); });
    golemBoss->Initialize(*this);
}

/// The items whose place lies within the arena's outline, a moment after the level has been built.
void GolemBossRoad::CollectItems(const PatternData* level) {
    // The pointer is read only after the delay, so the level data has to live that long. Aborting
    // the earlier run keeps two loads in quick succession from both adding to the list.
    levelData = level;
    uids.clear();
    checkItemsRun.Abort();
    checkItemsRun = Run::After(this, kCollectDelay, [this] {
        if (!levelData) return;
        const Transform& box = boxCollider->transform;
        const Vec3 centre = box.Position() + box.Rotation() * boxCollider->Center();
        const Vec3 half = boxCollider->Size() / 2.f;
        for (const LevelObjectData& record : levelData->LevelObjectDatas) {
            // Turns the record's place into the box's own axes, so a rotated arena is tested
            // correctly; the transform's scale is not applied. With half sizes of 5, 2 and 10, a
            // local place of (4, 1, -9) is inside and (6, 0, 0) is not. The border counts as
            // inside.
            const Vec3 local = glm::inverse(box.Rotation()) * (record.Position - centre);
            if (glm::all(glm::lessThanEqual(glm::abs(local), half))) uids.push_back(record.UID);
        }
    });
}

void GolemBossRoad::OnBallEnter(Ball& ball) {
    if (ball.IsCloneBall() || !golemBoss->IsAlive()) return;
    // Enter sets the flag at once, so the next ball of the same swarm cannot start the fight
    // again.
    if (!isActive) return Enter(ball);
    if (!IsListed(spawnBalls, ball)) SleepAll();
}

void GolemBossRoad::Enter(Ball& ball) {
    golemBoss->StartAnimations();
    Bus().Fire<GameEvents::OnCloneRaised>();
    inputCount = 0;
    isActive = true;
    using E = GameEvents;
    Bus().Subscribe<E::OnGameRevive>(fightNotices, [this] { inputCount = 0; });
    // Balls spawned during the fight are listed for two uses: OnBallEnter does not put the swarm
    // to sleep for them, and ResetItem can remove them.
    Bus().Subscribe<E::OnBallBatchSpawned>(fightNotices, [this](const E::OnBallBatchSpawned& batch) {
        for (const auto& spawned : batch.Balls) {
            if (spawned) ListOnce(spawnBalls, *spawned);
        }
    });
    Bus().Subscribe<E::OnAimBall>(fightNotices, [this] { OnAimBall(); });
    Bus().Subscribe<E::OnBallThrowed>(fightNotices, [this] { OnBallThrowed(); });

    SleepAll();
    Aim().LockManuelInput();
    Hub().IndicatorHandler().SetCanShow(false);
    // The ball is made the player's before the sweep, which is not told by argument which ball to
    // spare.
    Registry().SetPlayerBall(&ball, false);
    Registry().RemoveAllBallsExcept();
    Park(ball);

    Hub().Holders().Hold(*this);
    Hub().CameraMovement().SetSecondaryTarget(*cameraPoint, false, false, 0);
    Bus().Fire<GameEvents::OnGolemBossRoadEntered>();
}

void GolemBossRoad::Park(Ball& ball) {
    playerBall = Lease<Ball>(ball);
    Still(ball);
    HoldCostume(ball, true);
    // The callback holds its own lease on the ball, so it does nothing if that ball is gone by the
    // end of the move, whatever playerBall refers to by then.
    tween::Move(playerBall, ball.transform, revivePoint->Position(), kParkSeconds)
        .OnComplete([this, parked = playerBall] {
            if (parked) OnParked(*parked);
        });
}

void GolemBossRoad::OnParked(Ball& ball) {
    HoldCostume(ball, false);
    Registry().AddBall(ball, false);
    Aim().UnLockManuelInput();
    // Stilled a second time, so that no speed picked up during the move carries into the aim.
    Still(ball);
    Registry().SetBallValues(ball);
    Hub().IndicatorHandler().SetCanShow(true);
    Hub().IndicatorHandler().Show();
    // Selection comes last, once the ball is registered, its values are set and the indicator may
    // show.
    Aim().OnSelectedBall(ball, false);
}

void GolemBossRoad::OnBallThrowed() {
    Aim().LockManuelInput();
    enterCollider->gameObject.SetActive(false);
    if (speedTrigger) speedTrigger->SetActive(false);
    SetShot(true);
    ++inputCount;
}

void GolemBossRoad::OnAimBall() {
    if (inputCount > 1) Hub().LevelFail();
}

// Every notice ends with the golem, as when the arena is destroyed: a throw or an aim after it is no fight's.
void GolemBossRoad::OnBossDied() {
    // From here CanRevive answers false, though the arena stays active.
    isBossDied = true;
    DropLevelLoads();
    DropFightNotices();
    HapticFeedback::Haptic(HapticTypes::MediumImpact);
    // The dying golem's balls are no throw of the arena's, so their rest must not lose the level.
    SetShot(false);
    Run::After(this, golemBoss->DeathAnimLength() + kExitAfterDeath, [this] { Exit(); });
}

// Undoes what Enter took: input, the secondary camera target and the hold on the room.
void GolemBossRoad::Exit() {
    DropFightNotices();
    Aim().EnableMovementInput();
    Aim().UnLockManuelInput();
    Hub().CameraMovement().SetSecondaryTargetNull();
    SetShot(false);
    Hub().Holders().Release(*this);
    Bus().Fire<GameEvents::OnGolemBossRoadExited>();
    // The reward is the road's now: its balls are watched as after a pop, and the farthest is aimed next.
    Hub().Thrower().ResumeWatch();
}

void GolemBossRoad::DropLevelLoads() {
    levelLoads.Renew();
    // A collection still waiting out its delay is cancelled too, so the list cannot change after
    // the golem's death.
    checkItemsRun.Abort();
}

void GolemBossRoad::DropFightNotices() { fightNotices.Renew(); }

void GolemBossRoad::ResetItem() {
    if (!isActive || !golemBoss->IsAlive()) return;
    SetShot(false);
    Hub().Thrower().SetFailTimer(kReviveFailTimer);
    inputCount = 1;
    // The ball that is the player's at the revive survives, which need not be the one first
    // parked. Both removals below compare against it.
    Ball* kept = Registry().GetPlayerBall();
    // The list is emptied before the removals start, so the loop walks a copy that nothing else
    // can change.
    for (const auto& ball : std::exchange(spawnBalls, {})) {
        if (ball && ball.Get() != kept) Registry().ForceRemoveBall(ball.Get());
    }
    if (playerBall && playerBall.Get() != kept) Registry().ForceRemoveBall(playerBall.Get());
    golemBoss->ResetGolem();
    playerBall = kept ? Lease<Ball>(*kept) : Lease<Ball>();
    // Uses the list gathered at level load, so only items inside the arena are rebuilt.
    LevelPatternLoader::Instance()->ClearAndLoadLevelItems(uids);
}

}  // namespace vorrkal
