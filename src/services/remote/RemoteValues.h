#pragma once

#include "services/remote/RemoteKeywords.h"

namespace vorrkal {

struct LevelFunnelData;

/// The built-in defaults of the three settings that hold JSON.
struct RemoteValuesHelperSO {
    std::string LevelFunnelJsonData;
    std::string LeaderboardData;
    std::string PuzzleLevelsData;
};

/// The game's remote settings. Each is called like a function, and reads the store at every call:
///
///     if (RemoteValues::NewShopActive()) power += RemoteValues::GetClonePower();
///     const bool isDue = level % RemoteValues::GetChestFrequency.Positive() == 0;
///     const int fee = RemoteValues::ChallengeLevelFeesArray.At(index);
///
/// No getter fails: a malformed value gives the default. Tests set one with `RemoteConfig::GetInstance().Set`.
struct RemoteValues {
    // Advertising
    static constexpr RemoteBool BannerIsEnable{"banner_enabled", true};
    static constexpr RemoteFloat GetSuccessInterstitialInterval{"interstitial_interval", 30};
    static constexpr RemoteFloat GetFailInterstitialInterval{"fail_interstitial_interval", 30};
    static constexpr RemoteInt GetFirstInterstitialLevelIndex{"first_interstitial_level_index", 1};
    static constexpr RemoteBool RwNotResetInterIntervalActive{"rw_not_reset_inter_active", false};
    static constexpr RemoteBool NewInterActive{"new_interstitial_active", false};

    // Upgrades, prices and powers
    static constexpr RemoteBool DirectionUpgradeIsEnabledRemote{"directionUpgrade_enabled", false};
    static constexpr RemoteInt DirectionUpgradeMinLevel{"direction_min_level", 5};
    static constexpr RemoteInt GetTemporaryFailBonusForBallCount{"temporary_fail_bonus_for_ballCount", 0, {0, 100}};
    static constexpr RemoteFloat GetThrowPower{"static_throwPower", 30, {10, 70}};
    static constexpr RemoteFloat GetClonePower{"static_clonePower", 15, {1, 50}};
    static constexpr RemoteBool DynamicUpgradeFXIsEnabled{"dynamicUpgradeFX_enabled", true};

    // Upgrade popups and offers
    static constexpr RemoteInt GetForcedUpgradePerLevel{"android_forcedUpgrade_per_level", 6};
    static constexpr RemoteInt ForceUpgradeShowLimit{"force_upgrade_show_limit", 10};
    static constexpr RemoteInt GetForceUpgradeSessionLimit{"force_upgrade_session_limit", 5};
    static constexpr RemoteInt GetShowUpgradeRewardPopupPerLevel{"show_upgradeRewardPopup_per_level", 5};
    static constexpr RemoteInt RewardUpgradeShowLimit{"reward_upgrade_show_limit", 5};
    static constexpr RemoteInt GetRewardPopupSessionLimit{"reward_popup_session_limit", 5};
    static constexpr RemoteIntList GetUpgradeRewardSequenceList{{"upgradeRewardPopup_reward_sequence", "3,4,5,6"},
                                                                {1, 100}};  ///< Upgrade levels given.
    static constexpr RemoteBool SpecialOfferActive{"special_offer_mode", false};
    static constexpr RemoteIntList SpecialOfferLevels{{"special_offer_levels", "2,4,5,8,9"}};
    static constexpr RemoteFloat SpecialOfferDiscount{"offer_discount", 45, {0, 100}};  ///< % of the balance charged.
    static constexpr RemoteInt SpecialOfferUpgradeLevel{"offer_upgrade_count", 3, {1, 100}};  ///< Upgrade levels given.

