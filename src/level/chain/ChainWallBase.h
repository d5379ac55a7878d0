#pragma once

#include "engine/physics/Rigidbody.h"
#include "level/data/ItemContracts.h"

namespace engine {
class Joint;
class MeshRenderer;
class WorldText;
struct Material;
}  // namespace engine

namespace vorrkal {

class Ball;

/// A chain across the road, which counts the balls that press on it and snaps when they are enough.
class ChainWallBase : public Component, public ICustomData, public IBehaviourStopper, public IResettableItem {
public:
    static constexpr float kSnapDelay = 0.2f;  ///< Real seconds from the break to the explosion.

    int maxCount = 5;
    Ref<Transform> colliderRoot;  ///< Grows in depth with the crowd.
    Ref<Collider> collider;       ///< Counts the balls. Without it the wall never breaks.
    Ref<WorldText> countText;
    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<Ref<Rigidbody>> bodies;  ///< The links.
    Ref<Transform> explosionPoint;
    Ref<Joint> targetJoint;  ///< Ties the chain to `targetBody`, the lock in its middle.
    Ref<Rigidbody> targetBody;
    Ref<Rigidbody> leftBody, rightBody;  ///< The two ends that the lock holds together.
    Ref<Transform> revivePoint;
    float explosionForce = 40;
    float explosionRadius = 10;
    float upwardsModifier = 0.1f;
    ForceMode forceMode = ForceMode::Impulse;

    Subject<> onBroken;
    /// After every count and at the break, with `maxCount`.
    Subject<ChainWallBase&, int> OnChainValueChanged;
    Subject<> OnChainBreak;
    /// Just before the explosion throws the links.
    Subject<> onSnapped;

    int MaxBallCount() const { return maxCount; }
    /// The balls that have touched it, also those that have gone since.
    int BallCount() const { return int(balls.size()); }
    bool IsBroken() const { return broken; }

    bool CanRevive() const override { return !broken; }
    Vec3 GetRevivePoint() const override { return revivePoint->Position(); }
    void ResetItem() override {}
    GameObject& GetGameObject() const override { return gameObject; }

protected:
    /// Gives all links one material of this wall's own.
    void ShareMaterial(Color color);
    void StartCounting();
    /// Returns whether the ball is new to the wall.
    bool AddBall(Ball& ball);
    void ShowCount(int count);
    /// Shows what is left after that much damage, and breaks the wall when nothing is.
    void ApplyDamage(int damage);
    virtual void Break();
    virtual void Explode();

    std::vector<Lease<Ball>> balls;
    std::shared_ptr<Material> material;

private:
    virtual void OnBallEntered(Ball& ball) = 0;

    Subscription counting;
    bool broken = false;
};

}  // namespace vorrkal
