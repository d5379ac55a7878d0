#pragma once

#include "services/remote/RemoteKey.h"

namespace vorrkal {

/// The remote settings that have no getter of their own in RemoteValues: `RemoteKeywords::MaxCountUpgrade()`.
struct RemoteKeywords {
    // The older economy's upgrades: balls a pop or coins a ball at level 1, what each further level adds, the last
    // level that adds; the price curve's first price in coins, and the coins that each step adds to a price.
    static constexpr RemoteInt StartCountUpgradeValue{"start_count_upgrade_value", 10, {0, 1000}};
    static constexpr RemoteInt IncreaseCountUpgradePerValue{"increase_count_upgrade_per_value", 1, {0, 100}};
    static constexpr RemoteInt MaxCountUpgrade{"max_count_upgrade", 20, {0, 1000}};
    static constexpr RemoteInt StartCountUpgradeCurrency{"start_count_upgrade_currency", 5, {0, 1'000'000}};
    static constexpr RemoteInt IncreaseCountUpgradePerCurrency{"increase_count_upgrade_per_currency", 0, {0, 1000}};
    static constexpr RemoteFloat StartIncomeUpgradeValue{"start_income_upgrade_value", 0.1f, {0, 1000}};
    static constexpr RemoteFloat IncreaseIncomeUpgradePerValue{"increase_income_upgrade_per_value", 0.1f, {0, 1000}};
    static constexpr RemoteInt MaxIncomeUpgrade{"max_income_upgrade", 20, {0, 1000}};
    static constexpr RemoteInt StartIncomeUpgradeCurrency{"start_income_upgrade_currency", 6, {0, 1'000'000}};
    static constexpr RemoteInt IncreaseIncomeUpgradePerCurrency{"increase_income_upgrade_per_currency", 0, {0, 1000}};
    static constexpr RemoteFloat StartDirectionUpgradeValue{"start_direction_upgrade_value", 5};
    static constexpr RemoteFloat IncreaseDirectionUpgradePerValue{"increase_direction_upgrade_per_value", 2};
    static constexpr RemoteInt MaxDirectionUpgrade{"max_direction_upgrade", 20, {0, 1000}};
    static constexpr RemoteInt StartDirectionUpgradeCurrency{"start_direction_upgrade_currency", 6, {0, 1'000'000}};
    static constexpr RemoteInt IncreaseDirectionUpgradePerCurrency{
        "increase_direction_upgrade_per_currency", 0, {0, 1000}};
    /// Count-factor items; a factor is 1 to 10, and no price goes past GameConstants::MOST_PRICE.
    static constexpr RemoteText UpgradeCosts{"upgrade_costs", "14-1.5*20-1.2*1-1"};
    /// Count-value items: the upgrade levels that a rewarded ad gives, 1 to 100.
    static constexpr RemoteText UpgradeMultipliers{"upgrade_multipliers", "1-1*10-3*10-4*10-6"};
    static constexpr RemoteText LevelEndCounts{"level_end_counts", "1,1,1,1,1"};
    /// Skin ids, and whole numbers of coins from 0 to 1,000,000.
    static constexpr RemoteText PinballRewardList{"pinball_reward_list",
                                                  "10,20,pixel,50,pokeball,ropeball,scifi,western,emoji,moneyroll,"
                                                  "marble,fruit,planet,wheel,car,halloween,animal,easteregg"};
    static constexpr RemoteText SkinRewardLevels{"android_skin_reward_levels", "5-3*5-4*1-10"};
    static constexpr RemoteText NewShopTiers{"newShop_tiers", "common,rare,epic,legendary"};
    static constexpr RemoteBool QualityConfigurationActive{"quality_configuration_active", false};
    static constexpr RemoteInt LowQualityRam{"low_quality_ram", 2000};
    /// The levels of a player who came through the partner's link.
    static constexpr RemoteIntList TrelvoLevelList{
        {"trelvo_level_list",
         "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,"
         "40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60,61,62,63,64,65"}};
};

}  // namespace vorrkal
