#pragma once

#include "session/balls/Ball.h"

namespace vorrkal {

class SkinValue;

/// How many balls a burst makes, and what the combo counter is told.
struct BurstSize {
    BurstSize(int count) : balls(count), combo(count) {}
    BurstSize(int balls, int combo) : balls(balls), combo(combo) {}
    /// `factor` times the ball-count upgrade. The combo takes its unclamped value while the fake count is on.
    static BurstSize OfUpgrade(float factor = 1);

    /// Both numbers multiplied and rounded down.
    BurstSize Times(float factor) const;
    /// Multiplied by the power punch, while that booster is active.
    BurstSize Punched() const;

    int balls, combo;
};

/// Sets a new ball going.
using Launch = std::function<void(Ball&)>;

/// Impulses of the clone power.
namespace launch {
Launch Along(Vec3 direction);
/// The way the road runs at that ball, plus `extra`.
Launch AlongRoad(Ball& at, Vec3 extra = {});
/// Held on the road and blown away from `center`.
Launch Blast(Vec3 center, float upwardsModifier = 0.15f, float powerFactor = 1);
/// Any launch, after which the ball passes through its fellows for 0.4 s.
Launch FromWall(Launch push);
}  // namespace launch

/// Balls that appear one after the other, in real time, with a sound for every fifth. Each is launched, registered and
/// announced by OnBallSpawn; the last also by OnBallBatchSpawned. A batch of none only completes, at once.
struct BallBatch {
    using Balls = std::vector<Ref<Ball>>;

    Vec3 position;
    Launch launch;
    bool randomColor = false;   ///< Any template of the skin, and not its first.
    bool canPowerPunch = true;  ///< The balls that an active punch added get its trail.
    bool isReward = true;
    bool isAnnounced = true;
    bool announcesLastBallLast = false;  ///< After the end of the batch has been told.
    SkinValue* skin = nullptr;           ///< The current one unless set.
    /// Seconds; both are the game's spawn interval unless set.
    std::optional<float> firstDelay, delayBetween;
    /// Makes each ball, in place of `position`, `skin` and `randomColor`. Null skips that ball.
    std::function<Ball*()> make;
    std::function<void()> onFirstBall;
    std::function<void(const Balls&)> onComplete;
};

}  // namespace vorrkal
