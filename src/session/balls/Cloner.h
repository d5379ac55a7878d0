#pragma once

#include "session/balls/BallBatch.h"

namespace vorrkal {

/// Sits in a waiting ball and pops it, once, when a moving ball hits it.
class Cloner : public Component {
public:
    /// Takes a "Cloner" from the effect pool and binds it, in place of any left in the ball. Null if the pool has none.
    static Cloner* AttachTo(Ball& ball);

    float explosionRadius = 10;
    float upwardsModifier = 0.1f;
    ForceMode forceMode = ForceMode::Impulse;
    float fanDegrees = 0;         ///< To each side of the hit. At 0 the balls leave in a file.
    float roadBias = 0;           ///< From 0 to 1: how far the fan turns from the way of the hit to that of the road.
    Ref<GameObject> waitingLook;  ///< Shown until the pop.
    Template popEffect;

    void Init(Ball& ball);
    /// Unbinds it, and removes the ball it was bound to.
    void ResetCloner();

private:
    void OnEnable() override;
    void OnHit(const Collision& collision);
    void PassOnStates(const Ball& hitter);
    void JoinPlay();
    void ShowPop();
    void Burst(Ball& hitter, Vec3 point, bool isLevelEnd);
    void PopNormally(BurstSize size, Vec3 point, bool isReward);
    Launch Fan(Vec3 position, Vec3 point) const;

    Lease<Ball> targetBall;
    Subscription hits;
};

}  // namespace vorrkal
