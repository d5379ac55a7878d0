#pragma once

#include "session/balls/BallBatch.h"

namespace vorrkal {

/// The scene's ball factory. New balls take on the session's modes: jelly, fever, magnet, capsule and spiral road.
///
///     BallPooling::Instance()->Burst(BurstSize(10).Punched(), {mouth, launch::AlongRoad(ball), true});
class BallPooling : public Component {
public:
    using Callback = std::function<void()>;

    static BallPooling* Instance();

    PhysicsMaterial noBouncePhysicsMat;  ///< For balls that appear on a spiral road.

    /// Takes that skin's templates as those that can be asked for by id.
    void Init(const SkinValue& skin);

    /// An unregistered ball; null for an unknown id.
    Ball* Instantiate(int ballUniqueID, Vec3 position, Quat rotation);
    Ball& Instantiate(Vec3 position, Quat rotation, const Template& ballPrefab);
    void Destroy(Ball& ball);

    /// A batch between OnBallCountUpdate and OnComboCounterUpdate, both fired inside the call.
    void Burst(BurstSize size, BallBatch batch);
    /// A batch that fires those two with its first and its last ball.
    void Pop(BurstSize size, BallBatch batch);
    /// A batch that fires neither. The list fills as the balls come. Only the end of the scene stops a batch, so its
    /// callbacks must hold `Ref`s or `Lease`s. Balls that would pass the game's ceiling on live balls are counted in
    /// the batch's end, but not made.
    std::shared_ptr<const BallBatch::Balls> SpawnBatch(int count, BallBatch batch);
    bool IsSpawning() const { return Time::RealNow() <= lastDueTime + kFrameSeconds; }
    /// How many more balls the ceiling on live balls allows now; below 0 when they already pass it.
    int RoomForBalls() const;

    // The common batches.
    std::shared_ptr<const BallBatch::Balls> SpawnBallsAtPosition(
        int count, Vec3 position, Vec3 forceDirection, bool randomColor = false, bool canPowerPunch = true,
        std::function<void(const BallBatch::Balls&)> onComplete = {});
    void SpawnBallsAtPosition(int count, Ball& targetBall, Vec3 position, bool randomColor = false,
                              bool canPowerPunch = true, Callback onComplete = {});
    void SpawnWallBallsAtPosition(int count, Ball& targetBall, Vec3 forwardDirection, Vec3 position,
                                  bool randomColor = false, bool canPowerPunch = true, Callback onComplete = {});
    void SpawnBallsAtPositionExplotion(int count, Vec3 position, bool randomColor = false, bool canPowerPunch = true,
                                       Callback onComplete = {});
    /// Waiting balls out of a side pipe.
    void SpawnCloneBallsAtPosition(int count, Vec3 position, Vec3 forceDirection, float forcePower, float delayBetween,
                                   float firstDelay, const std::string& skinName = {});

    // At once.
    /// Registered and announced, and at rest.
    Ball* SpawnBallAtPosition(Vec3 position, bool randomColor = false, bool isReward = true,
                              const Callback& onComplete = {});
    /// At the origin, unregistered.
    std::vector<Ball*> SpawnOnlyBalls(int count, bool randomColor = false, const Callback& onComplete = {});
    /// Unregistered, and without the session's modes.
    Ball& SpawnBallAtPositionWithSkin(Vec3 position, const SkinValue& skin, bool randomColor = false,
                                      Quat rotation = {});
    /// A waiting ball with its cloner.
    Ball* SpawnCloneBallAtPosition(Vec3 position, bool randomColor = false);
    /// Brings a ball that was spawned bare into play.
    void SetCloneBallValues(Ball& ball);

private:
    struct BallItem {
        int id;
        Template ball;
    };
    struct RunningBatch;

    void OnCreate() override;
    Ball* InstantiateOf(const SkinValue& skin, bool randomColor, Vec3 position);
    void ApplySessionModes(Ball& ball) const;
    void SpawnBatchBall(RunningBatch& batch, int index);
    /// Fires the end of a batch, also of one whose balls were not all made.
    void Complete(RunningBatch& batch);

    std::vector<BallItem> ballItems;
    double lastDueTime = -1;  ///< The real time of the last ball that is scheduled.
    int dueBallCount = 0;     ///< Scheduled and not yet made.
};

}  // namespace vorrkal
