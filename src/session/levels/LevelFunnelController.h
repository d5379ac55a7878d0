#pragma once

#include <functional>
#include <vector>

#include "engine/storage/Prefs.h"
#include "foundation/Engine.h"

namespace vorrkal {

struct LevelFunnelData;

/// The order of the levels: a core list that is played once, then a loop list that is played round and round.
struct LevelFunnelController {
    using LevelIds = std::vector<int>;
    /// Keeps the ids that exist in this build.
    using Filter = std::function<LevelIds(const LevelIds&)>;

    static constexpr PrefInt CurrentLevelIndex{"level"};      ///< Into the list in use.
    static constexpr PrefBool IsLooping{"is_looping"};        ///< The core list is used up.
    static constexpr PrefText LoopLevelsSave{"loop_levels"};  ///< The order in which this player loops.
    /// The remote loop list from which that order was made.
    static constexpr PrefText LastUsedLoopLevelsFunnel{"last_used_loop_levels_funnel"};

    /// The levels passed so far; never negative.
    static int VirtualLevelIndex();
    static void SetVirtualLevelIndex(int index);

    static void Initialize(const LevelFunnelData& funnelData, Filter filter);
    /// The id at the player's position, which moves into the loop when it lies beyond the core list.
    static int GetLevelID(int levelIndex);
    static void ProceedToNextLevel();
    static void LoopingStarted();
    /// Merges a changed loop list into the player's order, so that its new levels come soon and evenly spaced.
    static void CheckLoopLevelFunnelChange();

    /// The partner's own list, for a player who came through the partner's link.
    static const LevelIds& CoreLevelList();
    static const LevelIds& LoopLevelList();
    /// The player's order of the loop list.
    static LevelIds LoopLevels();
    static LevelIds GetUsableLevelIndexes();
    static int GetCurrentFunnelLevelCount();
    static int GetTotalLevelCount();
    static std::string GetSaveString(const LevelIds& levels);
};

}  // namespace vorrkal
