#pragma once

#include "engine/animation/Animator.h"
#include "level/data/ItemContracts.h"
#include "level/items/Patrol.h"
#include "session/balls/Ball.h"

namespace vorrkal {

struct MonsterBallData {
    float Speed = 5;
    std::vector<TransformData> PointTransforms;
    int EatLimit = 0;
    void Fields(auto& f) { f("Speed", Speed)("PointTransforms", PointTransforms)("EatLimit", EatLimit); }
};

/// Walks its loop and swallows every ball that it touches, of any kind, as a lost one: the last ball in play lost
/// that way loses the level. It takes `eatLimit` + 1 balls; the next to come switches it off, and is left alone.
class MonsterBall : public Component, public ICustomData, public IBehaviourStopper {
public:
    static constexpr float kDefaultSpeed = 5, kDefaultDuration = 3;
    static constexpr float kEatSeconds = 0.25f;  ///< Of the way into the mouth, and of the shrinking.

    Ref<Patrol> patrol;
    float speed = kDefaultSpeed;  ///< It walks 15 / `speed` units a second: a larger value walks slower.
    int eatLimit = 10;
    Ref<Animator> animator;  ///< Is given the trigger "_EatTrigger" at each bite.
    Ref<Transform> mouthTransform, mouthFrontTransform;
    Ref<Collider> monsterCollider;  ///< The trigger that it eats with.

    void SetData(const std::string& data) override;
    std::string GetData() const override;
    void PlayRun() { patrol->PlayRun(); }
    void EatBall(Ball& ball);
    void StopEating();
    int EatCount() const { return eatCount; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Swallow(Ball& ball);

    std::vector<Lease<Ball>> bitten;
    std::vector<Vec3> eatPath;  ///< In front of the mouth, then the mouth, in its own space.
    int eatCount = 0;
    bool isStarted = false;
};

}  // namespace vorrkal
