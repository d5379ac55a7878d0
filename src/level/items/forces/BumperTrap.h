#pragma once

#include "engine/animation/Animator.h"
#include "level/data/ItemContracts.h"
#include "level/data/ObstacleItem.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// Pushes back each ball that enters its object's trigger, unless that was also the last one.
class BumperBase : public ObstacleItem, public ICustomData {
public:
    float power = 10;

    std::string GetData() const override;
    void SetData(const std::string& data) override;

protected:
    static constexpr float kAnimationSeconds = 0.5f;

    /// Clears `isUsed` when it is over.
    virtual void Animate() = 0;

    Lease<Ball> lastTriggerBall;
    bool isUsed = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

class BumperTrap : public BumperBase, public IPoolable {
public:
    Ref<Transform> model;  ///< What swells. A collider in it would bat the balls about.

    void OnSpawn() override;
    void OnDespawn() override { punch.Complete(); }

private:
    void OnCreate() override { templatePower = power; }
    void Animate() override;

    Tween punch;
    float templatePower = 0;
};

class AnimatedBumperTrap : public BumperBase {
public:
    Ref<Animator> animator;
    std::string animTriggerString = "Bump";

private:
    void Animate() override;
};

}  // namespace vorrkal
