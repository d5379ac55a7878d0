/*
 * Keeps the game's remote settings in one macro table and turns each row into a typed getter that
 * is a static member of `RemoteValues`. The same table is expanded a second time to walk over the
 * keys, so declaration and enumeration cannot drift apart. Three of the rows hold JSON: instead of
 * a literal default they name a string in a helper object, and `SetRemoteValuesHelper` has to
 * supply that object before their built-in defaults can be had. Around the table stand functions
 * that answer from a setting, and the parsers for lists written as text.
 */
#pragma once

#include "services/remote/RemoteKeywords.h"

namespace vorrkal {

// Declared but not defined here, which is enough for `LevelFunnel` to name it as a return type. A
// file that calls `LevelFunnel` needs the full definition, because the returned object has to be
// created there.
struct LevelFunnelData;

/// The built-in defaults of the three settings that hold JSON.
struct RemoteValuesHelperSO {
    // Stands in for "level_funnel_json_2". The table's `LevelFunnelJson` row picks this string by
    // a pointer to member, so the two must be renamed together; the compiler rejects a row whose
    // member is gone.
    std::string LevelFunnelJsonData;
    // Stands in for "new_leaderboard_data", through the `NewLeaderboardData` row. The types of the
    // three strings are alike, so a row that points at the wrong one still compiles and gives the
    // league another setting's JSON.
    std::string LeaderboardData;
    // Stands in for "puzzle_levels_data". The table's getter has the same name as this string but
    // is a member of `RemoteValues`: `RemoteValues::PuzzleLevelsData` is the setting, while
    // `RemoteValuesHelperSO::PuzzleLevelsData` is just its built-in text.
    std::string PuzzleLevelsData;
};

/// A JSON setting whose built-in default comes from the game's data at start-up. Calling it gives the setting with
/// that default: read one with `JsonOr<T>(setting.key, setting(), setting.fallback)`.
struct RemoteJson : RemoteKeyBase {
    // Says which of the helper's strings is the default, without holding the text or the address
    // of a helper. That lets the key be a compile-time constant although the text is there only
    // after start-up. To get the text, the pointer must be applied to a `RemoteValuesHelperSO`, as
    // in `helper.*builtIn`.
    std::string RemoteValuesHelperSO::*builtIn;
    // The parameters follow the table's columns from the key on: key, default, sound values, unit,
    // meaning. The unnamed `NoRange` has no effect on the object; it is there so that a JSON row
    // can have the same number of columns as a row with `Within(...)`. It also makes a range on a
    // JSON row a compile error, unless the range converts to `NoRange`. The key, unit and meaning
    // are views, which own no text, so the characters they refer to must outlive the setting; the
    // table's string literals do, since they last for the whole run.
    constexpr RemoteJson(std::string_view key, std::string RemoteValuesHelperSO::*builtIn, NoRange,
                         std::string_view unit, std::string_view meaning)
        : RemoteKeyBase{key, unit, meaning}, builtIn(builtIn) {}
    // Gives a `RemoteText`, not the text itself, so reading a JSON setting takes two calls: the
    // first joins the key to its built-in default, and the second, on the result, reads the value.
    // In the `JsonOr` pattern above, `setting` is that result; `fallback` is its member, not one
    // that `RemoteJson` declares. A row such as `NewShopBallSkinDatas` is a `RemoteText` from the
    // start and needs just the one call.
    RemoteText operator()() const;
    RemoteKeyRow Row() const;
};

/// The game's remote settings: type, getter, key, default, sound values, unit ("" where there is none), and what it
/// does. A new key is one line in one of the three tables (this one, RemoteKeywords' and ConfigVars'), which make
/// docs/settings.md's table; RemoteKeyTableTest says when to write that anew.
// clang-format off
#define VORRKAL_REMOTE_VALUES(X) \
    /* Advertising */ \
    X(RemoteBool, BannerIsEnable, "banner_enabled", true, kNoRange, "", "shows the banner strip") \
    X(RemoteFloat, GetSuccessInterstitialInterval, "interstitial_interval", 30, Within(0, 3600), "s", "least time between interstitials after a win") \
    X(RemoteFloat, GetFailInterstitialInterval, "fail_interstitial_interval", 30, Within(0, 3600), "s", "least time between interstitials after a loss") \
    X(RemoteInt, GetFirstInterstitialLevelIndex, "first_interstitial_level_index", 1, Within(0, 100'000), "levels", "levels played before the first interstitial") \
    X(RemoteBool, RwNotResetInterIntervalActive, "rw_not_reset_inter_active", false, kNoRange, "", "a rewarded ad leaves the interstitial's wait running") \
    X(RemoteBool, NewInterActive, "new_interstitial_active", false, kNoRange, "", "an interstitial follows each rewarded ad that was watched") \
    /* Upgrades, prices and powers */ \
    X(RemoteBool, DirectionUpgradeIsEnabledRemote, "directionUpgrade_enabled", false, kNoRange, "", "offers the direction upgrade, which lengthens the aim line") \
    X(RemoteInt, DirectionUpgradeMinLevel, "direction_min_level", 5, Within(0, 100'000), "levels", "a player who first met the direction upgrade by this level has it") \
    X(RemoteInt, GetTemporaryFailBonusForBallCount, "temporary_fail_bonus_for_ballCount", 0, Within(0, 100), "levels", "ball-count levels lent after each loss") \
    X(RemoteFloat, GetThrowPower, "static_throwPower", 30, Within(10, 70), "units/s", "speed of a throw") \
    X(RemoteFloat, GetClonePower, "static_clonePower", 15, Within(1, 50), "units/s", "speed at which a pop's balls leave it") \
    X(RemoteBool, DynamicUpgradeFXIsEnabled, "dynamicUpgradeFX_enabled", true, kNoRange, "", "an upgrade plays its effect on the player's ball") \
    /* Upgrade popups and offers */ \
    X(RemoteInt, GetForcedUpgradePerLevel, "android_forcedUpgrade_per_level", 6, Within(0, 1000), "levels", "between two forced upgrade screens; 0 shows none") \
    X(RemoteInt, ForceUpgradeShowLimit, "force_upgrade_show_limit", 10, Within(0, 100'000), "times", "forced upgrade screens in all") \
    X(RemoteInt, GetForceUpgradeSessionLimit, "force_upgrade_session_limit", 5, Within(0, 100'000), "times", "forced upgrade screens in one run") \
    X(RemoteInt, GetShowUpgradeRewardPopupPerLevel, "show_upgradeRewardPopup_per_level", 5, Within(0, 1000), "levels", "between two upgrade reward popups; 0 shows none") \
    X(RemoteInt, RewardUpgradeShowLimit, "reward_upgrade_show_limit", 5, Within(0, 100'000), "times", "upgrade reward popups in all") \
    X(RemoteInt, GetRewardPopupSessionLimit, "reward_popup_session_limit", 5, Within(0, 100'000), "times", "upgrade reward popups in one run") \
    X(RemoteIntList, GetUpgradeRewardSequenceList, "upgradeRewardPopup_reward_sequence", "3,4,5,6", Within(1, 100), "levels", "upgrade levels that the reward popup gives, one entry a showing") \
    X(RemoteBool, SpecialOfferActive, "special_offer_mode", false, kNoRange, "", "offers upgrades for a share of the balance after a loss") \
    X(RemoteIntList, SpecialOfferLevels, "special_offer_levels", "2,4,5,8,9", Within(0, 100'000), "levels", "where the special offer may show") \
    X(RemoteFloat, SpecialOfferDiscount, "offer_discount", 45, Within(0, 100), "%", "of the balance that the special offer charges") \
    X(RemoteInt, SpecialOfferUpgradeLevel, "offer_upgrade_count", 3, Within(1, 100), "levels", "upgrade levels that the special offer gives") \
    /* Aim, throw, balls and pools */ \
    X(RemoteFloat, GetSensitivity, "input_sensitivity_android", 17.5f, Within(2, 100), "", "how far the aim turns for a finger's movement") \
    X(RemoteFloat, GetSpreadShotValue, "spread_amount", 25.5f, Within(0, 90), "°", "angle between the aim and each side ball of a spread shot") \
    X(RemoteBool, GetFailOnOff, "fail_onoff", true, kNoRange, "", "a level can be lost") \
    X(RemoteInt, SlowMoType, "slow_mo_type", 0, Within(0, 3), "", "slow motion as a pop nears: 0 none, 1 stops the others, 2 lets them roll, 3 slows them") \
    X(RemoteFloat, SlowMoSlowOtherBallsRatio, "slow_mo_slow_other_balls_ratio", 0.3f, Within(0, 1), "", "share of their speed that the other balls keep in slow motion 3") \
    X(RemoteFloat, PinballAimMaxAngle, "pinball_aim_max_angle", 85, Within(0, 90), "°", "how far the pinball board's aim turns either way") \
    X(RemoteBool, NewPoolEnabled, "new_pool_enabled", true, kNoRange, "", "balls are made ahead and reused") \
    X(RemoteBool, GetNewLineRendererActive, "new_line_renderer_active", false, kNoRange, "", "draws the aim as markers") \
    X(RemoteBool, BallMultiplierBugActive, "ball_multiplier_bug", true, kNoRange, "", "a pop that is no longer in play makes no balls") \
    X(RemoteBool, ComboCounterFakeCountActive, "combo_counter_fake_count_active", false, kNoRange, "", "the combo counts the balls a pop would make without the ceiling") \
    /* Combo */ \
    X(RemoteBool, ComboModeActive, "combo_mode", false, kNoRange, "", "a full combo bar starts the fever mode") \
    X(RemoteFloat, ComboModeCooldown, "combo_cooldown", 2, Within(0, 60), "s", "how long the fever mode lasts") \
    X(RemoteInt, ComboModeMaxCount, "combo_count", 2, Within(0, 1000), "times", "fever modes in a level") \
    X(RemoteInt, ComboModeBarLimit, "combo_limit", 300, Within(1, 100'000), "balls", "combo that fills the bar") \
    X(RemoteFloat, ComboModeSpeedMultiplier, "combo_speed_multiplier", 5, Within(0, 100), "", "of the balls' top speed in the fever mode") \
    X(RemoteFloat, ComboModeFOV, "combo_FOV", 95, Within(30, 150), "°", "the camera's field of view in the fever mode") \
    X(RemoteFloat, ComboModeFOVChangeDuration, "combo_FOV_change_duration", 0.25f, Within(0, 10), "s", "how long the field of view takes to change") \
    X(RemoteFloat, ComboModeBarStartAlpha, "combo_mode_bar_start_alpha", 1, Within(0, 1), "", "opacity of the empty combo bar; 1 keeps it opaque") \
    /* Level finish, endless road and level-end balls */ \
    X(RemoteBool, VortexFinishIsEnabled, "vortex_level_end", true, kNoRange, "", "the finish is a vortex rather than lava") \
    X(RemoteBool, GetInfiniteModeActive, "infinite_mode_active", true, kNoRange, "", "chain walls go on past the finish") \
    X(RemoteInt, GetInfiniteModeMinLevel, "infinite_mode_minlevel", 1, Within(0, 100'000), "levels", "first level with endless chain walls") \
    X(RemoteInt, GetInfiniteModeLevelEndObjectIndex, "infinite_mode_levelend_object", 3, Within(0, 1000), "walls", "chain walls shown ahead") \
    X(RemoteInt, GetChainFactor, "chain_factor", 5, Within(1, 1000), "", "hit points that each further chain wall adds, times the level's own factor") \
    X(RemoteBool, GetLevelEndBallActive, "level_end_ball_active", false, kNoRange, "", "chain walls hold bonus balls") \
    X(RemoteInt, GetLevelEndBallMinLevel, "level_end_ball_start_level", 10, Within(0, 100'000), "levels", "first level with bonus balls in the walls") \
    X(RemoteInt, GetLevelEndBallStart, "level_end_ball_start_chain", 2, Within(0, 100'000), "walls", "first wall with a bonus ball") \
    X(RemoteInt, GetLevelEndBallEndChain, "level_end_ball_max_chain", 30, Within(0, 100'000), "walls", "last wall with a bonus ball") \
    X(RemoteInt, GetLevelEndBallFreq, "level_end_ball_freq_chain", 5, Within(0, 100'000), "walls", "between two walls with a bonus ball; 0 only the first") \
    X(RemoteBool, GetLevelEndOneColorActive, "chain_one_color_active", false, kNoRange, "", "walls with bonus balls share one colour") \
    X(RemoteBool, GetLevelEndPushActive, "level_end_push_active", false, kNoRange, "", "chain walls push the balls back") \
    X(RemoteFloat, GetLevelEndPushPower, "level_end_push_power", 300, Within(0, 1500), "", "how hard a chain wall pushes") \
    X(RemoteBool, HighscoreActive, "highscore_active", true, kNoRange, "", "marks the best wall reached") \
    /* Pinball level end */ \
    X(RemoteInt, LevelEndMode, "level_end_mode", 0, Within(INT_MIN, INT_MAX), "", "0 no pinball board, 1 the player aims at it, any other the balls roll in") \
    X(RemoteIntList, PinballLevelEndOrder, "level_end_order", "14,1,3,2,4", Within(0, 100'000), "", "the boards' finish ids, in turn") \
    X(RemoteFloat, LevelEndCountdown, "level_end_countdown", 40, Within(0.1, 3600), "s", "how long the board plays") \
    X(RemoteFloat, LevelEndPopupDelay, "level_end_popup_delay", 1.5f, Within(0, 60), "s", "from the board's end to the result") \
    X(RemoteFloat, LevelEndGravityDelay, "level_end_gravity_delay", 5, Within(0, 600), "s", "before the board's pull starts to grow") \
    X(RemoteFloat, LevelEndGravityIncrease, "level_end_gravity_increase", 0.25f, Within(0, 100), "a second", "growth of the board's pull") \
    X(RemoteFloat, InputPinballStartCountdown, "input_pinball_start_countdown", 1, Within(0, 60), "s", "before the aimed board waits for a touch") \
    X(RemoteFloat, InputWaitCountdown, "pinball_input_wait_countdown", 5, Within(0, 600), "s", "how long the aimed board waits for a touch") \
    X(RemoteInt, LevelEndMaxBallSpawn, "level_end_max_ball_spawn", 150, Within(1, 300), "balls", "most shots of the board; at the default delay 300 end within the default countdown") \
    X(RemoteInt, BurstPointsCount, "pinball_burst_points_count", 7, Within(1, 1000), "", "points from which the rolled-in board shoots") \
    /* Road items and mini-game roads */ \
    X(RemoteBool, GetChestAndGiftBoxDelayActive, "chestandgiftbox_delay_active", false, kNoRange, "", "a chest or gift box waits before it opens") \
    X(RemoteFloat, GetChestAndGiftBoxDelay, "chestandgiftbox_delay_second", 0.5f, Within(0, 10), "s", "how long a gift box waits") \
    X(RemoteBool, GetJelloSpeedLimitActive, "jello_speed_limit_active", false, kNoRange, "", "jello caps the speed of the balls in it") \
    X(RemoteFloat, GetJelloSpeedLimit, "jello_speed_limit", 4, Within(0, 100), "units/s", "speed cap in jello") \
    X(RemoteBool, ObstaclesFakePhysics, "obstacles_fake_physics", true, kNoRange, "", "obstacles use their lighter stand-ins") \
    X(RemoteBool, GetNewLavaActive, "new_lava_active", true, kNoRange, "", "lava uses the newer rules") \
    X(RemoteFloat, GetSwampSpeedDecrease, "swamp_speed_decrease", 15, Within(0, 1000), "", "the swamp's drag") \
    X(RemoteFloat, GetCollectableIncome, "collectable_value", 0.5f, Within(0, 1000), "coins", "a coin on the road") \
    X(RemoteInt, PortalGatewayMaxCount, "portal_gateway_max_count", 30, Within(0, 100'000), "balls", "a portal takes before it sends them on") \
    X(RemoteFloat, PortalGatewayMaxDuration, "portal_gateway_max_duration", 2, Within(0, 60), "s", "a portal gathers before it sends them on") \
    X(RemoteFloat, PortalGetBallDuration, "portal_get_ball_duration", 1, Within(0, 60), "s", "a ball takes to go into a portal") \
    X(RemoteFloat, MagnetRange, "magnet_range", 30, Within(0, 1000), "units", "reach of a magnet that does not set its own") \
    X(RemoteFloat, MagnetTime, "magnet_time", 5, Within(0, 600), "s", "how long such a magnet pulls") \
    X(RemoteFloat, MagnetPower, "magnet_power", 20, Within(0, 1000), "", "how hard such a magnet pulls") \
    X(RemoteFloat, MudBallTime, "mud_ball_time", 3, Within(0, 600), "s", "a mud ball holds a ball") \
    X(RemoteFloat, CapsuleRoadOpenTime, "capsule_road_open_time", 2.5f, Within(0, 30), "s", "the capsule waits before it opens") \
    X(RemoteInt, SidewayBallCountForOpen, "ball_count_for_open", 10, Within(0, 100'000), "balls", "a side road needs before it opens") \
    X(RemoteFloat, CannonWaitDuration, "cannon_wait_duration", 0.75f, Within(0, 10), "s", "the cannon waits between shots") \
    /* Chests */ \
    X(RemoteBool, GetChestPanelActive, "chest_panel_active", false, kNoRange, "", "the chest room replaces the multiplier offer") \
    X(RemoteInt, GetChestStartLevel, "chest_start_level", 14, Within(0, 100'000), "levels", "first level with the chest room") \
    X(RemoteInt, GetChestFrequency, "chest_freq", 1, Within(0, 1000), "levels", "between two chest rooms; 0 shows none") \
    X(RemoteFloat, GetChestMoneyPrizeMultiplier, "prize_pool_cash_multiplier", 10, Within(0, 1000), "times", "a level's coins that a money chest holds") \
    X(RemoteInt, GetChestCostumeProbability, "first_rw_chest_costume_prob", 0, Within(0, 100), "%", "chance that the first rewarded chest holds a costume") \
    X(RemoteBool, GetChestShopRwActive, "chest_shop_rw_active", false, kNoRange, "", "a costume is bought with ads") \
    X(RemoteInt, GetChestShopRwAmount, "chest_shop_rw_amount", 3, Within(1, 100), "ads", "for a costume") \
    /* Level-end screens and interface switches */ \
    X(RemoteInt, GetExtraCurrency, "android_extra_currency_request_value", 5, Within(1, 100), "times", "the level's coins that a rewarded ad pays") \
    X(RemoteFloat, GetVisibleTimeForCloseButton, "visible_time_for_close_button", 3, Within(0, 10), "s", "before a reward screen shows its close button") \
    X(RemoteInt, GetRateUsLevel, "level_required_to_show_rate", 1, Within(0, 100'000), "levels", "passed before the rating popup") \
    X(RemoteBool, RevivePanelIsLocked, "revivePanel_isLocked", false, kNoRange, "", "the revive offer cannot be skipped at once") \
    X(RemoteBool, GetNewLevelSuccessActive, "new_success_ui_active", false, kNoRange, "", "the newer win screen") \
    X(RemoteBool, GetNewLevelFailUIActive, "new_fail_ui_active", false, kNoRange, "", "the newer loss screen") \
    X(RemoteFloat, GetNewLevelSuccessChestDelay, "new_success_chest_delay", 2, Within(0, 60), "s", "before the win screen's progress bar fills") \
    X(RemoteBool, GetFeaturePopUpActive, "onboarding_mode", false, kNoRange, "", "introduces each new obstacle and booster once") \
    X(RemoteText, GetFailPanelMotivationText, "new_fail_panel_text", "DON'T GIVE UP!", kNoRange, "", "the loss screen's texts, between *") \
    X(RemoteBool, GetDynamicBarActive, "dynamic_bar_active", false, kNoRange, "", "the win screen's bar moves") \
    X(RemoteBool, GetLeaderboardActive, "leaderboard_active", true, kNoRange, "", "the win screen shows the league") \
    X(RemoteInt, LeaderboardStartLevel, "leaderboard_start_level", 1, Within(0, 100'000), "levels", "first level that shows the league") \
    X(RemoteInt, LeaderboardFreqLevel, "leaderboard_freq_level", 1, Within(0, 1000), "levels", "between two showings of the league; 0 only the first") \
    X(RemoteBool, FpsCounterActive, "fps_counter_active", false, kNoRange, "", "shows the frame rate") \
    X(RemoteBool, CartoonArtActive, "cartoon_art_active", false, kNoRange, "", "cartoon shading") \
    /* Skins, costumes and shops */ \
    X(RemoteBool, GetCostumeShopActive, "costume_shop_active", false, kNoRange, "", "the older shop's costume tab") \
    X(RemoteBool, UnlockShopItems, "unlock_shop_items", false, kNoRange, "", "every item of the older shop is unlocked") \
    X(RemoteBool, NewShopActive, "newShop_active", true, kNoRange, "", "the tiered shop rather than the older one") \
    X(RemoteBool, NewShopShowNewSkinInOldShop, "newShop_show_new_skin_in_old_shop", false, kNoRange, "", "the older shop shows the tiered shop's skins") \
    X(RemoteText, NewShopBallSkinDatas, "newShop_ball_skin_data_list", "", kNoRange, "", "JSON: the tiered shop's skins and skills; empty keeps each skin's own") \
    X(RemoteText, OldShopBonusDatas, "oldShop_ball_bonus_datas_list", "", kNoRange, "", "JSON: the older shop's skin bonuses; empty keeps each skin's own") \
    X(RemoteInt, NewShopStatsMaxLevel, "newShop_stats_max_level", 20, Within(0, 1000), "levels", "a skill level that fills its bar") \
    X(RemoteInt, NewShopUpgradeMaxLevel, "newShop_upgrade_max_level", 10, Within(0, 1000), "levels", "most upgrades of a skin") \
    X(RemoteFloat, NewShopSpeedBaseValue, "newShop_speed_base_value", 0.15f, Within(0, 1), "units/s", "throw speed that a skill level adds") \
    X(RemoteFloat, NewShopBallCountBaseValue, "newShop_ball_count_base_value_v2", 1.6f, Within(0, 10), "balls a pop", "that a skill level adds") \
    X(RemoteFloat, NewShopIncomeBaseValue, "newShop_income_base_value", 0.05f, Within(0, 10), "coins a ball", "that a skill level adds") \
    X(RemoteFloat, NewShopLuckBaseValue, "newShop_luck_base_value", 0.035f, Within(0, 1), "", "chance of a lucky pop that a skill level adds") \
    X(RemoteFloat, NewShopLuckMultiplier, "newShop_luck_multiplier", 2, Within(1, 10), "times", "the balls of a lucky pop") \
    X(RemoteInt, NewShopLuckMaxCountInLevel, "newShop_luck_max_count_in_level", 2, Within(0, 1000), "pops", "lucky pops in a level") \
    X(RemoteFloat, NewShopUpgradeStartCost, "newShop_upgrade_start_cost", 500, Within(0, 1'000'000), "coins", "a skin's first upgrade") \
    X(RemoteFloat, NewShopUpgradeCostMultiplier, "newShop_upgrade_cost_multiplier", 1.2f, Within(1, 10), "", "of each later upgrade's price") \
    X(RemoteInt, NewShopForceLandLevelCount, "newShop_force_land_level_count", 3, Within(0, 1000), "levels", "between two openings of the shop by itself; 0 never") \
    X(RemoteInt, NewShopUpgradeLevelOfferLevel, "newShop_upgrade_level_offer_level", 3, Within(0, 1000), "levels", "between two skin upgrade offers; 0 never") \
    X(RemoteBool, NewShopReturningEconomyActive, "newShop_returning_economy_active", false, kNoRange, "", "returning players get the cheaper upgrades") \
    X(RemoteInt, NewShopReturningUserLevel, "newShop_returning_user_level", 10, Within(0, 100'000), "levels", "a player had passed to count as returning") \
    X(RemoteFloat, NewShopUpgradeStartCostReturning, "newShop_returning_upgrade_start_cost", 100, Within(0, 1'000'000), "coins", "a returning player's first skin upgrade") \
    X(RemoteFloat, NewShopUpgradeCostMultiplierReturning, "newShop_returning_upgrade_cost_multiplier", 1.5f, Within(1, 10), "", "of each later upgrade's price for a returning player") \
    /* Challenge, puzzle and boss levels */ \
    X(RemoteBool, ChallengeLevelActive, "pro_level_mode", true, kNoRange, "", "the pro levels' button") \
    X(RemoteBool, ChallengeLevelPopupActive, "pro_level_popup", false, kNoRange, "", "the popup that invites to the pro levels") \
    X(RemoteIntList, ChallengeLevelFunnelArray, "pro_level_funnel", "500,501,502,503,504", Within(0, 100'000), "level ids", "the pro levels") \
    X(RemoteIntList, ChallengeLevelInputCountsArray, "pro_level_inputs", "5,4,4,3,4", Within(0, 1000), "throws", "of each pro level, when they are counted") \
    X(RemoteBool, ChallengeLevelInputLogicActive, "pro_level_input_active", false, kNoRange, "", "pro levels count throws") \
    X(RemoteIntList, ChallengeLevelFeesArray, "pro_level_fees", "150,300,500,750,1000", Within(0, 1'000'000), "coins", "to play each pro level") \
    X(RemoteIntList, ChallengeLevelPrizesArray, "pro_level_prizes", "300,600,1000,1500,2000", Within(0, 1'000'000), "coins", "for winning each pro level") \
    X(RemoteIntList, ChallengeLevelUnlockLevelsArray, "pro_unlock_levels", "10,20,30,40,50", Within(0, 100'000), "levels", "that open each pro level") \
    X(RemoteBool, ChallengeLevelPopupBgActive, "pro_popup_bg_active", false, kNoRange, "", "the invitation shows its icon's backdrop") \
    X(RemoteText, ChallengeLevelPopupDescription, "pro_popup_description", "ARE YOU READY FOR PRO LEVELS?", kNoRange, "", "the invitation's text") \
    X(RemoteIntList, ChallengePopUpLevels, "pro_popup_levels", "10,20,30,40,50", Within(0, 100'000), "levels", "where the invitation shows") \
    X(RemoteInt, ChallengeLevelRetryLivesCount, "pro_retry_lives_count", 3, Within(1, 100), "tries", "of a pro level for its fee") \
    X(RemoteJson, PuzzleLevelsData, "puzzle_levels_data", &RemoteValuesHelperSO::PuzzleLevelsData, kNoRange, "", "the puzzle levels; the built-in one is assets/remote/puzzle_levels.json") \
    /* Level funnel, zones and league */ \
    X(RemoteJson, LevelFunnelJson, "level_funnel_json_2", &RemoteValuesHelperSO::LevelFunnelJsonData, kNoRange, "", "the order of the levels and the boss levels; the built-in one is assets/remote/level_funnel.json") \
    X(RemoteInt, GetChangeZonePerLevel, "change_zone_per_level", 3, Within(0, 1000), "levels", "in each zone") \
    X(RemoteIntList, GetUsableZoneList, "zone_list", "1,2,3,4,5,6,7,8,9,10", Within(0, 1000), "zones", "the zones in turn; a number beyond the zones is left out") \
    X(RemoteJson, NewLeaderboardData, "new_leaderboard_data", &RemoteValuesHelperSO::LeaderboardData, kNoRange, "", "the league; the built-in one is assets/remote/league.json") \
    /* Tools and device */ \
    X(RemoteBool, AdminPanelActive, "admin_panel_active", false, kNoRange, "", "shows the staging panel's button") \
    X(RemoteBool, DebuggerActive, "debugger_active", false, kNoRange, "", "the debug console")
// clang-format on

/// Each is called like a function, and reads the store at every call:
///
///     if (RemoteValues::NewShopActive()) power += RemoteValues::GetClonePower();
///     const bool isDue = level % RemoteValues::GetChestFrequency.Positive() == 0;
///     const int fee = RemoteValues::ChallengeLevelFeesArray.At(index);
///
/// No getter fails: a malformed value, or one outside its range, gives the default. Tests set one with
/// `RemoteConfig::GetInstance().Set`.
struct RemoteValues {
    // Expands here, not where the table is written, so the key types, `Within`, `INT_MIN` and
    // `RemoteJson` must be known by this point. Every row has to give the macro the same eight
    // columns. The comma inside `Within(0, 3600)` does not split a column, because the parentheses
    // protect it, and neither do those inside a quoted list such as "3,4,5,6". Notes between the
    // rows have to be block comments: after `//` the closing backslash would join the next line to
    // the comment, and with it the rest of the table.
    VORRKAL_REMOTE_VALUES(VORRKAL_DECLARE_REMOTE_KEY)

    // The pro levels' lists as the texts that the backend sends.
    static constexpr const RemoteText& ChallengeLevelFunnel = ChallengeLevelFunnelArray;
    // These constants are references to the list settings above, not settings of their own: they
    // add no key, and a changed value shows through both names. Use the text form to pass the list
    // on whole, and the `Array` form to take a number with `At`. They must stay below the table,
    // since the initialiser of a static member sees only members declared before it.
    static constexpr const RemoteText& ChallengeLevelInputCounts = ChallengeLevelInputCountsArray;
    // The five pro level lists run in parallel, so one index means the same pro level in each.
    // With the defaults, index 0 is level 500 with 5 throws, a fee of 150, a prize of 300 and an
    // unlock at 10 levels; index 4 is level 504 with 4 throws, 1000, 2000 and 50. Adding a pro
    // level means a new entry in every one of them. A fee buys as many tries as
    // `ChallengeLevelRetryLivesCount` says, 3 by default.
    static constexpr const RemoteText& ChallengeLevelFees = ChallengeLevelFeesArray;
    // The prize is a list of its own and is not worked out from the fee. The defaults happen to be
    // twice the fee at each index, 150 to 300 up to 1000 to 2000, so a win at index 0 leaves the
    // player 150 coins ahead. A change to the fees alone alters that gain.
    static constexpr const RemoteText& ChallengeLevelPrizes = ChallengeLevelPrizesArray;
    // The default is the same text as that of `ChallengePopUpLevels`, "10,20,30,40,50", but the
    // keys are separate: this one opens the pro levels and the other places the invitation. Moving
    // the unlocks to other levels does not move the popup, so change both where they should stay
    // together.
    static constexpr const RemoteText& ChallengeLevelUnlockLevels = ChallengeLevelUnlockLevelsArray;

    /// Calls `visit` with each key of the table, in its order.
    template <class Visit>
    static void EachKey(Visit&& visit) {
        // Every row becomes a step of this one body, so `visit` has to accept all the key types of
        // the table: bool, int, float, int list, text and JSON. A generic lambda taking `const
        // auto&` does. The text views of the pro level lists are not rows, so their keys come up
        // once and not twice. A new row is visited without a change here, but a row of a new key
        // type needs a visitor that can take it.
        VORRKAL_REMOTE_VALUES(VORRKAL_VISIT_REMOTE_KEY)
    }

    // Not the same as `DirectionUpgradeIsEnabledRemote`, which is the plain value of
    // "directionUpgrade_enabled". A struct cannot have a function and a data member of one name,
    // so the table's getter carries the longer one. Choose between the two on purpose, since both
    // compile in a condition once called.
    static bool DirectionUpgradeIsEnabled();
    // Any mode but 0 counts, negative ones included. The table lets this key range over the whole
    // of int, so an unusual number is kept rather than replaced by the default 0, which would
    // switch the board off. For example, 2 and -1 both give true here and false from
    // `IsInputPinBallActive`, which is the board that the balls roll into.
    static bool IsPinballLevelEndActive() { return LevelEndMode() != 0; }
    /// Where a pinball level end stands in "level_end_order", which it goes round; its board and its hit-point
    /// factor are both read there.
    static int PinballLevelEndSlot(int levelEndIndex);
    // True for exactly one mode, and then `IsPinballLevelEndActive` is true as well, so test this
    // one first when telling the two boards apart. Mode 0 gives false and false, mode 1 true and
    // true, and mode 7 true for the board but false here. A false result alone therefore does not
    // mean that there is no board.
    static bool IsInputPinBallActive() { return LevelEndMode() == 1; }

    // Lists; none is ever empty.
    static std::vector<float> GetCountCurrencyFrequency();
    // Comes back by value, so a caller may change or sort its list without touching what the next
    // caller gets. `NewShopTiers` is the exception in this group: it hands out a reference, and a
    // change made through it stays for everyone.
    static std::vector<float> GetIncomeCurrencyFrequency();
    static std::vector<float> GetDirectionCurrencyFrequency();
    // As the list is not empty, `front()` and `back()` need no check. Its length is not promised,
    // though, so an index that comes from a level or a counter must still be held below `size()`.
    static std::vector<int> GetUpgradeMultiplierValues();
    static std::vector<int> GetSkinRewardLevels();
    // Keep the returned vector in a variable before holding on to an entry. A reference taken
    // straight from the call, as in `const auto& id = PinBallRewardIDList()[0]`, points into a
    // temporary that is gone at the end of that statement.
    static std::vector<std::string> PinBallRewardIDList();
    /// Read on first use and then kept, so that the shop can add to it.
    static std::vector<std::string>& NewShopTiers();

    /// Sets the built-in defaults of the JSON settings.
    static void SetRemoteValuesHelper(const RemoteValuesHelperSO& remoteHelper);
    // Each call hands out an object of its own. Code that needs several parts of the funnel should
    // keep one result and read them all from it, so that they come from the same reading of the
    // setting even if it is changed in between.
    static LevelFunnelData LevelFunnel();

    /// Of each level end in its order; an entry that is no number is 1.
    static std::vector<float> PinballLevelEndCounts();

    // The list parsers. All but the float list throw FormatError.
    static std::vector<int> GetIntSplit(std::string_view text, char separator);
    // Takes a `fallback` where the int parsers throw, so a caller needs no handler for a malformed
    // entry but must choose a number that is harmless in its place. For a factor that is 1, as in
    // `PinballLevelEndCounts`, because multiplying by it changes nothing.
    static std::vector<float> GetFloatSplit(std::string_view text, char separator, float fallback);
    /// "2-3*1-10" gives 3, 3, 10.
    static std::vector<int> GetFrequency(std::string_view text);
    /// A price curve. An item "14-1.5" adds 14 prices, each 1.5 times the one before plus `perValue` for every price
    /// so far, rounded to a quarter; the very first price is `startValue`. A factor outside `factors` throws.
    static std::vector<float> GetCurrencyFrequency(int startValue, int perValue, const std::vector<std::string>& items,
                                                   SoundRange<float> factors = RemoteKeywords::UpgradeCosts.bounds);
};

}  // namespace vorrkal
