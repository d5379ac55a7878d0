/*
 * Declares a spinning pickup that lives in a pool, so what one use changes is put back at the next
 * spawn.
 */
#pragma once

#include "engine/Core.h"
#include "engine/core/Pools.h"
#include "engine/particles/ParticleSystem.h"
#include "level/data/ItemContracts.h"
#include "level/triggers/BallTrigger.h"

namespace vorrkal {

/// Pays once, for the first ball that touches it.
class Coin : public BallTrigger, public IPoolable, public ICustomData {
public:
    float rotateSpeed = 5;  ///< Turns in ten seconds.
    Ref<ParticleSystem> coinParticle;
    Ref<GameObject> coinObject;

    std::string GetData() const override;
    void SetData(const std::string& data) override;
    void OnSpawn() override;
    void OnDespawn() override { StopRotate(); }

    void OnCoinCollected();
    void StartRotate();
    void StopRotate() { rotateTween.Kill(); }

private:
    void OnCreate() override;
    void OnTriggerBall(Ball& ball) override;

    float income = 0;
    // Kept from creation, since settings overwrite `rotateSpeed`.
    float templateRotateSpeed = 0;
    // Set by the first ball and cleared at spawn, so a reused coin can pay again.
    bool isTriggered = false;
    Tween rotateTween;
};

}  // namespace vorrkal
