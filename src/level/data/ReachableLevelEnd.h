#pragma once

#include <optional>

#include "engine/core/Template.h"
#include "foundation/Engine.h"
#include "level/data/RewardData.h"

namespace engine {
class JsonFields;
}

namespace vorrkal {

class Ball;

/// One stage of the reachable finish. Walls are numbered from 1.
struct ReachableLevelEndData {
    int FinishType = 1;  ///< 0 ends in a portal, anything else in a chest.
    std::vector<RewardData> Rewards;
    std::optional<RewardData> DefaultReward;  ///< In place of a skin that cannot be given.
    int chain_count = 26;                     ///< The wall behind which the stage ends.
    float count_multiplier = 2;
    std::vector<int> ball_placements{7, 15, 20};        ///< The walls that get a level-end ball,
    std::vector<int> ball_multiply_reward{10, 10, 10};  ///< and how many balls each pops into.
    bool ShowChestLevelEndUnlockedPopup = false;

    void Fields(JsonFields& f);
};

struct ReachableLevelEndDatas {
    bool is_reachable_level_end_active = false;
    bool use_rainbow = false;
    int loop_levels_count = 3;  ///< How many of the last stages repeat.
    std::vector<ReachableLevelEndData> LevelEndDatas;

    void Fields(JsonFields& f);
};

/// The stages of the reachable finish, and the looks of its level-end balls.
class ReachableLevelEnd {
public:
    static ReachableLevelEnd& Instance();

    std::string DefaultData;  ///< JSON, for when the remote text is empty or unusable.
    Template Rainbow, NewRainbow;
    Template LevelEndBallFX;

    /// Reads the stages; once, at start-up.
    void Init();

    /// The stored stage, or the nearest one that exists.
    const ReachableLevelEndData& CurrentLevelEndData() const;
    bool IsReachableLevelEndActive() const { return datas.is_reachable_level_end_active; }
    int LevelCount() const { return int(datas.LevelEndDatas.size()); }
    int LoopLevelCount() const { return datas.loop_levels_count; }
    const Template& LevelEndBall() const { return datas.use_rainbow ? Rainbow : NewRainbow; }
    /// A level-end ball at that world position under `parent`, ready to pop, with its effect. It makes a ball, which
    /// stands above these data, so `roads/finish/ReachableLevelEndBall.cpp` defines it.
    Ball& GetLevelEndBall(Vec3 position, Transform& parent) const;

private:
    ReachableLevelEndDatas datas;
};

}  // namespace vorrkal
