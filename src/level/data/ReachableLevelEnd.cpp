/*
 * Reads the stages of the finish from JSON and picks the current one by an index kept in the
 * player prefs. `Init` fills `datas` from the remote text or else from `DefaultData`; while there
 * are no stages, the getter answers with a default-built one.
 */
#include "level/data/ReachableLevelEnd.h"

#include "engine/core/Application.h"
#include "foundation/BadValues.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "services/remote/ConfigVars.h"

namespace vorrkal {

void ReachableLevelEndData::Fields(JsonFields& f) {
    f("FinishType", FinishType)("Rewards", Rewards)("DefaultReward", DefaultReward)("chain_count", chain_count);
    f("count_multiplier", count_multiplier)("ball_placements", ball_placements);
    f("ball_multiply_reward", ball_multiply_reward)("ShowChestLevelEndUnlockedPopup", ShowChestLevelEndUnlockedPopup);
}

void ReachableLevelEndDatas::Fields(JsonFields& f) {
    f("is_reachable_level_end_active", is_reachable_level_end_active)("use_rainbow", use_rainbow);
    f("loop_levels_count", loop_levels_count)("LevelEndDatas", LevelEndDatas);
    // Holds for an inactive finish even without stages; only an active one needs at least one.
    f.Check(!is_reachable_level_end_active || !LevelEndDatas.empty(), "LevelEndDatas", "there is no stage");
}

ReachableLevelEnd& ReachableLevelEnd::Instance() { return App().Service<ReachableLevelEnd>(); }

void ReachableLevelEnd::Init() {
    const std::string& remoteText = ConfigVars::Instance().reachable_level_end_data_v2;
    datas = JsonOr<ReachableLevelEndDatas>("reachable_level_end_data_v2", remoteText, DefaultData);
}

const ReachableLevelEndData& ReachableLevelEnd::CurrentLevelEndData() const {
    // Static because the function returns a reference, which has to outlive the call.
    static const ReachableLevelEndData none;
    const auto& stages = datas.LevelEndDatas;
    const auto& stored = PlayerPrefsController::REACHABLE_LEVEL_END_INDEX;
    // The empty list is ruled out first, since it has no nearest index. Among three stages, a
    // stored 7 gives index 2.
    return stages.empty() ? none : stages[NearestIndex(stored.key, stored.Get(), stages.size())];
}

}  // namespace vorrkal
