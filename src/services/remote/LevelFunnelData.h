#pragma once

#include "engine/text/Json.h"
#include "foundation/Engine.h"

namespace vorrkal {

struct BossLevelData {
    int LevelID = 0;
    int Reward = 0;         ///< Coins, 0 to 1,000,000.
    int TimeInSeconds = 0;  ///< 5 to 3600: with less, the level is lost as it starts.

    void Fields(JsonFields& f) { f("LevelID", LevelID)("Reward", Reward)("TimeInSeconds", TimeInSeconds); }
};

/// Which levels are played, and in which order. RemoteValues::LevelFunnel() reads it.
struct LevelFunnelData {
    LevelFunnelData();

    std::vector<int> LevelFunnel;      ///< Level ids in play order.
    std::vector<int> LoopLevelFunnel;  ///< Played in a loop after those.
    std::vector<BossLevelData> BossLevelDatas = {{316, 50, 60}, {395, 200, 60}, {232, 400, 60}};
    int BossLevelShowInterval = 5;  ///< Levels between two boss offers.
    int BossStartLevel = 999999;    ///< Above 10000, boss levels are off.
    int NewLevelShowInterval = 3;

    void Fields(JsonFields& f);
    /// Each boss level's reward or time outside its range is reported under `key`, and takes that of the built-in
    /// boss level at its place.
    LevelFunnelData Bounded(std::string_view key) const;
};

}  // namespace vorrkal