    // Aim, throw, balls and pools
    static constexpr RemoteFloat GetSensitivity{"input_sensitivity_android", 17.5f, {2, 100}};
    static constexpr RemoteFloat GetSpreadShotValue{"spread_amount", 25.5f};
    static constexpr RemoteBool GetFailOnOff{"fail_onoff", true};
    static constexpr RemoteInt SlowMoType{"slow_mo_type", 0};
    static constexpr RemoteFloat SlowMoSlowOtherBallsRatio{"slow_mo_slow_other_balls_ratio", 0.3f};
    static constexpr RemoteFloat PinballAimMaxAngle{"pinball_aim_max_angle", 85};
    static constexpr RemoteBool NewPoolEnabled{"new_pool_enabled", true};
    static constexpr RemoteBool GetNewLineRendererActive{"new_line_renderer_active", false};
    static constexpr RemoteBool BallMultiplierBugActive{"ball_multiplier_bug", true};
    static constexpr RemoteBool ComboCounterFakeCountActive{"combo_counter_fake_count_active", false};

    // Combo
    static constexpr RemoteBool ComboModeActive{"combo_mode", false};
    static constexpr RemoteFloat ComboModeCooldown{"combo_cooldown", 2};
    static constexpr RemoteInt ComboModeMaxCount{"combo_count", 2};
    static constexpr RemoteInt ComboModeBarLimit{"combo_limit", 300};
    static constexpr RemoteFloat ComboModeSpeedMultiplier{"combo_speed_multiplier", 5};
    static constexpr RemoteFloat ComboModeFOV{"combo_FOV", 95};
    static constexpr RemoteFloat ComboModeFOVChangeDuration{"combo_FOV_change_duration", 0.25f};
    static constexpr RemoteFloat ComboModeBarStartAlpha{"combo_mode_bar_start_alpha", 1};

    // Level finish, endless road and level-end balls
    static constexpr RemoteBool VortexFinishIsEnabled{"vortex_level_end", true};
    static constexpr RemoteBool GetInfiniteModeActive{"infinite_mode_active", true};
    static constexpr RemoteInt GetInfiniteModeMinLevel{"infinite_mode_minlevel", 1};
    static constexpr RemoteInt GetInfiniteModeLevelEndObjectIndex{"infinite_mode_levelend_object", 3};
    static constexpr RemoteInt GetChainFactor{"chain_factor", 5};
    static constexpr RemoteBool GetLevelEndBallActive{"level_end_ball_active", false};
    static constexpr RemoteInt GetLevelEndBallMinLevel{"level_end_ball_start_level", 10};
    static constexpr RemoteInt GetLevelEndBallStart{"level_end_ball_start_chain", 2};
    static constexpr RemoteInt GetLevelEndBallEndChain{"level_end_ball_max_chain", 30};
    static constexpr RemoteInt GetLevelEndBallFreq{"level_end_ball_freq_chain", 5};
    static constexpr RemoteBool GetLevelEndOneColorActive{"chain_one_color_active", false};
    static constexpr RemoteBool GetLevelEndPushActive{"level_end_push_active", false};
    static constexpr RemoteFloat GetLevelEndPushPower{"level_end_push_power", 300};
    static constexpr RemoteBool HighscoreActive{"highscore_active", true};

    // Pinball level end
    static constexpr RemoteInt LevelEndMode{"level_end_mode", 0};  ///< 1 aims at the board; any other but 0 rolls in.
    static constexpr RemoteIntList PinballLevelEndOrder{{"level_end_order", "14,1,3,2,4"}};
    static constexpr RemoteFloat LevelEndCountdown{"level_end_countdown", 40, {0.1f, 3600}};
    static constexpr RemoteFloat LevelEndPopupDelay{"level_end_popup_delay", 1.5f, {0, 60}};
    static constexpr RemoteFloat LevelEndGravityDelay{"level_end_gravity_delay", 5, {0, 600}};
    static constexpr RemoteFloat LevelEndGravityIncrease{"level_end_gravity_increase", 0.25f, {0, 100}};
    static constexpr RemoteFloat InputPinballStartCountdown{"input_pinball_start_countdown", 1, {0, 60}};
    static constexpr RemoteFloat InputWaitCountdown{"pinball_input_wait_countdown", 5, {0, 600}};
    /// Shots go one a delay apart, so at the default delay 300 of them end within the board's default countdown; more
    /// kept the board shooting for minutes after it.
    static constexpr RemoteInt LevelEndMaxBallSpawn{"level_end_max_ball_spawn", 150, {1, 300}};
    static constexpr RemoteInt BurstPointsCount{"pinball_burst_points_count", 7};

