// The special states of a Ball: magnet, jelly, lava, explosion, power punch, level end and grass.
#include "engine/physics/Queries.h"
#include "engine/render/Renderer.h"
#include "level/data/EffectData.h"
#include "session/balls/BallContainer.h"
#include "session/effects/ShadowController.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

// Multiplies MagnetPower into the force that PullTowards adds: a power of 2 gives 100.
constexpr float kMagnetForceFactor = 50;
constexpr float kLevelEndScale = 2, kLevelEndLift = 0.55f;

/// A spiral or capsule road carries the balls, so that none is to be put at the road's height.
bool IsSwarmCarried(const GameStatusHandler& hub) { return hub.Holders().Active().CarriesBalls(); }

// The shadow is looked up by the address of the visible transform, which in a CustomBall is the
// model and not the ball itself. It must be the one that was handed to the controller's Add.
void RemoveShadow(Ball& ball) {
    if (ShadowController* shadows = ShadowController::Instance()) shadows->Remove(&ball.VisibleTransform());
}

/// Ducks, leaps with a spin, and drops back with another.
Sequence PunchJump(Transform& pivot) {
    constexpr float kDuck = 0.135f, kLeap = 0.265f, kSpin = 0.24f;
    const Vec3 ground = pivot.Position();
    const auto stretch = [&](float height, float seconds) {
        return tween::Scale(pivot, pivot, {1, height, 1}, seconds).SetEase(Ease::InQuart);
    };
    const auto spin = [&] {
        return tween::Rotate(pivot, pivot, {0, 360, 0}, kSpin, RotateMode::Beyond360).SetEase(Ease::Linear);
    };
    // Append waits for the steps before it, while Join runs beside the last appended one. The
    // whole takes 0.135 + 0.265 + 0.265 = 0.665 seconds, and each spin ends 0.025 seconds before
    // the move it goes with. The height scale passes through 0.75 and 1.5 and must end at 1, or
    // the ball would come out of the jump stretched.
    return tween::NewSequence(pivot)
        .Append(stretch(0.75f, kDuck))
        .Append(tween::Move(pivot, pivot, ground + 4.f * kUp, kLeap).SetEase(Ease::InQuart))
        .Join(stretch(1.5f, kLeap))
        .Join(spin())
        .Append(tween::Move(pivot, pivot, ground, kLeap).SetEase(Ease::InBack))
        .Join(stretch(1, kLeap))
        .Join(spin());
}

}  // namespace

// A null material leaves the present look, so a state without a material of its own still takes
// effect. `changedMaterialId` must be a slot that the renderer has.
void Ball::Repaint(MaterialPtr material) {
    if (material) meshRenderer->materials.at(changedMaterialId) = std::move(material);
}

void Ball::SetEaten() {
    SetFree(true);
    Freeze();
    RemoveShadow(*this);
}

void Ball::SetMagnet() {
    const MagnetAreaData* held = GameStatusHandler::Instance()->MagnetData();
    // The ball keeps its own copy, so a later change of the hub's data doesn't reach a ball that
    // is already a magnet.
    magnetData = held ? std::optional(*held) : std::nullopt;
    isMagnet = true;
    Repaint(BallContainer::GetMagnetMaterial());
    // The trail belongs to a ball that is being pulled, and this one now does the pulling.
    Detach(magnetTrail);
}

// The flag makes Pull halt this ball instead of drawing it on. A waiting ball also loses the
// magnet state it was given.
void Ball::StopChainMagnet() {
    stopMagnetForce = true;
    if (IsCloneBall()) ResetMagnet();
}

void Ball::OpenMagnetTrail() {
    // Pull comes through here on each call, so only the first may attach a trail and lift the
    // constraints.
    if (magnetTrail) return;
    Attach(magnetTrail, BallContainer::Instance().MagnetTrail);
    SetRigidbodyConstraints(Constraints::None);
}

