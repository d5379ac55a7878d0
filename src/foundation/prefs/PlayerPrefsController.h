#pragma once

#include <optional>

#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "foundation/Engine.h"
#include "foundation/prefs/ChallengeLevelStatusData.h"

namespace vorrkal {

struct LeaderboardData;

/// The stored progress that no single component owns. Every call goes to the preference store.
struct PlayerPrefsController {
    static constexpr PrefText LEADERBOARD_DATA{"leaderboard_data"};
    static constexpr PrefInt LEVEL_END_CURRENT_INDEX{"pinball_level_end_current_index"};
    static constexpr PrefBool FINISH_RW_BALL_SEEN{"finish_rw_ball_seen"};
    static constexpr PrefInt FINISH_RW_BALL_POPUP_COUNT{"finish_rw_ball_popup_count"};
    static constexpr PrefInt FINISH_RW_BALL_POPUP_LAST_LEVEL{"finish_rw_ball_popup_last_level"};
    static constexpr PrefBool DOUBLE_SHOT_SEEN{"double_shot_seen"};
    static constexpr PrefInt DOUBLE_SHOT_POPUP_COUNT{"double_shot_popup_count"};
    static constexpr PrefInt DOUBLE_SHOT_POPUP_LAST_LEVEL{"double_shot_popup_last_level"};
    static constexpr PrefInt REACHABLE_LEVEL_END_INDEX{"reachable_level_end_index"};
    static constexpr PrefInt REACHABLE_LEVEL_END_CHAIN_INDEX{"reachable_level_end_chain_index"};
    static constexpr PrefBool REACHABLE_LEVEL_END_PORTAL_REACHED{"reachable_level_end_portal_reached"};
    static constexpr PrefFloat TIME_SPENT_IN_APP{"time_spent_in_app"};
    static constexpr PrefInt SKIN_UPGRADE_OFFER_SHOWN_LAST_LEVEL{"skin_upgrade_offer_last_level"};
    static constexpr PrefInt SHOP_FORCELAND_LAST_LEVEL{"shop_forceland_last_level"};
    static constexpr PrefInt NEW_SHOP_FIRST_LEVEL{"newShop_first_level_", -1};
    static constexpr PrefInt POWER_PUNCH_CURRENT_VALUE{"power_punch_current_value"};
    static constexpr PrefInt POWER_PUNCH_TARGET_VALUE{"power_punch_target_value"};
    static constexpr PrefBool NO_ADS_REWARD_ACTIVE{"no_ads_reward_active"};
    /// The ad wrapper's copy of that flag, under the wrapper's own key: while it is on, no app-open ad is set up.
    static constexpr PrefBool NO_ADS_PURCHASED{"QuillbexKeyNoAdsPurchased"};
    static constexpr PrefText NO_ADS_REWARD_END_TIME{"no_ads_reward_end_time"};
    static constexpr PrefInt POWER_PUNCH_COUNT{"power_punch_count"};
    static constexpr PrefInt DOUBLE_SHOT_COUNT{"double_shot_count"};
    static constexpr PrefInt FINISH_BALL_COUNT{"finish_ball_count"};
    static constexpr PrefInt POWER_PUNCH_POPUP_COUNT{"power_punch_popup_count"};
    static constexpr PrefInt POWER_PUNCH_POPUP_LAST_LEVEL{"power_punch_popup_last_level"};
    static constexpr PrefInt BOOSTERS_FIRST_ACTIVATED_LEVEL{"boosters_first_activated_level", -1};

    // Prefixes of keys that exist once for each item.
    static constexpr const char* CHALLENGE_LEVEL_STATUS_DATA = "challenge_level_status_data";
    static constexpr const char* PUZZLE_LEVEL_STATUS_DATA = "puzzle_level_status_data";
    static constexpr const char* ADJUST_TIME_SPENT = "adjust_time_spent_";
    static constexpr const char* FB_TIME_SPENT = "fb_time_spent_";
    static constexpr const char* LEVEL_END_ITEM_HP = "hp_";
    static constexpr const char* LEVEL_END_COMPLETED = "pinball_level_end_completed_";

    // Lists in a text, which need not be stored; each piece must be a number, or these throw FormatError.
    static std::vector<int> GetIntSplit(std::string_view text, char separator);
    static std::vector<float> GetFloatSplit(std::string_view text, char separator);

