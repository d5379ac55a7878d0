/*
 * Carries a blast from its trigger to the bomb's removal. `Trigger` lets only its first call
 * through to `OnBombTriggered`, which starts the animation; after the wait, a sphere query finds
 * the balls and hands each the stored effect. That effect must be in place before the blast, so
 * both the settings and the start can lead to `OnSpawned`, which fetches it. Subclasses decide
 * what sets the bomb off and which effect it carries.
 */
#include "level/items/explosions/ExplosionObject.h"

#include "engine/physics/Queries.h"
#include "foundation/BadValues.h"
#include "level/data/EffectContainer.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"

namespace vorrkal {
namespace {

// A radius of 6 gives a scale of 6 × 0.2 = 1.2.
constexpr float kAreaScalePerUnit = 0.2f;

// Null for a clone ball as for anything that is no ball, so touch and blast share one rule.
Ball* SetsOff(const Collider& collider) {
    Ball* ball = BallOf(collider);
    return ball && !ball->IsCloneBall() ? ball : nullptr;
}

}  // namespace

std::string ExplosionObject::GetData() const { return ToJsonText(BombData{explosionRadius, isIdleAnimEnabled}); }

void ExplosionObject::SetData(const std::string& data) {
    if (data.empty()) ReportBadValue("exploding ball settings", "the text is empty");
    const BombData settings = ReadItemSettings(data, BombData{explosionRadius, isIdleAnimEnabled});
    if (settings.explosionRadius < 0) ReportBadValue("explosionRadius", "it is below 0, so the blast reaches nothing");
    // A radius of -2 is reported and then becomes 0, which also keeps the area's scale from
    // turning negative.
    explosionRadius = std::max(settings.explosionRadius, 0.f);
    isIdleAnimEnabled = settings.isIdleAnimEnabled;
    if (bombAnimator) bombAnimator->SetEnabled(isIdleAnimEnabled);
    OnSpawned();
}

void ExplosionObject::OnStart() {
    // A filled name means that `SetData` has already done the setup, so it is not repeated.
    if (effectData.effectName.empty()) OnSpawned();
}

void ExplosionObject::OnSpawned() {
    bombObject->transform.SetLocalPosition({});
    SetExplosionAreaParticle();
    explosionAreaParticle->Play();
    SetEffectData();
}

void ExplosionObject::SetEffectData() { effectData = EffectContainer::Instance().First(); }

void NamedExplosion::SetEffectData() { effectData = EffectContainer::Instance().GetEffectData(effectName); }

void ExplosionObject::SetExplosionAreaParticle() {
    explosionAreaParticle->transform.SetLocalScale(explosionRadius * kAreaScalePerUnit);
}

void ExplosionObject::Trigger() {
    if (std::exchange(isTriggered, true)) return;
    OnBombTriggered();
}

void NamedExplosion::OnBombTriggered() {
    // With no animation to wait for, the whole blast is over before the stop signal goes out.
    ExplosionObject::OnBombTriggered();
    OnStopBehaviour.Emit();
}

void CollisionExplosionObject::OnCollisionEnter(const Collision& collision) {
    if (SetsOff(collision.collider)) Trigger();
}

void ExplosionObject::PlayExplosionAnimation() {
    if (!bombAnimator || animWantedDuration <= 0) return OnAnimFinished();
    // The idle setting may have switched the animator off, and the clip needs it on.
    bombAnimator->SetEnabled(true);
    // A clip of 2 seconds wanted in 0.5 runs at 2 / 0.5 = 4 times its speed. The check above keeps
    // the divisor above 0.
    bombAnimator->speed = animOriginalDuration / animWantedDuration;
    bombAnimator->SetTrigger(kExplosionTrigger);
    tween::DelayedCall(this, animWantedDuration, [this] { OnAnimFinished(); });
}

void ExplosionObject::OnAnimFinished() {
    explosionAreaParticle->Stop();
    explosionAreaParticle->Clear();
    PlayExplosinParticle();
    CreateExplosion();
}

void ExplosionObject::PlayExplosinParticle() {
    if (explosionParticle) explosionParticle->Play();
}

void ExplosionObject::CreateExplosion() {
    for (Collider* found : physics::OverlapSphere(transform.Position(), explosionRadius, explosionLayers))
        if (Ball* ball = SetsOff(*found)) EffectBall(*ball);
    OnExplosion();
}

void ExplosionObject::OnExplosion() {
    // Listeners run while the bomb is still shown and its collider is still on.
    onExplosion.Emit();
    bombCollider->SetEnabled(false);
    explosionAreaParticle->gameObject.SetActive(false);
    bombObject->SetActive(false);
}

}  // namespace vorrkal
