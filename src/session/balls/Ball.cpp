/*
 * Moves a ball between its states: held at road height, free to fall, on a special road, frozen,
 * or back in the pool. A held ball has its vertical position frozen, so its height comes from
 * SetOnRoad and from the slope and bump steps in OnPhysicsStep, which place the body directly.
 * Values recorded in OnCreate are what the reset methods return to, so a reused ball carries
 * nothing over from its last use that they cover. Speed changes share one tween.
 */
#include "session/balls/Ball.h"

#include "engine/physics/Queries.h"
#include "engine/render/Renderer.h"
#include "foundation/GameConstants.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/ConfigVars.h"
#include "session/balls/BallContainer.h"
#include "session/balls/GamePoolManager.h"
#include "session/hub/GameStatusHandler.h"
#include "session/skins/SkinContainer.h"

namespace vorrkal {
namespace {

constexpr float kConstraintFreeSeconds = 2;
constexpr float kGroundRayLength = 20;
/// How long, and how many units from where it was measured, a slope is trusted.
constexpr int kSlopeSteps = 7;
// Measured in a straight line from the foothold, height included.
constexpr float kSlopeReach = 6;

bool IsPathOptimized() { return ConfigVars::Instance().new_path_optimization_on; }

}  // namespace

void Ball::OnCreate() {
    Bus().Subscribe<GameEvents::OnFeverModeEnded>(this, &Ball::CloseTrail);
    Bus().Subscribe<GameEvents::OnMagnetDeactivated>(this, &Ball::ResetMagnet);
    const auto meshes = GetComponentsInChildren<MeshRenderer>();
    // Recorded before play changes anything; EnableAll, ChangeToOriginalLayer and ResetValues
    // restore from it.
    original = {gameObject.Layer(),
                body->Mass(),
                body->MaxAngularVelocity(),
                baseCollider->material,
                meshRenderer->materials.at(changedMaterialId),
                {meshes.begin(), meshes.end()}};
}

void Ball::OnPhysicsStep() {
    if (marks.isOnCapsuleRoad) body->SetVelocity(ClampLength(body->Velocity(), GameConstants::BALLS_CLAMP_VELOCITY));
    if (marks.isFarthest && isMagnet && magnetData) PullWithMagnet();
    if (IsRoadBump()) FollowBump();
    if (slope.stepsLeft > 0) FollowSlope();
}

// Puts the ball at `downValue`, which must be up to date, and returns how far the road rose since
// the last call.
float Ball::SetOnRoad(Vec3 roadDirection) {
    const Vec3 position = body->Position();
    // While a slope is followed, the body has already been moved along it, so the old foothold is
    // the true reference. From a foothold at 2, with the ball carried to 2.4 and a new height of
    // 2.5, the rise is 0.5 and not 0.1.
    const float rise = downValue - (slope.stepsLeft > 0 ? slope.foothold.y : position.y);
    body->MovePosition(WithY(position, downValue));
    slope = {};
    if (std::abs(roadDirection.y) < 1e-3f) return rise;
    const Vec3 level = WithY(roadDirection, 0);
    // The vector's dot product with a way along the road gives the height gained. Direction (0,
    // 0.6, 0.8) gives (0, 0, 0.75), so 2 units along Z add 1.5. The floor of 0.1 avoids a division
    // by zero on a nearly vertical road.
    slope = {WithY(position, downValue), level * (roadDirection.y / std::max(SqrLength(level), 0.1f)), kSlopeSteps};
    // The first of the seven steps is used up here, which leaves six for the physics steps.
    FollowSlope();
    return rise;
}

// The registry comes round only every few frames, in which a fast ball would sink halfway into a hill.
void Ball::FollowSlope() {
    // Counted before the checks below, so a slope also runs out while the ball is free or
    // kinematic.
    --slope.stepsLeft;
    const Vec3 position = body->Position();
    // Half a step of travel is added, so the height suits the middle of the coming move and not
    // its start.
    const Vec3 way = position + body->Velocity() * (kPhysicsStepSeconds / 2) - slope.foothold;
    if (isFree || marks.castsGroundRay || body->IsKinematic() || Length(way) > kSlopeReach) return;
    body->MovePosition(WithY(position, slope.foothold.y + glm::dot(slope.risePerUnit, way)));
}

void Ball::FollowBump() {
    const Vec3 position = body->Position();
    const auto hit = physics::Raycast(position, -kUp, kGroundRayLength, LayerBit(layer::kNoPlayerCollision));
    if (!hit) return;
    // The steeper the bump, the smaller the lift: a half height of 0.5 and a normal with Y 0.8 put
    // the centre 0.4 above the hit.
    const float lift = Normalized(hit->normal).y * baseCollider->WorldBounds().extents.y;
    body->MovePosition(WithY(position, hit->point.y + lift));
}

// With path optimization the live height counts, otherwise the one last stored.
float Ball::GetDownPosition() const { return IsPathOptimized() ? transform.Position().y : downValue; }

void Ball::SetRandomUniqueID() {
    // Only the id is taken from the picked prefab; this ball's other properties stay as they are.
    balluniqueID = Of(Random().Pick(SkinContainer::Instance().GetCurrentSkinValue().BallPrefabs)).balluniqueID;
}

void Ball::SetSpeedAtLimit(float speedLimit, float duration) {
    // A negative limit switches this off, and a ball already slower is not sped up.
    if (speedLimit >= 0 && GetSpeed() > speedLimit) TweenVelocity(ClampLength(body->Velocity(), speedLimit), duration);
}

void Ball::DecreaseSpeed(float decreaseAmount, float duration) {
    const float speed = GetSpeed();
    // The direction is kept while the length shrinks: 4 off a speed of 10 scales by 0.6, and
    // taking off more than the speed stops the ball. At speed 0 the division would fail, hence the
    // check.
    if (speed > 0) TweenVelocity(body->Velocity() * (std::max(speed - decreaseAmount, 0.f) / speed), duration);
}

// A share of the present velocity: 50 halves it, 100 keeps it.
void Ball::ChangeSpeed(float percentage, float duration) {
    TweenVelocity(body->Velocity() * (percentage / 100), duration);
}

void Ball::TweenVelocity(Vec3 target, float duration) {
    // Two running tweens would both write the velocity, so the older one goes first.
    KillSpeedTween();
    speedTween = tween::To<Vec3>(
        Lease(this), [this] { return body->Velocity(); }, [this](Vec3 now) { body->SetVelocity(now); }, target,
        duration);
}

void Ball::SetFree(bool free) {
    isFree = free;
    // Free balls get a layer of their own only with path optimization; otherwise the flag alone
    // tells them apart.
    if (IsPathOptimized()) gameObject.SetLayer(free ? FREE_BALL_LAYER : BALL_LAYER);
}

void Ball::Hold() {
    SetRigidbodyConstraints(Constraints::FreezePositionY);
    SetFree(false);
}

void Ball::OnTriggerFree() {
    SetFree(true);
    SetRigidbodyConstraints(Constraints::None);
}

void Ball::ConstraintFree() {
    OnTriggerFree();
    tween::DelayedCall(Lease(this), kConstraintFreeSeconds, [this] {
        // The height where the ball ended up is taken before Hold freezes it there.
        downValue = GetDownPosition();
        Hold();
    });
}

// The bump and spiral marks are cleared, so their handling stops, and the capsule mark makes
// OnPhysicsStep cap the speed instead.
void Ball::SetForCapsuleRoad() {
    marks.isRoadBump = marks.isOnSpiralRoad = false;
    marks.isOnCapsuleRoad = true;
    OnTriggerFree();
}

void Ball::DisableCapsuleRoad() {
    marks.isOnCapsuleRoad = marks.isDontDestroy = false;
    Hold();
    BallContainer::Instance().AddBallToList(*this);
}

void Ball::SetForSpiraleRoad(const PhysicsMaterial& material) {
    marks.isOnSpiralRoad = true;
    marks.isDontDestroy = false;
    OnTriggerFree();
    ChangePhysicMaterial(material);
    clampSpeed = true;
}

void Ball::DisableSpiraleRoad() {
    marks.isOnSpiralRoad = marks.isDontDestroy = false;
    Hold();
    ChangePhysicMaterialOriginal();
}

void Ball::Freeze() {
    Sleep();
    SetRigidbodyConstraints(Constraints::None);
    SetIsKinematic(true);
    ControlCollider(false);
}

void Ball::DisableAll() {
    gameObject.SetLayer(layer::kThrowBall);
    Freeze();
}

// Undoes DisableAll and Freeze, but leaves `isFree` as it is; ResetForPool clears that itself.
void Ball::EnableAll() {
    gameObject.SetLayer(original.layer);
    SetRigidbodyConstraints(Constraints::FreezePositionY);
    SetIsKinematic(false);
    ControlCollider(true);
}

void Ball::ChangeToOriginalLayer(float delay) {
    if (delay <= 0) return gameObject.SetLayer(original.layer);
    tween::DelayedCall(Lease(this), delay, [this] { gameObject.SetLayer(original.layer); });
}

void Ball::Remove(bool isFail) {
    Hold();
    clampSpeed = true;
    BallContainer::Instance().RemoveBall(this, isFail);
}

void Ball::TakeOutOfPlay() {
    SetFree(true);
    SetRigidbodyConstraints(Constraints::FreezeAll);
    SetIsKinematic(true);
    gameObject.SetActive(false);
    Remove(false);
}

void Ball::RemoveFromList(bool isFail) { BallContainer::Instance().RemoveBallFromList(this, isFail); }

void Ball::OnTriggerMoneyClaim(float removeDuration, float priceDuration) {
    GameStatusHandler* hub = GameStatusHandler::Instance();
    // This timer belongs to the hub and not to the ball, so the claim is still paid if the ball
    // has gone by then, at the place where it was claimed. The removal below belongs to the ball.
    tween::DelayedCall(hub, priceDuration, [hub, ball = Lease(this), claimedAt = transform.Position()] {
        hub->BallClaimed(ball ? ball->transform.Position() : claimedAt);
    });
    tween::DelayedCall(Lease(this), removeDuration, [this] { Remove(false); });
}

void Ball::Attach(Lease<GameObject>& slot, const Template& source) {
    // The old attachment goes back first, even when the new source is empty, so a slot holds one
    // object at most.
    Detach(slot);
    if (!source) return;
    slot = GamePoolManager::Instance()->SpawnObj(source, transform.Position());
    slot->transform.SetParent(transform);
    slot->transform.SetLocalPosition({});
}

void Ball::Detach(Lease<GameObject>& slot) {
    // The slot is emptied before the release, so a second call finds nothing to release.
    if (GameObject* attached = std::exchange(slot, {}).Get()) Pools::Instance().Release(*attached);
}

void Ball::SetTrail() {
    Attach(trail, BallContainer::Instance().BallTrail);
    CloseTrail();
}

void Ball::OpenTrail() {
    // The trail is spawned on first use. Without a trail template the slot stays empty, hence the
    // second check.
    if (!trail) SetTrail();
    if (trail) trail->SetActive(true);
}

void Ball::CloseTrail() {
    if (trail) trail->SetActive(false);
}

void Ball::OnDespawn() {
    ResetPowerPunch();
    ResetParticles();
}

void Ball::ResetForPool() {
    type = BallType::Ball;
    EnableAll();
    body->SetUseGravity(true);
    Sleep();
    SetFree(false);
    clampSpeed = true;
    ResetJello();
    ResetMagnet();
    CloseGrassMaskTrail();
    ResetPowerPunch();
    // This must follow SetFree, which may have set the ball layer; here the original layer is put
    // back.
    ResetValues();
}

void Ball::ResetValues() {
    gameObject.SetLayer(original.layer);
    transform.SetLocalScale(1);
    body->SetMass(original.mass);
    body->SetMaxAngularVelocity(original.maxAngularVelocity);
    ChangePhysicMaterialOriginal();
    distance = downValue = 0;
    measuredAt = -1;
    for (auto* particle : {&lavaBurnParticle, &effectParticle, &levelEndBallParticle}) Detach(*particle);
    marks = {};
    slope = {};
    isPipeBall = isPreDead = stopMagnetForce = IsGateEffected = false;
}

}  // namespace vorrkal
