#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "level/data/ItemContracts.h"
#include "level/data/ObstacleItem.h"
#include "level/items/Patrol.h"

namespace vorrkal {

class Ball;

struct WalkingGolemData {
    std::vector<TransformData> positions;
    bool isAnim = false;
    int spawnAmount = 0;
    void Fields(auto& f) { f("positions", positions)("isAnim", isAnim)("spawnAmount", spawnAmount); }
};

/// A figure that the first moving ball knocks into balls. That alone does not count as a pop for the throw.
class WalkingGolem : public ObstacleItem, public ICustomData, public IBehaviourStopper {
public:
    static constexpr float kWalkSpeed = 3;

    Ref<Patrol> patrol;
    bool isAnim = false;  ///< Whether it walks.
    int spawnAmount = 12;
    Ref<Animator> animator;  ///< It is given the bool "isRunning", and its object is the whole figure.
    Ref<Collider> baseCollider;
    Ref<Transform> spawnPoint;
    Ref<ParticleSystem> explosionEffect;

    void SetData(const std::string& data) override;
    std::string GetData() const override;

private:
    void OnTriggerEnter(Collider& other) override;
    void Initialize();
    void GiveReward(Ball& ball);

    bool isUsed = false;
};

}  // namespace vorrkal
