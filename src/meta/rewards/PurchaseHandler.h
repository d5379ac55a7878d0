#pragma once

#include "foundation/prefs/PlayerPrefsController.h"
#include "services/remote/ConfigVars.h"

namespace vorrkal {

struct PurchaseHandler {
    /// Ads are removed while the league's no-ads reward is active.
    static bool NoAdsIsAvailable() {
        const ConfigVars& vars = ConfigVars::Instance();
        return vars.new_leaderboard_active && vars.new_leaderboard_noAds_reward_active &&
               PlayerPrefsController::GetNoAdsRewardActive();
    }
};

}  // namespace vorrkal