    // Road items and mini-game roads
    static constexpr RemoteBool GetChestAndGiftBoxDelayActive{"chestandgiftbox_delay_active", false};
    static constexpr RemoteFloat GetChestAndGiftBoxDelay{"chestandgiftbox_delay_second", 0.5f};
    static constexpr RemoteBool GetJelloSpeedLimitActive{"jello_speed_limit_active", false};
    static constexpr RemoteFloat GetJelloSpeedLimit{"jello_speed_limit", 4};
    static constexpr RemoteBool ObstaclesFakePhysics{"obstacles_fake_physics", true};
    static constexpr RemoteBool GetNewLavaActive{"new_lava_active", true};
    static constexpr RemoteFloat GetSwampSpeedDecrease{"swamp_speed_decrease", 15};
    static constexpr RemoteFloat GetCollectableIncome{"collectable_value", 0.5f, {0, 1000}};  ///< Coins per coin.
    static constexpr RemoteInt PortalGatewayMaxCount{"portal_gateway_max_count", 30};
    static constexpr RemoteFloat PortalGatewayMaxDuration{"portal_gateway_max_duration", 2};
    static constexpr RemoteFloat PortalGetBallDuration{"portal_get_ball_duration", 1};
    static constexpr RemoteFloat MagnetRange{"magnet_range", 30};
    static constexpr RemoteFloat MagnetTime{"magnet_time", 5};
    static constexpr RemoteFloat MagnetPower{"magnet_power", 20};
    static constexpr RemoteFloat MudBallTime{"mud_ball_time", 3};
    static constexpr RemoteFloat CapsuleRoadOpenTime{"capsule_road_open_time", 2.5f, {0, 30}};
    static constexpr RemoteInt SidewayBallCountForOpen{"ball_count_for_open", 10};
    static constexpr RemoteFloat CannonWaitDuration{"cannon_wait_duration", 0.75f, {0, 10}};

    // Chests
    static constexpr RemoteBool GetChestPanelActive{"chest_panel_active", false};
    static constexpr RemoteInt GetChestStartLevel{"chest_start_level", 14};
    static constexpr RemoteInt GetChestFrequency{"chest_freq", 1};
    static constexpr RemoteFloat GetChestMoneyPrizeMultiplier{"prize_pool_cash_multiplier", 10, {0, 1000}};
    static constexpr RemoteInt GetChestCostumeProbability{"first_rw_chest_costume_prob", 0, {0, 100}};
    static constexpr RemoteBool GetChestShopRwActive{"chest_shop_rw_active", false};
    static constexpr RemoteInt GetChestShopRwAmount{"chest_shop_rw_amount", 3, {1, 100}};  ///< Ads for a costume.

    // Level-end screens and interface switches
    /// The multiplier of a level's coins that a rewarded ad pays.
    static constexpr RemoteInt GetExtraCurrency{"android_extra_currency_request_value", 5, {1, 100}};
    static constexpr RemoteFloat GetVisibleTimeForCloseButton{"visible_time_for_close_button", 3, {0, 10}};
    static constexpr RemoteInt GetRateUsLevel{"level_required_to_show_rate", 1};
    static constexpr RemoteBool RevivePanelIsLocked{"revivePanel_isLocked", false};
    static constexpr RemoteBool GetNewLevelSuccessActive{"new_success_ui_active", false};
    static constexpr RemoteBool GetNewLevelFailUIActive{"new_fail_ui_active", false};
    static constexpr RemoteFloat GetNewLevelSuccessChestDelay{"new_success_chest_delay", 2};
    static constexpr RemoteBool GetFeaturePopUpActive{"onboarding_mode", false};
    static constexpr RemoteText GetFailPanelMotivationText{"new_fail_panel_text", "DON'T GIVE UP!"};
    static constexpr RemoteBool GetDynamicBarActive{"dynamic_bar_active", false};
    static constexpr RemoteBool GetLeaderboardActive{"leaderboard_active", true};
    static constexpr RemoteInt LeaderboardStartLevel{"leaderboard_start_level", 1};
    static constexpr RemoteInt LeaderboardFreqLevel{"leaderboard_freq_level", 1};
    static constexpr RemoteBool FpsCounterActive{"fps_counter_active", false};
    static constexpr RemoteBool CartoonArtActive{"cartoon_art_active", false};

