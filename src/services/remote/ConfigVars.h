#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

/// Type, name (which is the remote key), default, and group in the debug console.
// clang-format off
#define VORRKAL_CONFIG_VARS(X) \
    X(float, pinball_shoot_delay, 0.12f, "") \
    X(float, pinball_balls_reflect_force, 10, "") \
    X(float, pinball_balls_helper_force, 15, "") \
    X(float, level_end_start_gravity, 1, "") \
    X(float, level_end_max_gravity, 1, "") \
    X(float, pinball_ball_speed_clamp, 40, "") \
    X(float, pinball_shoot_force, 25, "") \
    X(bool, pinball_ball_collision, false, "") \
    X(float, pinball_bounce_no_collision_duration, 0, "") \
    X(float, pinball_split_size, 0.75f, "") \
    X(int, pinball_input_aimed_ball_count, 1, "") \
    X(float, pinball_input_aimed_ball_space, 1.5f, "") \
    X(bool, is_cannon_active, false, "") \
    X(float, extra_force_reverse_angle, 110, "") \
    X(bool, is_ball_damage_to_chain_active, false, "") \
    X(float, ball_chain_damage_effect, 1, "") \
    X(bool, is_level_end_skin_animations_active, false, "") \
    X(float, billiards_road_finish_wait, 1.15f, "") \
    X(bool, new_upgrade_panel_icons, false, "Upgrade Panels") \
    X(std::string, upgrade_panel_count_icon_levels, "8,15", "Upgrade Panels") \
    X(bool, new_revive, true, "Revive") \
    X(float, revive_check_radius, 15, "Revive") \
    X(bool, is_new_economy_remotes_on, true, "") \
    X(std::string, income_upgrade_effects, "0.1-0.2-0.3-0.4-0.5-0.6-0.7-0.8-0.9-1.0-1.1-1.2-1.3-1.4-1.5-1.6-1.7-1.8-1.9-2.0-2.1-2.2-2.3-2.4-2.5-2.6-2.7-2.8-2.9-3.0", "") \
    X(std::string, income_upgrade_costs, "14-1.5;20-1.2;1-1", "") \
    X(int, income_start_value, 6, "") \
    X(int, max_income_upgrade_new, 20, "") \
    X(std::string, count_upgrade_effects, "5-6-7-8-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23-24-25-26-27-28-29-30", "") \
    X(std::string, count_upgrade_costs, "14-1.5;20-1.2;1-1", "") \
    X(int, count_start_value, 5, "") \
    X(int, max_count_upgrade_new, 20, "") \
    X(bool, new_upgrade_opt_on, false, "") \
    X(int, new_upgrade_opt_soft, 15, "") \
    X(float, new_upgrade_opt_reset_min_minute, 1, "") \
    X(bool, new_path_optimization_on, false, "") \
    X(std::string, reachable_level_end_data_v2, "", "") \
    X(bool, level_end_allowed_visible_ball_enabled, false, "ReachableLevelEnd") \
    X(int, level_end_allowed_visible_ball_ios, 100, "ReachableLevelEnd") \
    X(int, level_end_allowed_visible_ball_android, 100, "ReachableLevelEnd") \
    X(bool, new_leaderboard_active, true, "New Leaderboard") \
    X(bool, new_leaderboard_noAds_reward_active, false, "New Leaderboard") \
    X(int, TestPoint, 0, "New Leaderboard") \
    X(std::string, PlayerAvgScorePerLevel, "", "New Leaderboard") \
    X(std::string, LocalDate, "", "New Leaderboard") \
    X(std::string, TournamentEndDate, "", "New Leaderboard") \
    X(bool, IsBossLevelSkyboxColorActive, true, "Boss Levels") \
    X(int, BossLevelTimeRwRatio, 4, "Boss Levels") \
    X(int, BossLevelTimeRwCheckRatio, 4, "Boss Levels") \
    X(float, foosball_goalkeeper_speed, 8, "Foosball") \
    X(float, marbleRace_throwSpeed_max, 25, "MarbleRace") \
    X(float, marbleRace_throwSpeed_mid, 17.5f, "MarbleRace") \
    X(float, marbleRace_throwSpeed_min, 10, "MarbleRace") \
    X(float, marbleRace_tap_add_speed, 1, "MarbleRace") \
    X(float, marbleRace_tap_decrease_waitTime, 0.06f, "MarbleRace") \
    X(float, marbleRace_tap_decrease_completeDuration, 1.35f, "MarbleRace") \
    X(float, marbleRace_ui_midArea_percentage, 0.3f, "MarbleRace") \
    X(float, marbleRace_ui_maxArea_percentage, 0.1f, "MarbleRace") \
    X(float, marbleRace_ui_ai_maxSpeed, 23, "MarbleRace") \
    X(float, marbleRace_ui_ai_minSpeed, 15, "MarbleRace") \
    X(int, booster_collectable_maxCount, 5, "Collectable Boosters") \
    X(bool, collectable_boosters_show_moving, true, "Collectable Boosters") \
    X(int, booster_returning_unlock_level_difference, 3, "Collectable Boosters") \
    X(bool, booster_powerPunch, false, "Collectable Boosters") \
    X(int, booster_powerPunch_startLevel, 10, "Collectable Boosters") \
    X(int, booster_powerPunch_offerPopupInterval, 4, "Collectable Boosters") \
    X(int, booster_powerPunch_offerPopupCount, 3, "Collectable Boosters") \
    X(float, booster_powerPunch_multiplier, 2, "Collectable Boosters") \
    X(bool, booster_doubleShot, false, "Collectable Boosters") \
    X(int, booster_doubleShot_startLevel, 15, "Collectable Boosters") \
    X(float, booster_doubleShot_ballsDistance, 1.6f, "Collectable Boosters") \
    X(float, booster_doubleShot_spreadAngle, 20, "Collectable Boosters") \
    X(int, booster_doubleShot_offerPopupInterval, 4, "Collectable Boosters") \
    X(int, booster_doubleShot_offerPopupCount, 3, "Collectable Boosters") \
    X(bool, booster_finishBonusBall, false, "Collectable Boosters") \
    X(int, booster_finishBonusBall_startLevel, 20, "Collectable Boosters") \
    X(bool, booster_finishBonusBall_transparency, false, "Collectable Boosters") \
    X(float, booster_finishBonusBall_multiplier, 3, "Collectable Boosters") \
    X(int, booster_finishBonusBall_offerPopupInterval, 2, "Collectable Boosters") \
    X(int, booster_finishBonusBall_offerPopupCount, 3, "Collectable Boosters") \
    X(bool, is_tasks_enabled, false, "Daily/Weekly Tasks") \
    X(int, daily_task_unlock_level, 5, "Daily/Weekly Tasks") \
    X(int, weekly_task_unlock_level, 15, "Daily/Weekly Tasks") \
    X(int, weekly_task_reset_day_of_week, 5, "Daily/Weekly Tasks") \
    X(std::string, task_rewards, "", "Daily/Weekly Tasks") \
    X(int, ExtraDays, 0, "Daily/Weekly Tasks") \
    X(int, ExtraHours, 0, "Daily/Weekly Tasks")