    // League
    /// Defined beside the league's record, which this folder does not include.
    static std::optional<LeaderboardData> GetLeaderboardData();
    static void SetLeaderboardData(std::string_view json) { LEADERBOARD_DATA.Set(json); }
    /// Both also copy the flag to NO_ADS_PURCHASED.
    static bool GetNoAdsRewardActive();
    static void SetNoAdsRewardActive(bool isActive);
    /// The earliest date when none is stored.
    static DateTime GetNoAdsRewardEndTime();
    static void SetNoAdsRewardEndTime(DateTime endTime) { NO_ADS_REWARD_END_TIME.Set(endTime.ToString()); }

    // Challenge and puzzle levels. A level without a stored record reads as a new one.
    static ChallengeLevelStatusData GetChallengeLevelStatusData(int index);
    static void SetChallengeLevelStatus(const ChallengeLevelStatusData& status);
    static void SetChallengeLevelUnlocked(int index);
    /// Adds to the lives, which stay between 0 and the retry count.
    static void SetChallengeLevelLiveLeft(int index, int addValue);
    static ChallengeLevelStatusData GetPuzzleLevelStatusData(int index);
    static void SetPuzzleLevelStatus(const ChallengeLevelStatusData& status);
    static void SetPuzzleLevelUnlocked(int index);
    static void SetPuzzleLevelLiveLeft(int index, int addValue);

    // Time spent, in seconds, and the marks of the milestones already reported
    static float GetTimeSpentInApp() { return TIME_SPENT_IN_APP.Get(); }
    static void SetTimeSpentInApp(float seconds) { TIME_SPENT_IN_APP.Set(seconds); }
    static bool IsAdjustTimeSpentEventFired(const std::string& key) { return Prefs::GetBool(ADJUST_TIME_SPENT + key); }
    static void FireAdjustTimeSpentEvent(const std::string& key) { Prefs::SetBool(ADJUST_TIME_SPENT + key, true); }
    static bool IsFBTimeSpentEventFired(const std::string& key) { return Prefs::GetBool(FB_TIME_SPENT + key); }
    static void FireFBTimeSpentEvent(const std::string& key) { Prefs::SetBool(FB_TIME_SPENT + key, true); }

    // Pinball level end
    /// A ruined save's index below 0 or past any count of boards a player can pass counts as the first.
    static int GetPinballLevelEndCurrentIndex();
    static void SetPinballLevelEndCurrentIndex(int index) { LEVEL_END_CURRENT_INDEX.Set(index); }
    /// -1 when none is stored.
    static int GetPinballLevelEndItemsHP(int64_t itemUID, int levelEndID);
    static void SetPinballLevelEndItemsHP(int64_t itemUID, int levelEndID, int hp);
    static bool KeyExist(int64_t itemUID, int levelEndID);
    static void ClearKey(int64_t itemUID, int levelEndID);
    static int GetPinballLevelEndCompleteCount(int id);
    static void SetPinballLevenEndCompleteCount(int id, int count);

    // Reachable level end
    static int GetReachableLevelEndIndex() { return REACHABLE_LEVEL_END_INDEX.Get(); }
    static void SetReachableLevelEndIndex(int index) { REACHABLE_LEVEL_END_INDEX.Set(index); }
    /// After the last of `levelCount` stages, the last `loopLevelCount` of them repeat.
    static void IncreaseReachableLevelEndIndex(int levelCount, int loopLevelCount);
    static int GetReachableLevelEndChainIndex() { return REACHABLE_LEVEL_END_CHAIN_INDEX.Get(); }
    static void SetReachableLevelEndChainIndex(int index) { REACHABLE_LEVEL_END_CHAIN_INDEX.Set(index); }
    /// Runs 0, 1, 2, 3, 0.
    static void IncreaseReachableLevelEndChainIndex();
    static bool IsReachableLevelEndPortalReached() { return REACHABLE_LEVEL_END_PORTAL_REACHED.Get(); }
    static void SetReachableLevelEndPortalReached() { REACHABLE_LEVEL_END_PORTAL_REACHED.Set(true); }

