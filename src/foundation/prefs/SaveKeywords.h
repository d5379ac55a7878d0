#pragma once

#include "engine/storage/Prefs.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Stored values that their owners read and write themselves: `SaveKeywords::Highscore.Set(score)`.
struct SaveKeywords {
    static constexpr PrefInt CountSaveKey{"COUNT_UPGRADE_LEVEL", 1};
    static constexpr PrefInt IncomeSaveKey{"INCOME_UPGRADE_LEVEL", 1};
    static constexpr PrefInt DirectionSaveKey{"DIRECTION_UPGRADE_LEVEL", 1};
    static constexpr PrefInt DirectionFirstSession{"direction_first_session"};
    static constexpr PrefInt TemporaryFailBonusForCountValue{"temporaryFailBonusForCountValue"};
    static constexpr PrefFloat Currency{"currency"};
    static constexpr PrefInt UpgradeRewardClaimCount{"CLAIMED_COUNT_FOR_UPGRADE_REWARD"};
    static constexpr PrefBool UpgradeRewardUsed{"UPGRADE_REWARD_USED"};
    static constexpr PrefInt UpgradeRewardUsedCount{"reward_upgrade_used_count"};
    static constexpr PrefInt Highscore{"highscore"};
    static constexpr PrefBool FailedLastLevel{"failed_last_level"};
    /// A won level that is not yet settled, and the coins still owed for it (`WonLevel`): a normal level until the
    /// funnel has passed it, a pro, puzzle or boss level until its result screen has paid for it. Older saves hold
    /// only normal levels, whose mark has no "kind".
    static constexpr PrefText PendingLevelWin{"pending_level_win"};
    static constexpr PrefText SpecialOfferShownLevels{"special_offer_shown_levels", "-1"};
    static constexpr PrefFloat TotalRevenue{"total_revenue"};
    static constexpr PrefInt TotalRevenueLastReportedIndex{"total_revenue_last_reported_index", -1};
};

}  // namespace vorrkal
