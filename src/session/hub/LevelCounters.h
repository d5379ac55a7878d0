#pragma once

#include <algorithm>

namespace vorrkal {

/// What one attempt at a level has counted so far.
class LevelCounters {
public:
    /// Balls counted for the HUD and the reports.
    int Balls() const { return balls; }
    void AddBalls(int count) { balls += count; }
    void RemoveBalls(int count) { balls = std::max(0, balls - count); }
    void ClearBalls() { balls = 0; }

    /// What the pinball board counted when its spawning ended.
    int BallsOnLevelEndEnter() const { return ballsOnLevelEndEnter; }
    void SetBallsOnLevelEndEnter(int count) { ballsOnLevelEndEnter = count; }

    /// Shown as collected on the result screens.
    float Currency() const { return currency; }
    void CollectCurrency(float value) { currency += value; }

    int LuckRolls() const { return luckRolls; }
    void CountLuckRoll() { ++luckRolls; }
    void ResetLuckRolls() { luckRolls = 0; }

    /// Balls chosen for aiming so far.
    int Aims() const { return aims; }
    void CountAim() { ++aims; }

private:
    int balls = 0;
    int ballsOnLevelEndEnter = 1;
    float currency = 0;
    int luckRolls = 0;
    int aims = 0;
};

}  // namespace vorrkal