    // Shop
    static int GetSkinUpgradeOfferShownLastLevel() { return SKIN_UPGRADE_OFFER_SHOWN_LAST_LEVEL.Get(); }
    static void SetSkinUpgradeOfferShownLastLevel(int level) { SKIN_UPGRADE_OFFER_SHOWN_LAST_LEVEL.Set(level); }
    static int GetShopForcelandLastLevel() { return SHOP_FORCELAND_LAST_LEVEL.Get(); }
    static void SetShopForcelandLastLevel(int level) { SHOP_FORCELAND_LAST_LEVEL.Set(level); }
    static int GetNewShopFirstLevel() { return NEW_SHOP_FIRST_LEVEL.Get(); }
    static void SetNewShopFirstLevel(int level) { NEW_SHOP_FIRST_LEVEL.Set(level); }
    static bool IsUserNewShopReturning();

    // Booster stocks, each kept between 0 and its remote maximum
    static int GetPowerPunchBoosterCount() { return POWER_PUNCH_COUNT.Get(); }
    static int GetDoubleShotBoosterCount() { return DOUBLE_SHOT_COUNT.Get(); }
    static int GetFinishBallBoosterCount() { return FINISH_BALL_COUNT.Get(); }
    static void AddPowerPunchBooster(int count);
    static void AddDoubleShotBooster(int count);
    static void AddFinishBallBooster(int count);
    static int GetBoostersFirstActivatedLevel() { return BOOSTERS_FIRST_ACTIVATED_LEVEL.Get(); }
    static void SetBoostersFirstActivatedLevel(int level) { BOOSTERS_FIRST_ACTIVATED_LEVEL.Set(level); }

    // Power-punch charge
    static int GetPowerPunchCurrentValue() { return POWER_PUNCH_CURRENT_VALUE.Get(); }
    static void SetPowerPunchCurrentValue(int value) { POWER_PUNCH_CURRENT_VALUE.Set(value); }
    static void AddPowerPunchCurrentValue(int addValue);
    static int GetPowerPunchTargetValue() { return POWER_PUNCH_TARGET_VALUE.Get(); }
    static void SetPowerPunchTargetValue(int value) { POWER_PUNCH_TARGET_VALUE.Set(value); }

    // Booster offers
    static int GetPowerPunchPopupSeenCount() { return POWER_PUNCH_POPUP_COUNT.Get(); }
    static void SetPowerPunchPopupSeenCount(int count) { POWER_PUNCH_POPUP_COUNT.Set(count); }
    static int GetPowerPunchPopupLastLevel() { return POWER_PUNCH_POPUP_LAST_LEVEL.Get(); }
    static void SetPowerPunchPopupLastLevel(int level) { POWER_PUNCH_POPUP_LAST_LEVEL.Set(level); }
    static bool IsDoubleShotSeen() { return DOUBLE_SHOT_SEEN.Get(); }
    static void SetDoubleShotSeen() { DOUBLE_SHOT_SEEN.Set(true); }
    static int GetDoubleShotPopupSeenCount() { return DOUBLE_SHOT_POPUP_COUNT.Get(); }
    static void SetDoubleShotPopupSeenCount(int count) { DOUBLE_SHOT_POPUP_COUNT.Set(count); }
    static int GetDoubleShotPopupLastLevel() { return DOUBLE_SHOT_POPUP_LAST_LEVEL.Get(); }
    static void SetDoubleShotPopupLastLevel(int level) { DOUBLE_SHOT_POPUP_LAST_LEVEL.Set(level); }
    static bool IsFinishRWBallSeen() { return FINISH_RW_BALL_SEEN.Get(); }
    static void SetFinishRWBallSeen() { FINISH_RW_BALL_SEEN.Set(true); }
    static int GetFinishRWBallPopupSeenCount() { return FINISH_RW_BALL_POPUP_COUNT.Get(); }
    static void SetFinishRWBallPopupSeenCount(int count) { FINISH_RW_BALL_POPUP_COUNT.Set(count); }
    static int GetFinishRWBallPopupLastLevel() { return FINISH_RW_BALL_POPUP_LAST_LEVEL.Get(); }
    static void SetFinishRWBallPopupLastLevel(int level) { FINISH_RW_BALL_POPUP_LAST_LEVEL.Set(level); }
};

}  // namespace vorrkal
