#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "level/data/ObstacleItem.h"
#include "session/balls/BallBatch.h"

namespace vorrkal {

/// A closed box that opens for the first ball to touch it, even a waiting one, and lets balls out. The power punch adds
/// none to them.
class BallBox : public ObstacleItem {
public:
    Ref<Animator> animator;  ///< It is given the trigger "Open".
    Ref<GameObject> idleChest, openChest;
    Ref<ParticleSystem> confetti;
    Subject<> onOpened;

protected:
    /// What the box still knows of the ball that opened it, which may be gone before the last ball is out.
    struct Opener {
        Lease<Ball> ball;
        float lastDistance = 0, lastHeight = 0;

        Vec3 RoadDirection() const;
        float GroundHeight() const { return ball ? ball->GetDownPosition() : lastHeight; }
    };

    /// `delay` is real seconds until `SpawnBalls`.
    void Open(Ball& ball, const std::string& analyticsEvent, float delay);
    /// Twice the ball-count upgrade, in one burst.
    void SpawnUpgradeBalls(bool canPowerPunch);
    /// Until this is called, an empty road is no loss.
    void FinishSpawning();

    Opener opener;

private:
    virtual void OnFirstBall(Ball& ball) = 0;
    virtual void SpawnBalls() = 0;

    void OnCollisionEnter(const Collision& collision) override;
    void OnDisable() override { FinishSpawning(); }
    void Release();

    bool isUsed = false;
};

class NewGiftBox : public BallBox {
    void OnFirstBall(Ball& ball) override;
    void SpawnBalls() override { SpawnUpgradeBalls(true); }
};

class ChestBox : public BallBox {
    void OnFirstBall(Ball& ball) override { Open(ball, "giftbox_hit", 0); }
    void SpawnBalls() override { SpawnUpgradeBalls(false); }
};

}  // namespace vorrkal
