#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Gradient.h"
#include "engine/text/WorldText.h"
#include "foundation/scheduling/Run.h"
#include "level/data/ItemContracts.h"
#include "roads/rooms/RoomHolders.h"
#include "session/balls/Ball.h"

namespace vorrkal {

class FloorPiece;
class GolemBossRoad;
struct PatternData;

/// The golem's settings text.
struct GolemBossData {
    int MaxHealth = 0;
    int BallCount = 0;

    void Fields(auto& f) { f("MaxHealth", MaxHealth)("BallCount", BallCount); }
};

/// The arena's settings text: the golem's and the floor's, each as a text of its own.
struct GolemBossRoadData {
    std::string GolemBossData;
    std::string FloorPieceData;

    void Fields(auto& f) { f("GolemBossData", GolemBossData)("FloorPieceData", FloorPieceData); }
};

/// A stone golem with a count of health. Each ball that touches it costs it one; every few seconds it stamps, and the
/// blast takes the balls around it. At no health it falls, gives its balls, and the block behind it goes.
class GolemBoss : public Component, public ICustomData {
public:
    static constexpr float kIdleFade = 0.25f, kAttackFade = 0.15f, kHitFade = 0.1f, kDeathFade = 0.1f;
    static constexpr float kFirstAttackWait = 0.5f, kAttackShare = 0.9f, kHitLockShare = 0.3f;
    static constexpr float kRestMin = 5, kRestMax = 8;

    int maxHealth = 20;
    int ballCount = 30;  ///< Released at its death.
    Ref<WorldText> healthText;
    Gradient healthTextGradient;   ///< By the share of health lost.
    Ref<Transform> healthBarFill;  ///< Scaled along X by the share of health left.
    /// The states "Idle", "Attack", "Hit" and "Death"; "Attack" passes the event "attack_explosion" and "Death"
    /// passes "death_explosion".
    Ref<Animator> animator;
    Ref<Transform> ballsForceDirection;  ///< Where the reward leaves, and which way.
    std::vector<Ref<ParticleSystem>> explosions;
    float explosionRadius = 6;
    LayerMask explosionLayers = 0;
    Ref<ParticleSystem> deathExplosion;
    Template ballHitParticle;
    Ref<Transform> roadBlock;  ///< Stands in the way until the death explosion.

    std::string GetData() const override;
    void SetData(const std::string& data) override;

    void Initialize(GolemBossRoad& road);
    /// Full health, and the attacks begin.
    void StartAnimations();
    void ResetGolem();
    float DeathAnimLength() const { return deathAnimLength; }
    int CurrentHealth() const { return currentHealth; }
    bool IsAlive() const { return currentHealth > 0; }

private:
    void OnTriggerEnter(Collider& other) override;
    void Hit(Ball& ball);
    void PlayHitReaction();
    void Die();
    void ShowHealth();
    void StopRoutines();
    Routine AttackCycle();
    void OnAttackExplosion();
    void OnDeathExplosion();

    Ref<GolemBossRoad> road;
    int currentHealth = 0;
    float hitAnimLength = 0, attackAnimLength = 0, deathAnimLength = 0;
    bool canHitAnim = true;
    RoutineHandle animRoutine;
    Run hitRun, hideRun;
};

/// An arena on the road that holds a golem. The first ball in is parked on the start point and the player has one
/// throw in it; the items in the arena are there to multiply that ball. A revive rebuilds them, heals the golem and
/// gives the throw back. When the golem dies, the road behind it opens.
class GolemBossRoad : public Component, public ICustomData, public IResettableItem, public GolemArenaHolder {
public:
    static constexpr float kParkSeconds = 1.1f;
    static constexpr float kCollectDelay = 0.5f;

    Ref<GolemBoss> golemBoss;
    Ref<FloorPiece> floorPiece;
    Ref<Collider> enterCollider;   ///< Its object goes with the throw.
    Ref<GameObject> speedTrigger;  ///< Goes with the throw.
    Ref<Transform> cameraPoint;
    Ref<Transform> revivePoint;    ///< Where the ball is parked.
    Ref<BoxCollider> boxCollider;  ///< The arena's outline, for the items within it.

    std::string GetData() const override;
    void SetData(const std::string& data) override;

    bool CanRevive() const override { return isActive && !isBossDied; }
    Vec3 GetRevivePoint() const override { return revivePoint->Position(); }
    void ResetItem() override;
    GameObject& GetGameObject() const override { return gameObject; }

    void OnBossDied();

    bool IsActive() const { return isActive; }
    bool IsBossDied() const { return isBossDied; }
    int InputCount() const { return inputCount; }
    const std::vector<int64_t>& ItemUids() const { return uids; }
    Ball* ParkedBall() const { return playerBall.Get(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void ListenToLevelLoads();
    void CollectItems(const PatternData* level);
    void OnBallEnter(Ball& ball);
    void Enter(Ball& ball);
    void Park(Ball& ball);
    void OnParked(Ball& ball);
    void OnBallThrowed();
    void OnAimBall();
    void Exit();
    void DropLevelLoads();
    void DropFightNotices();

    const PatternData* levelData = nullptr;
    std::vector<int64_t> uids;
    std::vector<Lease<Ball>> spawnBalls;
    Lease<Ball> playerBall;
    Lifetime levelLoads, fightNotices;
    Subscription entering;
    Run checkItemsRun;
    int inputCount = 0;
    bool isActive = false;
    bool isBossDied = false;
};

}  // namespace vorrkal
