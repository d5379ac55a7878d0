#pragma once

#include "services/remote/RemoteKey.h"

namespace vorrkal {

/// The remote settings that have no getter of their own in RemoteValues: `RemoteKeywords::MaxCountUpgrade()`. The
/// columns are those of RemoteValues' table.
// clang-format off
#define VORRKAL_REMOTE_KEYWORDS(X) \
    /* The older economy's upgrades: the value at level 1, what each further level adds, the last level that adds; */ \
    /* the price curve's first price, and what each step adds to a price. */ \
    X(RemoteInt, StartCountUpgradeValue, "start_count_upgrade_value", 10, Within(0, 1000), "balls a pop", "of the ball-count upgrade at level 1") \
    X(RemoteInt, IncreaseCountUpgradePerValue, "increase_count_upgrade_per_value", 1, Within(0, 100), "balls a pop", "that each ball-count level adds") \
    X(RemoteInt, MaxCountUpgrade, "max_count_upgrade", 20, Within(0, 1000), "levels", "last ball-count level that adds") \
    X(RemoteInt, StartCountUpgradeCurrency, "start_count_upgrade_currency", 5, Within(0, 1'000'000), "coins", "first price of the ball-count upgrade") \
    X(RemoteInt, IncreaseCountUpgradePerCurrency, "increase_count_upgrade_per_currency", 0, Within(0, 1000), "coins a step", "added to each later price") \
    X(RemoteFloat, StartIncomeUpgradeValue, "start_income_upgrade_value", 0.1f, Within(0, 1000), "coins a ball", "of the income upgrade at level 1") \
    X(RemoteFloat, IncreaseIncomeUpgradePerValue, "increase_income_upgrade_per_value", 0.1f, Within(0, 1000), "coins a ball", "that each income level adds") \
    X(RemoteInt, MaxIncomeUpgrade, "max_income_upgrade", 20, Within(0, 1000), "levels", "last income level that adds") \
    X(RemoteInt, StartIncomeUpgradeCurrency, "start_income_upgrade_currency", 6, Within(0, 1'000'000), "coins", "first price of the income upgrade") \
    X(RemoteInt, IncreaseIncomeUpgradePerCurrency, "increase_income_upgrade_per_currency", 0, Within(0, 1000), "coins a step", "added to each later price") \
    X(RemoteFloat, StartDirectionUpgradeValue, "start_direction_upgrade_value", 5, Within(0, 1000), "units", "length of the aim line at direction level 1") \
    X(RemoteFloat, IncreaseDirectionUpgradePerValue, "increase_direction_upgrade_per_value", 2, Within(0, 1000), "units", "that each direction level adds to it") \
    X(RemoteInt, MaxDirectionUpgrade, "max_direction_upgrade", 20, Within(0, 1000), "levels", "last direction level that adds") \
    X(RemoteInt, StartDirectionUpgradeCurrency, "start_direction_upgrade_currency", 6, Within(0, 1'000'000), "coins", "first price of the direction upgrade") \
    X(RemoteInt, IncreaseDirectionUpgradePerCurrency, "increase_direction_upgrade_per_currency", 0, Within(0, 1000), "coins a step", "added to each later price") \
    X(RemoteList, UpgradeCosts, "upgrade_costs", "14-1.5*20-1.2*1-1", Within(1, 10), "", "the older economy's price curve: count-factor items, each price the factor times the one before; no price past 1,000,000,000 coins") \
    X(RemoteList, UpgradeMultipliers, "upgrade_multipliers", "1-1*10-3*10-4*10-6", Within(1, 100), "levels", "count-value items: the upgrade levels that a rewarded ad gives, one entry a showing") \
    /* Lists and switches */ \
    X(RemoteList, LevelEndCounts, "level_end_counts", "1,1,1,1,1", Within(0, 1000), "", "hit-point factor of each pinball board in level_end_order; 0, or an entry that is no number, counts as 1") \
    X(RemoteList, PinballRewardList, "pinball_reward_list", "10,20,pixel,50,pokeball,ropeball,scifi,western,emoji,moneyroll,marble,fruit,planet,wheel,car,halloween,animal,easteregg", Within(0, 1'000'000), "coins", "the pinball board's rewards in turn: skin ids, or whole numbers of coins") \
    X(RemoteList, SkinRewardLevels, "android_skin_reward_levels", "5-3*5-4*1-10", Within(1, 1000), "wins", "count-value items: the wins that each next skin takes") \
    X(RemoteText, NewShopTiers, "newShop_tiers", "common,rare,epic,legendary", kNoRange, "", "the tiered shop's tiers, between commas") \
    X(RemoteBool, QualityConfigurationActive, "quality_configuration_active", false, kNoRange, "", "a device with little memory draws without smoothing") \
    X(RemoteInt, LowQualityRam, "low_quality_ram", 2000, Within(0, 1'000'000), "MB", "below which a device has little memory") \
    X(RemoteIntList, TrelvoLevelList, "trelvo_level_list", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60,61,62,63,64,65", Within(0, 100'000), "level ids", "the levels of a player who came through the partner's link") \
    /* Ads */ \
    X(RemoteFloat, RevenueForwardThreshold, "rev_fw_threshold", 1000, Within(0, 1'000'000), "USD", "first-day ad revenue that is told to the social network") \
    X(RemoteInt, RevenueForwardStepPercentage, "rev_fw_frequency_percentage", 10, Within(0, 1000), "%", "of that threshold, each further step told") \
    X(RemoteIntList, RetryPeriods, "retry_periods", "2,4,8,16", Within(1, 3600), "s", "waits before each new try to load an ad, unless the ad configuration has its own") \
    X(RemoteText, BannerUnit, "tb_custom_banner_ad_unit_id_android", "", kNoRange, "", "the banner's ad unit; empty keeps the built-in one") \
    X(RemoteText, InterstitialUnit, "tb_custom_interstitial_ad_unit_id_android", "", kNoRange, "", "the interstitial's ad unit; empty keeps the built-in one") \
    X(RemoteText, RewardedUnit, "tb_custom_rewarded_ad_unit_id_android", "", kNoRange, "", "the rewarded ad's unit; empty keeps the built-in one") \
    X(RemoteBool, AppOpenAdsEnabled, "app_open_ads_enabled", false, kNoRange, "", "shows an ad when the game opens or comes back") \
    X(RemoteInt, AppOpenDelayHours, "app_open_delay_hour", 24, Within(0, 100'000), "h", "after the install before the first app-open ad") \
    X(RemoteText, AppOpenUnit, "app_open_ad_unit_id_android", "", kNoRange, "", "the app-open ad's unit; empty shows none") \
    X(RemoteFloat, AppOpenPauseSeconds, "app_open_ads_app_pause_seconds", 30, Within(0, 86'400), "s", "away from the game before an app-open ad") \
    X(RemoteBool, AppOpenAdsDebuggerEnabled, "app_open_ads_debugger_enabled", false, kNoRange, "", "logs each app-open ad") \
    X(RemoteBool, AdsVerboseLogging, "toolkit_ads_verbose_logging_enabled", false, kNoRange, "", "the ad mediation's own log") \
    X(RemoteFloat, AdidTimeout, "adjust_adid_timeout", 1, Within(0, 60), "s", "the ads wait for the attribution id") \
    /* The publisher SDK */ \
    X(RemoteBool, SdkLoggingEnabled, "quillbex_logging_enabled", false, kNoRange, "", "the SDK's own log") \
    X(RemoteFloat, MinimumLoaderSeconds, "quillbex_minimum_time_to_load_gamescene", 1.5f, Within(0, 10), "s", "the loader shows at least") \
    X(RemoteBool, ConsentAutoDeny, "is_auto_deny_enabled", true, kNoRange, "", "the consent popup denies by itself when it cannot show") \
    X(RemoteInt, ConsentDelayHours, "cmp_delay_hour", 24, Within(0, 100'000), "h", "after the install before the consent popup") \
    X(RemoteBool, ConsentForced, "cmp_forced", false, kNoRange, "", "the consent popup shows at once") \
    /* The social client */ \
    X(RemoteInt, LeaderboardCacheSeconds, "social_lb_caching_interval_seconds", 30, Within(0, 86'400), "s", "a server board is kept before it is read again") \
    X(RemoteInt, PlayerTimeout, "social_player_timeout", 5, Within(0, 86'400), "s", "for the own profile's request") \
    X(RemoteInt, TournamentTimeout, "tournament_base_timeout", 30, Within(0, 86'400), "s", "for a tournament request") \
    X(RemoteInt, TournamentHealthCheckTimeout, "tournament_health_check_timeout", 5, Within(0, 86'400), "s", "for the tournament health check") \
    X(RemoteInt, TournamentScoreTimeout, "tournament_add_score_timeout", 5, Within(0, 86'400), "s", "for sending one score") \
    X(RemoteInt, TournamentScoresTimeout, "tournament_add_scores_timeout", 5, Within(0, 86'400), "s", "for sending a batch of scores") \
    X(RemoteFloat, TournamentUpdateInterval, "tournament_update_interval", 30, Within(1, 86'400), "s", "between two fetches of the tournaments") \
    X(RemoteFloat, TournamentEndingSoonInterval, "tournament_ending_soon_update_interval", 5, Within(1, 86'400), "s", "between two fetches while a tournament ends within it")
// clang-format on

struct RemoteKeywords {
    // The MaxCountUpgrade row becomes a static constexpr RemoteInt built from "max_count_upgrade",
    // 20, Within(0, 1000), "levels" and its meaning, so RemoteKeywords::MaxCountUpgrade() calls an
    // object's operator and not a static function. The range's type must suit the key's type:
    // switches and plain texts take kNoRange, the others Within. Nothing here compares a default
    // with its range, so a row has to keep the two in step. In a list of count-value items the
    // range is meant for the values and not the counts: "5-3*5-4*1-10" stands for five 3s, five 4s
    // and one 10, and 1 to 1000 bounds the 3, the 4 and the 10.
    VORRKAL_REMOTE_KEYWORDS(VORRKAL_DECLARE_REMOTE_KEY)

    /// Calls `visit` with each key of the table, in its order.
    template <class Visit>
    static void EachKey(Visit&& visit) {
        // The same rows now become visit(StartCountUpgradeValue); and so on, with the columns
        // after the name dropped. The keys differ in type, so `visit` must accept each of them, as
        // a lambda with an auto parameter does. It should take them as their own type: Row is not
        // virtual, and a RemoteList seen as a RemoteText would lose its range and be described as
        // "text". `visit` is called by name and not forwarded, because the same object has to
        // serve every row. What it returns is ignored.
        VORRKAL_REMOTE_KEYWORDS(VORRKAL_VISIT_REMOTE_KEY)
    }
};

}  // namespace vorrkal
