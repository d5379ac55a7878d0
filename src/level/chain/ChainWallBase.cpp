/*
 * Holds the part of a chain wall that does not depend on how balls are weighed. A subclass starts
 * the counting, lists each ball that enters and passes the damage on; enough damage breaks the
 * wall, and the explosion follows after a short delay. Other components follow along through the
 * subjects, so the order in which these fire matters.
 */
#include "level/chain/ChainWallBase.h"

#include "engine/physics/Joint.h"
#include "engine/render/Renderer.h"
#include "engine/text/WorldText.h"
#include "level/triggers/BallTrigger.h"
#include "session/HapticFeedback.h"
#include "session/balls/Ball.h"
#include "session/camera/CameraFeedback.h"
#include "session/hub/GameStatusHandler.h"
#include "session/sound/SFXPlayer.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

constexpr float kDepthPerBall = 0.15f;
constexpr float kHideDelay = 5;

}  // namespace

void ChainWallBase::ShareMaterial(Color color) {
    // All links then point to one material, so a later change of its color shows on the whole
    // chain. The list of renderers must not be empty, or at() throws.
    material = MakeMaterial(*renderers.at(0)->materials.at(0));
    material->color = color;
    for (const auto& renderer : renderers) renderer->materials.at(0) = material;
}

void ChainWallBase::StartCounting() {
    counting = OnBall(collider->TriggerEntered(), this, [this](Ball& ball) { OnBallEntered(ball); });
}

bool ChainWallBase::AddBall(Ball& ball) {
    if (IsListed(balls, ball)) return false;
    balls.emplace_back(ball);
    return true;
}

void ChainWallBase::ShowCount(int count) { countText->SetText(std::to_string(count)); }

void ChainWallBase::ApplyDamage(int damage) {
    // With maxCount 5, a damage of 3 shows 2; from 5 on it shows 0, never a negative number.
    ShowCount(damage < maxCount ? maxCount - damage : 0);
    colliderRoot->SetLocalScale({1, 1, 1 + kDepthPerBall * float(balls.size())});
    damage < maxCount ? OnChainValueChanged.Emit(*this, maxCount) : Break();
}

void ChainWallBase::Break() {
    counting.End();
    collider->SetEnabled(false);
    // Set before the events go out, so that a listener that asks IsBroken gets the new state, as
    // ChainSag does in its physics step.
    broken = true;
    onBroken.Emit();
    OnChainValueChanged.Emit(*this, maxCount);
    OnChainBreak.Emit();
    OnStopBehaviour.Emit();
    tween::DelayedCall(this, kSnapDelay, [this] { Explode(); });
}

void ChainWallBase::Explode() {
    HapticFeedback::Haptic(HapticTypes::MediumImpact);
    CameraFeedback::Instance().Shake(ShakeTypes::Medium);
    SFXPlayer::Instance()->PlayChainBreak();
    // ChainSag makes the links non-kinematic in answer to this, before the force below is added.
    onSnapped.Emit();
    for (const auto& link : bodies) {
        link->SetConstraints(Constraints::FreezeRotationX | Constraints::FreezeRotationZ);
        link->gameObject.SetLayer(layer::kStickman);
    }
    targetJoint->SetEnabled(false);
    targetBody->gameObject.Destroy();
    for (const auto& end : {leftBody, rightBody})
        end->AddExplosionForce(explosionForce, explosionPoint->Position(), explosionRadius, upwardsModifier, forceMode);
    GameStatusHandler::Instance()->MovementController().UnLockManuelInput();
    tween::DelayedCall(this, kHideDelay, [this] { gameObject.SetActive(false); });
}

}  // namespace vorrkal