    // Skins, costumes and shops
    static constexpr RemoteBool GetCostumeShopActive{"costume_shop_active", false};
    static constexpr RemoteBool UnlockShopItems{"unlock_shop_items", false};
    static constexpr RemoteBool NewShopActive{"newShop_active", true};
    static constexpr RemoteBool NewShopShowNewSkinInOldShop{"newShop_show_new_skin_in_old_shop", false};
    static constexpr RemoteText NewShopBallSkinDatas{"newShop_ball_skin_data_list", ""};
    static constexpr RemoteText OldShopBonusDatas{"oldShop_ball_bonus_datas_list", ""};
    static constexpr RemoteInt NewShopStatsMaxLevel{"newShop_stats_max_level", 20};
    static constexpr RemoteInt NewShopUpgradeMaxLevel{"newShop_upgrade_max_level", 10, {0, 1000}};
    // What one skill level of the equipped skin adds: throw power, balls a pop, coins a ball, and the chance that a pop
    // is lucky. A skill level is about 0 to 30, so that a throw stays within the range of "static_throwPower".
    static constexpr RemoteFloat NewShopSpeedBaseValue{"newShop_speed_base_value", 0.15f, {0, 1}};
    static constexpr RemoteFloat NewShopBallCountBaseValue{"newShop_ball_count_base_value_v2", 1.6f, {0, 10}};
    static constexpr RemoteFloat NewShopIncomeBaseValue{"newShop_income_base_value", 0.05f, {0, 10}};
    static constexpr RemoteFloat NewShopLuckBaseValue{"newShop_luck_base_value", 0.035f, {0, 1}};
    static constexpr RemoteFloat NewShopLuckMultiplier{"newShop_luck_multiplier", 2, {1, 10}};  ///< Of a lucky pop.
    static constexpr RemoteInt NewShopLuckMaxCountInLevel{"newShop_luck_max_count_in_level", 2};
    // A skin upgrade's first price in coins, and the factor of each later one.
    static constexpr RemoteFloat NewShopUpgradeStartCost{"newShop_upgrade_start_cost", 500, {0, 1'000'000}};
    static constexpr RemoteFloat NewShopUpgradeCostMultiplier{"newShop_upgrade_cost_multiplier", 1.2f, {1, 10}};
    static constexpr RemoteInt NewShopForceLandLevelCount{"newShop_force_land_level_count", 3};
    static constexpr RemoteInt NewShopUpgradeLevelOfferLevel{"newShop_upgrade_level_offer_level", 3};
    static constexpr RemoteBool NewShopReturningEconomyActive{"newShop_returning_economy_active", false};
    static constexpr RemoteInt NewShopReturningUserLevel{"newShop_returning_user_level", 10};
    static constexpr RemoteFloat NewShopUpgradeStartCostReturning{
        "newShop_returning_upgrade_start_cost", 100, {0, 1'000'000}};
    static constexpr RemoteFloat NewShopUpgradeCostMultiplierReturning{
        "newShop_returning_upgrade_cost_multiplier", 1.5f, {1, 10}};

