#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

class Ball;
class GameStatusHandler;

/// The boosters of one attempt: the double shot, the power punch and the finish bonus ball. An armed booster stays
/// armed for the rest of the level, and takes effect at each aim.
class Boosters {
public:
    explicit Boosters(GameStatusHandler& hub) : hub(hub) {}
    /// Its subscriptions belong to the hub.
    void Listen();

    bool IsDoubleShot() const { return isDoubleShotActive; }
    /// Waits beside the player ball until the double throw; null when there is none.
    Ball* DoubleShotBall() const { return doubleShotBall.Get(); }
    /// For the double throw, which leaves the booster armed.
    Ball* TakeDoubleShotBall() { return std::exchange(doubleShotBall, nullptr).Get(); }
    bool IsPowerPunchActive() const { return isPowerPunchActive; }
    bool IsFinishRWBallActive() const { return finishRWBallActive; }
    /// The power punch is spent on the first batch of a throw, and at the finish.
    void EndPowerPunch() { isPowerPunchActive = false; }

    void SetNextThrowPowerPunch(bool value);
    /// Places a second ball beside the player ball.
    void SetDoubleShotActive();

private:
    struct Placement {
        Vec3 position;
        bool isOnLeft;
    };
    static Placement FindPlaceBeside(Vec3 ball, Vec3 look);

    void OnAimBall();
    void OnBallThrowed();
    void SpawnDoubleShotBall(Ball& playerBall);
    void OnDoubleShotPlaced(const Lease<Ball>& playerBall, bool isOnLeft);

    GameStatusHandler& hub;
    Lease<Ball> doubleShotBall;
    bool isDoubleShotActive = false;
    bool isPowerPunchActive = false;
    bool nextThrowPowerPunch = false;
    bool finishRWBallActive = false;
    bool aimingBall = false;
};

}  // namespace vorrkal
