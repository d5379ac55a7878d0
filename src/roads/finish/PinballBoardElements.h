#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Pools.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/Engine.h"
#include "level/data/ItemContracts.h"
#include "level/data/ObstacleItem.h"
#include "level/items/WallMultiplier.h"

namespace engine {
class Animator;
class ParticleSystem;
class WorldText;
}  // namespace engine

/// What the balls bounce off on the pinball board. Forces and limits are the remote `pinball_...` settings.
namespace vorrkal {

class Ball;

/// The balls that the board's walls have made, which no wall multiplies again. Every board has its own.
class PinballSpawnedBalls : public Component {
public:
    static constexpr size_t kMostBalls = 600;  ///< Beyond it a wall only reflects: a frame must stay affordable.
    std::vector<Lease<Ball>> balls;
};

/// Unit direction towards the board's centre line from a part at that local x, along the parent's right axis.
Vec3 TowardsCentre(const Transform& part);
/// 1, -1, 2, -2 ... times the split size: where the i-th new ball stands beside the one that hit the wall.
float WallSplitOffset(int i);
/// Takes a ball out of the road's physics onto the board, which is level: its height stays, so that it need not touch
/// the felt, and it meets other balls only while `pinball_ball_collision` is on.
void FreeOnBoard(Ball& ball);
/// Switches the ball to passing through other balls for `pinball_bounce_no_collision_duration` seconds.
void PassThroughBallsForAWhile(Ball& ball);

/// Reflects every ball that hits it towards the board's centre, and multiplies each ball once into a row of new ones.
class WallMultiplierLevelEnd : public Component, public ICustomData, public IPoolable {
public:
    int value = 0;
    WallMultiplierType wallType = WallMultiplierType::Add;
    Ref<WorldText> wallText;
    Ref<ParticleSystem> multiplyParticle;
    Ref<Animator> animator;  ///< With the bool "isTriggered".
    Subject<> onCloneRaised;
    float triggerRestoreWait = 0.3f;

    void SetData(const std::string& data) override;
    std::string GetData() const override;
    void OnSpawn() override;
    int SpawnAmount() const { return spawnAmount; }

    /// The new balls, alongside `ball` across `side`, with its speed and spin; `skinName` falls back to the equipped.
    static void SpawnWallMultiplierBallsAtPosition(Ball& ball, int count, Vec3 side, const std::string& skinName,
                                                   std::vector<Lease<Ball>>& spawned);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override { OnHit(collision); }
    void OnCollisionStay(const Collision& collision) override { OnHit(collision); }
    void OnHit(const Collision& collision);
    void OnBallTriggered(Ball& ball, Vec3 point, bool spawn, bool isReverseExtraForce);
    void SetDirectionalSpawn(Ball& ball, Vec3 point, bool spawn, bool isReverseExtraForce);
    /// Of `spawnAmount`, how many new balls there is room for.
    int RoomOnBoard(const std::vector<Lease<Ball>>& spawned) const;
    void SetValues();
    std::vector<Lease<Ball>>& SpawnedBalls();
    Routine HitRoutine();

    int spawnAmount = 0;
    Vec3 extraForceDirection;
    std::vector<Lease<Ball>> triggeredBalls;
    RoutineHandle triggerRestoreCoroutine;
    Subscription closed;
};

/// Knocks each ball away from where it hit, optionally towards the board's centre, and flashes.
class BumperTrapLevelEnd : public ObstacleItem, public ICustomData, public IPoolable {
public:
    bool IsExtraForceActive = false;
    bool IsAnimate = true;
    Ref<Transform> model;    ///< What squashes.
    Subject<float> onFlash;  ///< 1 at rest, up to 1.2 at a hit: the brightness of its colour.

    void SetData(const std::string& data) override;
    std::string GetData() const override;
    void OnSpawn() override;

private:
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Animate();

    Vec3 extraForceDirection, defaultScale{1};
    Sequence scaleAnimSequence, colorAnimSequence;
};

/// Knocks each ball back along the contact and plays its bump once in a while.
class AnimatedBumperTrapLevelEnd : public ObstacleItem, public ICustomData {
public:
    Ref<Animator> animator;
    std::string animTriggerString = "Bump";

    void SetData(const std::string&) override {}
    std::string GetData() const override { return R"({"value":0})"; }

private:
    void OnCollisionEnter(const Collision& collision) override;

    bool isUsed = false;
};

/// A swinging arm that turns back and forth for ever and punches the balls it meets.
class PinballAnimatedPusher : public Component {
public:
    Ref<Transform> animatedPart;
    float upDuration = 0.25f, downDuration = 0.5f;
    Ease upEase = Ease::OutBack, downEase = Ease::InOutSine;
    float waitOnLoopDuration = 1, waitOnTargetDuration = 0.2f;
    float defaultY = -100, targetY = -60;
    float power = 60;

private:
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;

    Sequence sequence;
    bool isUsed = false;
};

/// A solid wall that kicks every ball away from itself, and glows at each kick.
class PusherWall : public Component {
public:
    float power = 120;
    Subject<> onPushed;  ///< For the glow, over 0.25 s.

    Lease<Ball> ball;  ///< The last ball pushed.

private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// Takes a ball through its path, and shoots it out of the last point.
class PinballTube : public Component {
public:
    std::vector<Ref<Transform>> tubePath;  ///< At least two.
    float moveDuration = 3;
    float throwPower = 30;

    void Carry(Ball& ball);

private:
    void OnEnable() override { initialized = false; }
    const std::vector<Vec3>& Path();

    bool initialized = false;
    std::vector<Vec3> path;
};

/// The tube's mouth.
class PinballTubeTrigger : public Component {
public:
    Ref<PinballTube> pinballTube;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vorrkal
