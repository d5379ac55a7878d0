#pragma once

#include <optional>

#include "engine/Core.h"
#include "engine/core/Pools.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "level/data/MagnetAreaData.h"
#include "session/Layers.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace vorrkal {

struct EffectData;

enum class BallType {
    Ball,          ///< In play.
    Clone,         ///< Waiting to be hit; road items ignore it.
    Player,        ///< Aimed and thrown next.
    LevelEndBall,  ///< A large waiting ball at the finish.
};

/// For a road item that a magnet ball draws in. Its collider lies on the balls' layer.
class IMagnetTarget {
public:
    virtual void OnMagneted(const MagnetAreaData& magnet, Rigidbody& magnetBody) = 0;

protected:
    ~IMagnetTarget() = default;
};

/// Every ball of the game. Balls are pooled, so keep a `Lease<Ball>`: like the ball's own tweens and delayed calls, it
/// ends when the ball is released. Those delays count real time.
class Ball : public Component, public IPoolable {
public:
    static constexpr int BALL_LAYER = layer::kPlayer;
    static constexpr int FREE_BALL_LAYER = layer::kFreeBall;
    static constexpr float kRadius = 0.5f;

    /// The dormant ball of a template, which holds the template's id.
    static Ball& Of(const Template& ballTemplate) { return ballTemplate.Dormant().Get<Ball>(); }

    // Set by the template.
    Ref<Rigidbody> body;
    Ref<Collider> baseCollider;
    Ref<MeshRenderer> meshRenderer;
    size_t changedMaterialId = 0;  ///< The slot of `meshRenderer` that special states repaint.
    bool isNoNoiseJelly = false;

    int balluniqueID = 0;  ///< Of its template.
    BallType type = BallType::Ball;
    float distance = 0;      ///< Along the road, as last measured.
    float downValue = 0;     ///< The height of its centre when it lies on the road there.
    double measuredAt = -1;  ///< The game time of that measurement.
    bool clampSpeed = true;
    bool isPipeBall = false;  ///< Out of a side pipe; never the farthest ball.
    bool isPreDead = false;   ///< Caught by a trap; never the farthest ball.
    bool stopMagnetForce = false;
    bool IsGateEffected = false;
    int LevelEndBallCount = 0;  ///< How many balls a level-end ball pops into.
    float MagnetClampSpeed = kMagnetClampSpeed;

    Rigidbody& Body() const { return *body; }
    Collider& BaseCollider() const { return *baseCollider; }
    int BallUniqueID() const { return balluniqueID; }
    BallType Type() const { return type; }
    bool IsCloneBall() const { return type == BallType::Clone; }
    /// Left to physics: the registry neither holds it on the road nor limits its speed.
    bool IsFree() const { return isFree; }
    bool IsFarthest() const { return marks.isFarthest; }
    /// Never dropped for lagging behind.
    bool IsDontDestroy() const { return marks.isDontDestroy; }
    bool IsCapsuleRoadBall() const { return marks.isOnCapsuleRoad; }
    bool IsSpiralRoadBall() const { return marks.isOnSpiralRoad; }
    bool CastGroundRay() const { return marks.castsGroundRay; }
    bool IsRoadBump() const { return marks.castsGroundRay && marks.isRoadBump; }
    /// In the power punch's jump, during which the registry does not put it on the road.
    bool IsJumping() const { return marks.isJumping; }
    bool IsJelly() const { return isJello; }
    bool IsMagnet() const { return isMagnet; }
    GameObject* Trail() const { return trail.Get(); }
    float GetDistanceTravel() const { return distance; }
    float GetDownPosition() const;
    float GetSpeed() const { return body->Speed(); }
    /// What its shadow and costume follow.
    virtual Transform& VisibleTransform() { return transform; }

    void SetType(BallType newType) { type = newType; }
    void SetBallUniqueID(int id) { balluniqueID = id; }
    /// Takes the id of any template of the current skin.
    void SetRandomUniqueID();
    void SetDistanceTravel(float value) { distance = value; }
    void SetDownPosition(float value) { downValue = value; }
    void SetFarthest() { marks.isFarthest = true; }
    void SetNotFarthest() { marks.isFarthest = false; }
    void SetDontDestroy(bool value) { marks.isDontDestroy = value; }
    void SetRoadBump(bool value) { marks.isRoadBump = value; }
    void SetCastGroundRay(bool value) { marks.castsGroundRay = value; }

    // Physics
    void Sleep() { body->Sleep(); }
    void SetRigidbodyConstraints(Constraints constraints) { body->SetConstraints(constraints); }
    void SetIsKinematic(bool kinematic) { body->SetKinematic(kinematic); }
    void ControlCollider(bool enable) { baseCollider->SetEnabled(enable); }
    void ChangePhysicMaterial(const PhysicsMaterial& material) { baseCollider->material = material; }
    void ChangePhysicMaterialOriginal() { ChangePhysicMaterial(original.physicsMaterial); }
    /// Lifts the registry's speed limit; `UnLockClampSpeed` brings it back.
    void LockClampSpeed() { clampSpeed = false; }
    void UnLockClampSpeed() { clampSpeed = true; }
    /// Each of these three replaces the running speed tween, unless it has nothing to do.
    void SetSpeedAtLimit(float speedLimit, float duration);
    void DecreaseSpeed(float decreaseAmount, float duration);
    void ChangeSpeed(float percentage, float duration);
    void KillSpeedTween() { speedTween.Kill(); }

