#pragma once

#include "level/data/ItemContracts.h"
#include "level/items/bursts/BallBox.h"

namespace vorrkal {

struct GiftBoxData {
    float distanceMin = 10, distanceMax = 15;  ///< Of a jump, along the road.
    float durationBetweenBalls = 0.005f;       ///< Real seconds, on top of the box's own pace.
    float throwDuration = 1;                   ///< Seconds that a jump takes.
    void Fields(auto& f) {
        f("distanceMin", distanceMin)("distanceMax", distanceMax);
        f("durationBetweenBalls", durationBetweenBalls)("throwDuration", throwDuration);
    }
};

/// A box whose balls jump out one after another, and land on the road ahead.
class GiftBox : public BallBox, public ICustomData {
public:
    static constexpr int kBallCount = 25;

    void SetData(const std::string& data) override;
    std::string GetData() const override;

private:
    void OnFirstBall(Ball& ball) override;
    void SpawnBalls() override { StartRoutine(ScheduleBalls()); }
    Routine ScheduleBalls();
    void SpawnBall();
    void Toss(Ball& ball) const;
    /// `ball` is null for one that the ceiling left out.
    void Announce(Ball* ball);

    GiftBoxData settings;
    bool hasCustomData = false;
    BallBatch::Balls spawned;
    int dealt = 0;  ///< Of `kBallCount`, made or left out.
};

}  // namespace vorrkal