void Ball::ResetMagnet() {
    Repaint(original.material);
    isMagnet = false;
    MagnetClampSpeed = kMagnetClampSpeed;
    const GameStatusHandler* hub = GameStatusHandler::Instance();
    // A free ball that was frozen here would hang in the air.
    if (hub && !IsSwarmCarried(*hub) && !isFree) SetRigidbodyConstraints(Constraints::FreezePositionY);
    Detach(magnetTrail);
}

void Ball::PullWithMagnet() {
    // Colliders with an IMagnetTarget decide for themselves how to react, even if they also have a
    // Ball. Among the other balls only waiting ones are pulled, so the magnet doesn't drag those
    // already in play.
    for (Collider* found : physics::OverlapSphere(body->Position(), magnetData->MagnetRange, LayerBit(BALL_LAYER))) {
        if (auto* target = found->GetComponent<IMagnetTarget>()) {
            OnSpecialBallMagnet(*target);
        } else if (Ball* other = found->GetComponent<Ball>(); other && other->IsCloneBall()) {
            Pull(*other);
        }
    }
}

void Ball::OnSpecialBallMagnet(IMagnetTarget& specialBall) {
    if (magnetData) specialBall.OnMagneted(*magnetData, *body);
}

void Ball::Pull(Ball& waiting) {
    Rigidbody& pulled = *waiting.body;
    // Leaves before the trail and the force, so a stopped ball comes to rest at once.
    if (waiting.stopMagnetForce) return pulled.SetVelocity({});
    Transform& model = waiting.VisibleTransform();
    // A CustomBall takes its model out of its own hierarchy to turn it. Back under the ball, the
    // model follows the pull.
    if (!model.IsChildOf(waiting.transform)) model.SetParent(waiting.transform);
    waiting.OpenMagnetTrail();
    PullTowards(pulled, *body, *magnetData, MagnetClampSpeed);
}

void Ball::PullTowards(Rigidbody& pulled, Rigidbody& magnetBody, const MagnetAreaData& magnet, float topSpeed) {
    const Vec3 position = pulled.Position();
    // Aims where the magnet will be two physics steps from now, so that the pulled ball doesn't
    // trail behind it. With steps of 0.02 seconds and a speed of 10, that is 0.4 units ahead.
    const Vec3 target = magnetBody.Position() + magnetBody.Velocity() * (2 * kPhysicsStepSeconds);
    // The direction is normalized, so the force is the same near and far.
    pulled.AddForce(Normalized(target - position) * (magnet.MagnetPower * kMagnetForceFactor));
    pulled.SetVelocity(ClampLength(pulled.Velocity(), topSpeed));
    // Only the height is corrected here: x and z are those read at the top.
    if (!IsSwarmCarried(*GameStatusHandler::Instance()))
        pulled.MovePosition(WithY(position, BallContainer::Instance().GetDownPosition(position)));
}

void Ball::SetBallJello() {
    // The exchange gives the old value, so a ball that is jelly already isn't painted again until
    // ResetJello clears the flag.
    if (std::exchange(isJello, true)) return;
    Repaint(BallContainer::GetJelloMat(isNoNoiseJelly));
}

void Ball::ResetJello() {
    Repaint(original.material);
    Detach(jellySparkParticle);
    isJello = false;
}

void Ball::SetLavaBall() {
    if (std::exchange(marks.isLava, true)) return;
    Repaint(BallContainer::GetLavaMaterial());
    SetLavaParticle(BallContainer::Instance().GetLavaParticle());
}

void Ball::OnEffected(const EffectData& effect) {
    // Cleared ahead of both ways to Remove, so that neither finds the mark still set.
    marks.isDontDestroy = false;
    // A second effect doesn't start another shrinking. It removes the ball at once, even in the
    // middle of the first.
    if (std::exchange(marks.isEffected, true)) return Remove(true);
    Repaint(effect.effectMat);
    SetEffectParticle(effect.effectParticle);
    if (effect.effectSlowDownBall) SetSpeedAtLimit(effect.effectSpeedLimitValue, effect.effectSpeedLimitDuration);
    RemoveShadow(*this);
    const Tween shrinking = tween::Scale(this, transform, effect.effectTargetScale, effect.effectScaleDownDuration)
                                .SetEase(effect.effectScaleDownEase);
    if (effect.effectRemoveOnEffectEnded) shrinking.OnComplete([this] { Remove(true); });
}