    // Freeing and holding
    void SetFree(bool free);
    /// Not free, with its height frozen.
    void Hold();
    /// Puts it at `downValue`, and keeps it on the slope of `roadDirection` for the few steps until the next call.
    /// Returns how far the road has risen under it since the last call.
    float SetOnRoad(Vec3 roadDirection);
    /// Free, and without constraints.
    void OnTriggerFree();
    /// The same for two seconds.
    void ConstraintFree();
    /// It follows bumps by a ray in each step.
    void EnableGroundRay() { marks.castsGroundRay = marks.isRoadBump = true; }
    void DisableGroundRay() { marks.castsGroundRay = marks.isRoadBump = false; }
    void SetForCapsuleRoad();
    void DisableCapsuleRoad();
    void SetForSpiraleRoad(const PhysicsMaterial& material);
    void DisableSpiraleRoad();
    void SetEaten();
    /// Freezes it out of play, on a layer where the registry does not remove it.
    void DisableAll();
    void EnableAll();
    void ChangeToOriginalLayer(float delay);

    /// Back to its pool, if the registry lists it. `isFail`: a hazard took it.
    void Remove(bool isFail);
    /// Stops and hides it, listed or not, and removes it without a loss.
    void TakeOutOfPlay();
    /// Out of the registry, but not out of the scene.
    void RemoveFromList(bool isFail);
    /// Pays for the ball, then removes it. It pays even if the ball has gone by then.
    void OnTriggerMoneyClaim(float removeDuration, float priceDuration);

    // Trails
    void SetTrail();
    void OpenTrail();
    void CloseTrail();
    void OpenGrassMaskTrail();
    void CloseGrassMaskTrail();

    // Special states
    /// While it is the farthest ball, it pulls waiting balls in.
    void SetMagnet();
    /// One physics step of that pull, along the road's surface.
    static void PullTowards(Rigidbody& pulled, Rigidbody& magnetBody, const MagnetAreaData& magnet, float topSpeed);
    void OnSpecialBallMagnet(IMagnetTarget& specialBall);
    void StopChainMagnet();
    void OpenMagnetTrail();
    void SetBallJello();
    void SetLavaBall();
    /// A second explosion removes the ball.
    void OnEffected(const EffectData& effect);
    void SetJellyParticle(const Template& particle);
    void SetLavaParticle(const Template& particle);
    void SetEffectParticle(const Template& particle);
    void SetLevelEndParticle(const Template& particle);
    void SpawnPowerPunchModel();
    /// Shows that model with a jump, during which nothing can be thrown.
    void SetPowerPunchBall();
    void ControlPowerPunchTrail(bool isActive);
    void SetLevelEndBall();
    void SetReachableLevelEndBall();
    /// `direction` is the road's rotation at the ball.
    virtual void UpdateCostumeMove([[maybe_unused]] Quat direction) {}

    // The pool
    void OnSpawn() override { ResetForPool(); }
    void OnDespawn() override;
    void ResetForPool();
    /// Its own layer, scale, mass and surface again, with no marks and at distance 0.
    void ResetValues();
    void ResetParticles();
    void ResetPowerPunch();
    void ResetJello();
    void ResetMagnet();

protected:
    void OnCreate() override;

private:
    static constexpr float kMagnetClampSpeed = 5;

    void OnPhysicsStep() override;
    void FollowBump();
    void FollowSlope();
    void PullWithMagnet();
    void Pull(Ball& waiting);
    void Freeze();
    void TweenVelocity(Vec3 target, float duration);
    void Repaint(std::shared_ptr<Material> material);
    /// Puts a pooled object at the ball's centre, in place of the one in `slot`.
    void Attach(Lease<GameObject>& slot, const Template& source);
    static void Detach(Lease<GameObject>& slot);

    /// What `ResetValues` clears.
    struct Marks {
        bool isDontDestroy = false, isFarthest = false;
        bool isOnCapsuleRoad = false, isOnSpiralRoad = false;
        bool castsGroundRay = false, isRoadBump = false;
        bool isLava = false, isEffected = false, isJumping = false;
    } marks;
    bool isFree = false, isMagnet = false, isJello = false;
    /// Where it was last put on a slope.
    struct Slope {
        Vec3 foothold, risePerUnit;
        int stepsLeft = 0;
    } slope;
    std::optional<MagnetAreaData> magnetData;
    Tween speedTween;

    /// As the template made it.
    struct Original {
        int layer = BALL_LAYER;
        float mass = 1;
        float maxAngularVelocity = 0;  ///< A prize of the marble race turns slowly; its next use must not.
        PhysicsMaterial physicsMaterial;
        std::shared_ptr<Material> material;
        std::vector<Ref<MeshRenderer>> meshes;
    } original;

    Lease<GameObject> trail, magnetTrail, grassMaskTrail, powerPunchTrail, powerPunchModel;
    Lease<GameObject> jellySparkParticle, lavaBurnParticle, levelEndBallParticle, effectParticle;
};

/// Balls are alike when both exist and were made from one template.
struct BallNameComparer {
    bool operator()(const Ball* a, const Ball* b) const { return a && b && a->BallUniqueID() == b->BallUniqueID(); }
};

}  // namespace vorrkal