// clang-format on

namespace vorrkal {

/// Remote settings that are read once at start-up, and that testers can edit in the debug console.
///
///     if (ConfigVars::Instance().new_revive) Revive(ConfigVars::Instance().revive_check_radius);
class ConfigVars {
public:
    struct Property {
        const char* name;
        const char* category;  ///< Empty for the console's default group.
        std::variant<bool*, int*, float*, std::string*> value;
    };
    struct Action {
        const char* name;
        const char* category;
        void (ConfigVars::*run)();
    };

    static ConfigVars& Instance();

    /// Fills the properties from the remote store; one that is missing or does not convert keeps its value, and one
    /// that the game cannot play with is reported and takes the built-in value.
    void Load();

    /// What the debug console shows, in order.
    std::vector<Property> Properties();
    static std::span<const Action> Actions();
    /// The game stands still while the console is open.
    void OnPanelVisibilityChanged(bool isVisible);

    std::vector<int> CountUpgradeButtonSpriteLevels() const;
    /// Never empty; a bad item reads 1.
    std::vector<float> IncomeEffects() const;
    std::vector<float> CountEffects() const;
    /// One entry of those lists; an index beyond the list is reported, and gives the nearest entry.
    float IncomeEffect(int index) const;
    float CountEffect(int index) const;
    bool CollectableBoostersActive() const {
        return booster_powerPunch || booster_doubleShot || booster_finishBonusBall;
    }
    void ChangeTournamentEndDate(std::string date) { TournamentEndDate = std::move(date); }

    // The console's buttons
    void AddPointToLeaderboard();
    void ChangeAvgScore();
    void ChangeDate();
    void Booster_AddPowerPunch();
    void Booster_AddDoubleShot();
    void Booster_AddFinishBall();
    void SetExtraDays();
    void SetExtraHours();
    void ResetAllTasks();

#define VORRKAL_DECLARE(type, name, fallback, category) type name = fallback;
    VORRKAL_CONFIG_VARS(VORRKAL_DECLARE)
#undef VORRKAL_DECLARE

private:
    void RegisterWithConsole();
    void KeepSoundValues();
};

}  // namespace vorrkal