void Ball::SetJellyParticle(const Template& particle) { Attach(jellySparkParticle, particle); }
void Ball::SetLavaParticle(const Template& particle) { Attach(lavaBurnParticle, particle); }
void Ball::SetEffectParticle(const Template& particle) { Attach(effectParticle, particle); }
void Ball::SetLevelEndParticle(const Template& particle) { Attach(levelEndBallParticle, particle); }

// The magnet trail, the grass trail and the punch model are left alone. ResetMagnet,
// CloseGrassMaskTrail and ResetPowerPunch take those away.
void Ball::ResetParticles() {
    for (auto* attached :
         {&jellySparkParticle, &lavaBurnParticle, &levelEndBallParticle, &effectParticle, &powerPunchTrail})
        Detach(*attached);
}

void Ball::SpawnPowerPunchModel() {
    for (const auto& mesh : original.meshes) mesh->SetEnabled(false);
    Attach(powerPunchModel, BallContainer::Instance().PowerPunchModel);
    if (!powerPunchModel) return;
    powerPunchModel->transform.SetLocalScale(1);
    powerPunchModel->transform.SetLocalRotation({});
}

void Ball::SetPowerPunchBall() {
    SpawnPowerPunchModel();
    // A call during a jump renews the model but starts no second jump, which would hang the ball
    // under another pivot and report another start to the aim.
    if (std::exchange(marks.isJumping, true)) return;
    slope = {};
    MovementController& aim = GameStatusHandler::Instance()->MovementController();
    aim.PlayerBallAnimationStarted();

    // The jump moves, stretches and turns this pivot with the ball beneath it, so the ball's own
    // local scale and rotation needn't be animated.
    Transform& pivot = GameObject::Create("temp").transform;
    pivot.SetPosition(transform.Position());
    const Ref<Transform> parent = transform.Parent();
    transform.SetParent(pivot);
    // The ball may be gone before the 0.665 seconds are over, hence the lease. The aim is told of
    // the end either way, as it was told of the start.
    PunchJump(pivot).OnComplete([ball = Lease(this), parent, aim = Ref(aim)] {
        if (ball) {
            ball->transform.SetParent(parent.Get());
            ball->marks.isJumping = false;
        }
        tween::DelayedCall(aim, 0.05f, [aim] { aim->PlayerBallAnimationEnded(); });
    });
}

void Ball::ControlPowerPunchTrail(bool isActive) {
    if (!isActive) return Detach(powerPunchTrail);
    Attach(powerPunchTrail, BallContainer::Instance().PowerPunchTrail);
    if (powerPunchTrail) powerPunchTrail->transform.SetLocalPosition(kUp * kRadius);
}

// Leaves `isJumping` alone, since the jump clears it when it lands.
void Ball::ResetPowerPunch() {
    for (const auto& mesh : original.meshes) mesh->SetEnabled(true);
    Detach(powerPunchModel);
    Detach(powerPunchTrail);
}

void Ball::SetLevelEndBall() {
    SetReachableLevelEndBall();
    SetLevelEndParticle(BallContainer::Instance().LevelEndBallParticle);
}

void Ball::SetReachableLevelEndBall() {
    transform.SetLocalScale(kLevelEndScale);
    // Scaling about the origin makes the ball reach further down too, so it is raised to match.
    // The scale is set but the lift is added: a second call would leave the scale at 2 and the
    // ball 1.1 higher.
    transform.Translate(kUp * kLevelEndLift);
    type = BallType::LevelEndBall;
    Sleep();
}

void Ball::OpenGrassMaskTrail() {
    if (!grassMaskTrail) Attach(grassMaskTrail, BallContainer::Instance().BallGrassMaskTrail);
}

void Ball::CloseGrassMaskTrail() { Detach(grassMaskTrail); }

}  // namespace vorrkal
