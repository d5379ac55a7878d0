#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "level/data/EffectData.h"
#include "level/data/ItemContracts.h"
#include "level/data/ObstacleItem.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// The settings text of every exploding ball.
struct BombData {
    float explosionRadius = 6;
    bool isIdleAnimEnabled = true;
    void Fields(auto& f) { f("explosionRadius", explosionRadius)("isIdleAnimEnabled", isIdleAnimEnabled); }
};

/// A ball on the road that blows up once, and gives every ball within its radius an effect of the `EffectContainer`.
/// A clone ball neither sets it off nor takes the effect. It takes no part in revive.
class ExplosionObject : public ObstacleItem, public ICustomData {
public:
    static constexpr const char* kExplosionTrigger = "_explosionTrigger";

    float explosionRadius = 6;  ///< World units; the road is 12.5 wide, so above 12 a blast reaches across it.
    bool isIdleAnimEnabled = true;
    LayerMask explosionLayers = LayerBit(Ball::BALL_LAYER);
    Ref<ParticleSystem> explosionParticle;      ///< Optional.
    Ref<ParticleSystem> explosionAreaParticle;  ///< Shows the radius: its scale is the radius × 0.2.
    Ref<GameObject> bombObject;
    Ref<Collider> bombCollider;
    Ref<Animator> bombAnimator;      ///< Optional. `kExplosionTrigger` starts the explosion clip.
    float animOriginalDuration = 0;  ///< Seconds of that clip.
    float animWantedDuration = 0;    ///< Seconds it is to take; at 0 the blast comes in the step of the trigger.
    Subject<> onExplosion;           ///< As the balls take the effect.

    std::string GetData() const override;
    /// An empty text gives the template's own values, with a log line.
    void SetData(const std::string& data) override;
    /// Plays the explosion, whether or not a ball has set it off.
    void StartExplosionSequence() { PlayExplosionAnimation(); }
    const EffectData& Effect() const { return effectData; }
    bool IsTriggered() const { return isTriggered; }

protected:
    virtual void SetEffectData();
    /// Sets it off once.
    void Trigger();
    virtual void OnBombTriggered() { PlayExplosionAnimation(); }

    EffectData effectData;

private:
    void OnStart() override;
    void OnSpawned();
    void PlayExplosionAnimation();
    void OnAnimFinished();
    void SetExplosionAreaParticle();
    void PlayExplosinParticle();
    void CreateExplosion();
    void EffectBall(Ball& ball) { ball.OnEffected(effectData); }
    void OnExplosion();

    bool isTriggered = false;
};

/// Set off by the first ball that bumps into it.
class CollisionExplosionObject : public ExplosionObject {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// An exploding ball that takes its effect by name, and stops its motion as it is set off.
class NamedExplosion : public CollisionExplosionObject, public IBehaviourStopper {
protected:
    explicit NamedExplosion(const char* effectName) : effectName(effectName) {}

private:
    void SetEffectData() override;
    void OnBombTriggered() override;

    const char* effectName;
};

/// Blows the balls near it away.
class BombBall : public NamedExplosion {
public:
    BombBall() : NamedExplosion("BombBall") {}
};

/// Poisons the balls near it, which shrink and go.
class ToxicBall : public NamedExplosion {
public:
    ToxicBall() : NamedExplosion("ToxicBall") {}
};

/// Freezes the balls near it, which slow down and shrink.
class FrozenBall : public NamedExplosion {
public:
    FrozenBall() : NamedExplosion("FrozenBall") {}
};

}  // namespace vorrkal