    // Challenge, puzzle and boss levels
    static constexpr RemoteBool ChallengeLevelActive{"pro_level_mode", true};
    static constexpr RemoteBool ChallengeLevelPopupActive{"pro_level_popup", false};
    static constexpr RemoteText ChallengeLevelFunnel{"pro_level_funnel", "500,501,502,503,504"};
    static constexpr RemoteIntList ChallengeLevelFunnelArray{ChallengeLevelFunnel};
    static constexpr RemoteText ChallengeLevelInputCounts{"pro_level_inputs", "5,4,4,3,4"};
    static constexpr RemoteIntList ChallengeLevelInputCountsArray{ChallengeLevelInputCounts};
    static constexpr RemoteBool ChallengeLevelInputLogicActive{"pro_level_input_active", false};
    static constexpr RemoteText ChallengeLevelFees{"pro_level_fees", "150,300,500,750,1000"};
    static constexpr RemoteIntList ChallengeLevelFeesArray{ChallengeLevelFees, {0, 1'000'000}};  ///< Coins.
    static constexpr RemoteText ChallengeLevelPrizes{"pro_level_prizes", "300,600,1000,1500,2000"};
    static constexpr RemoteIntList ChallengeLevelPrizesArray{ChallengeLevelPrizes, {0, 1'000'000}};  ///< Coins.
    static constexpr RemoteText ChallengeLevelUnlockLevels{"pro_unlock_levels", "10,20,30,40,50"};
    static constexpr RemoteIntList ChallengeLevelUnlockLevelsArray{ChallengeLevelUnlockLevels};
    static constexpr RemoteBool ChallengeLevelPopupBgActive{"pro_popup_bg_active", false};
    static constexpr RemoteText ChallengeLevelPopupDescription{"pro_popup_description",
                                                               "ARE YOU READY FOR PRO LEVELS?"};
    static constexpr RemoteIntList ChallengePopUpLevels{{"pro_popup_levels", "10,20,30,40,50"}};
    static constexpr RemoteInt ChallengeLevelRetryLivesCount{"pro_retry_lives_count", 3, {1, 100}};

    // Level funnel, zones and league
    static constexpr RemoteInt GetChangeZonePerLevel{"change_zone_per_level", 3};
    static constexpr RemoteIntList GetUsableZoneList{{"zone_list", "1,2,3,4,5,6,7,8,9,10"}};

    // Tools and device
    static constexpr RemoteBool AdminPanelActive{"admin_panel_active", false};
    static constexpr RemoteBool DebuggerActive{"debugger_active", false};

    static bool DirectionUpgradeIsEnabled();
    static bool IsPinballLevelEndActive() { return LevelEndMode() != 0; }
    /// Where a pinball level end stands in "level_end_order", which it goes round; its board and its hit-point
    /// factor are both read there.
    static int PinballLevelEndSlot(int levelEndIndex);
    static bool IsInputPinBallActive() { return LevelEndMode() == 1; }

    // Lists; none is ever empty.
    static std::vector<float> GetCountCurrencyFrequency();
    static std::vector<float> GetIncomeCurrencyFrequency();
    static std::vector<float> GetDirectionCurrencyFrequency();
    static std::vector<int> GetUpgradeMultiplierValues();
    static std::vector<int> GetSkinRewardLevels();
    static std::vector<std::string> PinBallRewardIDList();
    /// Read on first use and then kept, so that the shop can add to it.
    static std::vector<std::string>& NewShopTiers();

    // JSON settings. Read one with `JsonOr<T>(setting.key, setting(), setting.fallback)`.
    static void SetRemoteValuesHelper(const RemoteValuesHelperSO& remoteHelper);
    static RemoteText LevelFunnelJson();
    static RemoteText NewLeaderboardData();
    static RemoteText PuzzleLevelsData();
    static LevelFunnelData LevelFunnel();

    /// Of each level end in its order; an entry that is no number is 1.
    static std::vector<float> PinballLevelEndCounts();

    // The list parsers. All but the float list throw FormatError.
    static std::vector<int> GetIntSplit(std::string_view text, char separator);
    static std::vector<float> GetFloatSplit(std::string_view text, char separator, float fallback);
    /// "2-3*1-10" gives 3, 3, 10.
    static std::vector<int> GetFrequency(std::string_view text);
    /// A price curve. An item "14-1.5" adds 14 prices, each 1.5 times the one before plus `perValue` for every price
    /// so far, rounded to a quarter; the very first price is `startValue`.
    static std::vector<float> GetCurrencyFrequency(int startValue, int perValue, const std::vector<std::string>& items);
};

}  // namespace vorrkal
