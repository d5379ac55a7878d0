/*
 * Declares the game's remote settings through one table, from which members, defaults, ranges,
 * console entries and descriptive rows are all generated. Each use passes its own macro as X and
 * takes the columns it needs, so a new setting is one new line, and renaming one also changes its
 * remote key. Load must run before the values are read; until then they are the built-in ones.
 * Plain settings are read as members, while several lists have getters that parse the text anew at
 * each call, so a later edit in the console shows at once.
 */
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "services/remote/RemoteKey.h"

/// Type, name (which is the remote key), default, sound values, unit, meaning, and group in the debug console. A text
/// with sound values is a list, and they hold for each of its numbers.
// clang-format off
#define VORRKAL_CONFIG_VARS(X) \
    X(float, pinball_shoot_delay, 0.12f, Within(0, 10), "s", "between two shots of the pinball board", "") \
    X(float, pinball_balls_reflect_force, 10, Within(0, 100), "", "push of a bumper on a ball", "") \
    X(float, pinball_balls_helper_force, 15, Within(0, 100), "", "push of a bumper towards the board's goal", "") \
    X(float, level_end_start_gravity, 1, Within(0, 100), "", "the board's pull at its start", "") \
    X(float, level_end_max_gravity, 1, Within(0, 100), "", "the board's strongest pull", "") \
    X(float, pinball_ball_speed_clamp, 40, Within(1, 1000), "units/s", "top speed of a ball on the board", "") \
    X(float, pinball_shoot_force, 25, Within(0.1, 1000), "", "impulse of a shot on the board", "") \
    X(bool, pinball_ball_collision, false, kNoRange, "", "balls on the board meet each other", "") \
    X(float, pinball_bounce_no_collision_duration, 0, Within(0, 60), "s", "a bounced ball passes through the others", "") \
    X(float, pinball_split_size, 0.75f, Within(0, 5), "units", "between the balls of a split on the board", "") \
    X(int, pinball_input_aimed_ball_count, 1, Within(1, 1000), "balls", "in each volley of the aimed board", "") \
    X(float, pinball_input_aimed_ball_space, 1.5f, Within(0, 10), "units", "between the balls of a volley", "") \
    X(bool, is_cannon_active, false, kNoRange, "", "the board's cannon", "") \
    X(float, extra_force_reverse_angle, 110, Within(0, 180), "°", "beyond which a bumper's pull towards the goal turns round", "") \
    X(bool, is_ball_damage_to_chain_active, false, kNoRange, "", "a chain wall's damage grows with the ball-count upgrade", "") \
    X(float, ball_chain_damage_effect, 1, Within(1, 10), "", "power of that growth", "") \
    X(bool, is_level_end_skin_animations_active, false, kNoRange, "", "the result screens animate the skins", "") \
    X(float, billiards_road_finish_wait, 1.15f, Within(0, 10), "s", "the billiards room waits after its last ball", "") \
    X(bool, new_upgrade_panel_icons, false, kNoRange, "", "the upgrade buttons show their level and icons", "Upgrade Panels") \
    X(std::string, upgrade_panel_count_icon_levels, "8,15", Within(0, 1000), "levels", "where the ball-count button's icon changes", "Upgrade Panels") \
    X(bool, new_revive, true, kNoRange, "", "a revive also resets the road items near the balls", "Revive") \
    X(float, revive_check_radius, 15, Within(0, 1000), "units", "around the balls in which a revive resets items", "Revive") \
    X(bool, is_new_economy_remotes_on, true, kNoRange, "", "the upgrades of the newer economy", "") \
    X(std::string, income_upgrade_effects, "0.1-0.2-0.3-0.4-0.5-0.6-0.7-0.8-0.9-1.0-1.1-1.2-1.3-1.4-1.5-1.6-1.7-1.8-1.9-2.0-2.1-2.2-2.3-2.4-2.5-2.6-2.7-2.8-2.9-3.0", Within(0, 1000), "coins a ball", "of each income level, between dashes", "") \
    X(std::string, income_upgrade_costs, "14-1.5;20-1.2;1-1", Within(1, 10), "", "the income upgrade's price curve: count-factor items; no price past 1,000,000,000 coins", "") \
    X(int, income_start_value, 6, Within(0, 1'000'000), "coins", "first price of the income upgrade", "") \
    X(int, max_income_upgrade_new, 20, Within(0, 1000), "levels", "last income level that adds", "") \
    X(std::string, count_upgrade_effects, "5-6-7-8-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23-24-25-26-27-28-29-30", Within(1, 1000), "balls a pop", "of each ball-count level, between dashes", "") \
    X(std::string, count_upgrade_costs, "14-1.5;20-1.2;1-1", Within(1, 10), "", "the ball-count upgrade's price curve: count-factor items; no price past 1,000,000,000 coins", "") \
    X(int, count_start_value, 5, Within(0, 1'000'000), "coins", "first price of the ball-count upgrade", "") \
    X(int, max_count_upgrade_new, 20, Within(0, 1000), "levels", "last ball-count level that adds", "") \
    X(bool, new_upgrade_opt_on, false, kNoRange, "", "ball-count levels beyond a soft cap are dropped after a long absence", "") \
    X(int, new_upgrade_opt_soft, 15, Within(0, 1000), "levels", "the soft cap", "") \
    X(float, new_upgrade_opt_reset_min_minute, 1, Within(0, 100'000), "min", "the absence that drops them", "") \
    X(bool, new_path_optimization_on, false, kNoRange, "", "broken obstacles and portals keep their pieces out of the balls' way", "") \
    X(std::string, reachable_level_end_data_v2, "", kNoRange, "", "JSON: the stages of the reachable level end; empty keeps the built-in ones", "") \
    X(bool, level_end_allowed_visible_ball_enabled, false, kNoRange, "", "caps the balls shown at the level end", "ReachableLevelEnd") \
    X(int, level_end_allowed_visible_ball_ios, 100, Within(0, 100'000), "balls", "unused: the cap on other phones", "ReachableLevelEnd") \
    X(int, level_end_allowed_visible_ball_android, 100, Within(0, 100'000), "balls", "the cap", "ReachableLevelEnd") \
    X(bool, new_leaderboard_active, true, kNoRange, "", "the league", "New Leaderboard") \
    X(bool, new_leaderboard_noAds_reward_active, false, kNoRange, "", "the league can reward the no-ads purchase", "New Leaderboard") \
    X(int, TestPoint, 0, Within(0, 1'000'000), "points", "the console's points to add to the league", "New Leaderboard") \
    X(std::string, PlayerAvgScorePerLevel, "", kNoRange, "", "the console's average score to set", "New Leaderboard") \
    X(std::string, LocalDate, "", kNoRange, "", "the console's date to set", "New Leaderboard") \
    X(std::string, TournamentEndDate, "", kNoRange, "", "the console's view of the season's end", "New Leaderboard") \
    X(bool, IsBossLevelSkyboxColorActive, true, kNoRange, "", "a boss level tints the sky", "Boss Levels") \
    X(int, BossLevelTimeRwRatio, 4, Within(0, 1000), "", "a boss level's revive adds its time divided by this; below 1 counts as 1", "Boss Levels") \
    X(int, BossLevelTimeRwCheckRatio, 4, Within(0, 1000), "", "the revive is offered while less than the time divided by this is left", "Boss Levels") \
    X(float, foosball_goalkeeper_speed, 8, Within(0, 100), "units/s", "of the foosball goalkeeper", "Foosball") \
    X(float, marbleRace_throwSpeed_max, 25, Within(0, 200), "units/s", "the marble's fastest throw", "MarbleRace") \
    X(float, marbleRace_throwSpeed_mid, 17.5f, Within(0, 200), "units/s", "the marble's throw at the bar's middle", "MarbleRace") \
    X(float, marbleRace_throwSpeed_min, 10, Within(0, 200), "units/s", "the marble's slowest throw, above 0", "MarbleRace") \
    X(float, marbleRace_tap_add_speed, 1, Within(0, 200), "units/s", "that a tap adds", "MarbleRace") \
    X(float, marbleRace_tap_decrease_waitTime, 0.06f, Within(0, 10), "s", "after a tap before the bar falls", "MarbleRace") \
    X(float, marbleRace_tap_decrease_completeDuration, 1.35f, Within(0, 10), "s", "the bar takes to fall empty", "MarbleRace") \
    X(float, marbleRace_ui_midArea_percentage, 0.3f, Within(0, 1), "", "share of the bar in its grey band", "MarbleRace") \
    X(float, marbleRace_ui_maxArea_percentage, 0.1f, Within(0, 1), "", "share of the bar in its green band, within the grey", "MarbleRace") \
    X(float, marbleRace_ui_ai_maxSpeed, 23, Within(0, 200), "units/s", "the rivals' fastest marble", "MarbleRace") \
    X(float, marbleRace_ui_ai_minSpeed, 15, Within(0, 200), "units/s", "the rivals' slowest marble", "MarbleRace") \
    X(int, booster_collectable_maxCount, 5, Within(0, 1000), "boosters", "of each kind that a player can hold", "Collectable Boosters") \
    X(bool, collectable_boosters_show_moving, true, kNoRange, "", "unused: a collected booster flies to its button", "Collectable Boosters") \
    X(int, booster_returning_unlock_level_difference, 3, Within(0, 1000), "levels", "between the boosters' openings for a returning player", "Collectable Boosters") \
    X(bool, booster_powerPunch, false, kNoRange, "", "the power punch booster", "Collectable Boosters") \
    X(int, booster_powerPunch_startLevel, 10, Within(1, 100'000), "levels", "where the power punch opens", "Collectable Boosters") \
    X(int, booster_powerPunch_offerPopupInterval, 4, Within(0, 1000), "levels", "between two offers of it; 0 none", "Collectable Boosters") \
    X(int, booster_powerPunch_offerPopupCount, 3, Within(0, 1000), "times", "it is offered", "Collectable Boosters") \
    X(float, booster_powerPunch_multiplier, 2, Within(1, 100), "times", "the punch's power", "Collectable Boosters") \
    X(bool, booster_doubleShot, false, kNoRange, "", "the double shot booster", "Collectable Boosters") \
    X(int, booster_doubleShot_startLevel, 15, Within(1, 100'000), "levels", "where the double shot opens", "Collectable Boosters") \
    X(float, booster_doubleShot_ballsDistance, 1.6f, Within(0, 12.5), "units", "between the two balls of a double shot", "Collectable Boosters") \
    X(float, booster_doubleShot_spreadAngle, 20, Within(0, 90), "°", "between their aims", "Collectable Boosters") \
    X(int, booster_doubleShot_offerPopupInterval, 4, Within(0, 1000), "levels", "between two offers of it; 0 none", "Collectable Boosters") \
    X(int, booster_doubleShot_offerPopupCount, 3, Within(0, 1000), "times", "it is offered", "Collectable Boosters") \
    X(bool, booster_finishBonusBall, false, kNoRange, "", "the finish bonus ball booster", "Collectable Boosters") \
    X(int, booster_finishBonusBall_startLevel, 20, Within(1, 100'000), "levels", "where the finish bonus ball opens", "Collectable Boosters") \
    X(bool, booster_finishBonusBall_transparency, false, kNoRange, "", "the bonus ball shows faint until it is live", "Collectable Boosters") \
    X(float, booster_finishBonusBall_multiplier, 3, Within(1, 100), "times", "the ball-count upgrade's balls that it bursts into", "Collectable Boosters") \
    X(int, booster_finishBonusBall_offerPopupInterval, 2, Within(0, 1000), "levels", "between two offers of it; 0 none", "Collectable Boosters") \
    X(int, booster_finishBonusBall_offerPopupCount, 3, Within(0, 1000), "times", "it is offered", "Collectable Boosters") \
    X(bool, is_tasks_enabled, false, kNoRange, "", "unused: the daily and weekly tasks", "Daily/Weekly Tasks") \
    X(int, daily_task_unlock_level, 5, Within(0, 100'000), "levels", "where the daily tasks open", "Daily/Weekly Tasks") \
    X(int, weekly_task_unlock_level, 15, Within(0, 100'000), "levels", "where the weekly tasks open", "Daily/Weekly Tasks") \
    X(int, weekly_task_reset_day_of_week, 5, Within(INT_MIN, INT_MAX), "", "the weekly tasks' new day, 0 Sunday to 6 Saturday; beyond them the nearest", "Daily/Weekly Tasks") \
    X(std::string, task_rewards, "", kNoRange, "", "JSON: the tasks' chest rewards; empty keeps assets/remote/task_rewards.json", "Daily/Weekly Tasks") \
    X(int, ExtraDays, 0, Within(0, 3650), "days", "the console's shift of the tasks' clock", "Daily/Weekly Tasks") \
    X(int, ExtraHours, 0, Within(0, 87'600), "h", "the console's shift of the tasks' clock", "Daily/Weekly Tasks")
// clang-format on

namespace vorrkal {

/// Remote settings that are read once at start-up, and that testers can edit in the debug console.
///
///     if (ConfigVars::Instance().new_revive) Revive(ConfigVars::Instance().revive_check_radius);
class ConfigVars {
public:
    // Lets Load and RegisterWithConsole walk through the settings without naming them. It owns
    // nothing: the value points into the ConfigVars that made it, so a Property must not be used
    // after that object is gone.
    struct Property {
        // Made from the member's own name in the table, so it serves both as the label in the
        // console and as the key in the remote store.
        const char* name;
        const char* category;  ///< Empty for the console's default group.
        // One alternative for each type that the table uses. A setting of a new type needs another
        // alternative here and a LoadValue overload for it, or Load does not compile.
        std::variant<bool*, int*, float*, std::string*> value;
    };
    // A button of the console. Unlike a Property it holds no pointer to an object, so one constant
    // table serves any ConfigVars.
    struct Action {
        const char* name;
        // Spelled exactly as in the settings table, so that a button shares the group of the
        // settings it uses: AddPointToLeaderboard and TestPoint both carry "New Leaderboard".
        const char* category;
        // Takes no arguments, so a method that needs input reads it from a setting that the tester
        // fills in beforehand. The table of actions lies outside the class, which is why the
        // methods it names have to be public.
        void (ConfigVars::*run)();
    };

    // The object that the game reads. Others may be made as well: a default-constructed ConfigVars
    // holds the built-in values, and the checks, the rows and the list getters use one for that.
    // The constructor must therefore stay free of side effects.
    static ConfigVars& Instance();

    /// Fills the properties from the remote store; one that is missing or does not convert keeps its value, and one
    /// that the game cannot play with is reported and takes the built-in value.
    void Load();

    /// What the debug console shows, in order.
    std::vector<Property> Properties();
    // A view of a constant table that lives as long as the program, so it may be kept, and no
    // object is needed to ask for it.
    static std::span<const Action> Actions();
    /// The game stands still while the console is open.
    void OnPanelVisibilityChanged(bool isVisible);

    // Separated by commas, not by dashes as the effects are: the default "8,15" gives 8 and 15.
    // Each number is held to 0 to 1000.
    std::vector<int> CountUpgradeButtonSpriteLevels() const;
    /// Never empty; a bad item reads 1.
    std::vector<float> IncomeEffects() const;
    // Stricter than IncomeEffects: one piece that does not read is reported and replaces the whole
    // list with the built-in one, 5 to 30. A piece that reads but lies outside 1 to 1000 does not
    // trigger this; it is left to the range check that follows.
    std::vector<float> CountEffects() const;
    /// One entry of those lists; an index beyond the list is reported, and gives the nearest entry.
    float IncomeEffect(int index) const;
    // Counts from 0: with the built-in list, index 0 gives 5 and index 25 gives 30, the last
    // entry, which index 40 gives too. The text is split and checked again at each call, so keep
    // the result rather than ask for it in a tight loop.
    float CountEffect(int index) const;
    // True as soon as one of the three boosters is switched on. All three are off by default, so
    // this stays false until the remote store or a tester turns one on.
    bool CollectableBoostersActive() const {
        return booster_powerPunch || booster_doubleShot || booster_finishBonusBall;
    }
    // Assigns to the member in place, so the console's pointer to it stays good and shows the new
    // text. The setting has no range, so any text is stored as it comes.
    void ChangeTournamentEndDate(std::string date) { TournamentEndDate = std::move(date); }

    // The console's buttons
    void AddPointToLeaderboard();
    // Sends PlayerAvgScorePerLevel as it stands at the moment of the press, so the tester has to
    // fill it in first. It is text and goes out without being parsed here.
    void ChangeAvgScore();
    void ChangeDate();
    // This and the next two each add a single booster to the saved count, then announce it with an
    // event that carries no amount.
    void Booster_AddPowerPunch();
    void Booster_AddDoubleShot();
    void Booster_AddFinishBall();
    // Sends the present ExtraDays as a whole, not the change since the last press: pressing twice
    // with 3 sends 3 both times.
    void SetExtraDays();
    void SetExtraHours();
    // Also sets ExtraDays and ExtraHours back to 0, so a shift that the tester had entered is lost
    // and must be typed again.
    void ResetAllTasks();

// Turns each line of the table into a member with its default. The dots swallow the remaining
// columns. Within(0, 10) counts as one macro argument because its comma stands inside parentheses;
// a bare comma in a default would push every later column one place on.
#define VORRKAL_DECLARE(type, name, fallback, ...) type name = fallback;
    // These initialisers are the only place where the defaults enter the class, so a fresh object
    // is always the full built-in set.
    VORRKAL_CONFIG_VARS(VORRKAL_DECLARE)
#undef VORRKAL_DECLARE

    /// Each setting's sound values: `ConfigVars::Ranges::pinball_shoot_delay`.
    struct Ranges {
// The same macro name with another body, possible because the first was undefined above. auto is
// needed since the constants differ in type: some are a Within, others the marker for no range.
// Being static, they can be read without an object, and the nested struct keeps their names apart
// from the members of the same name.
#define VORRKAL_DECLARE(type, name, fallback, range, ...) static constexpr auto name = range;
        VORRKAL_CONFIG_VARS(VORRKAL_DECLARE)
#undef VORRKAL_DECLARE
    };

    /// The table's lines, in its order.
    static std::vector<RemoteKeyRow> Rows();

private:
    // Called by Load alone, and only while the debugger is active. The console is left with raw
    // pointers to this object, both in the options and in the callback for its visibility, so this
    // object has to outlive their use.
    void RegisterWithConsole();
    // Replaces bad numbers one by one and leaves the good ones. Switches and texts pass untouched,
    // lists included, because a list is checked when it is split. It compares with the built-in
    // values, not with those from before the load.
    void KeepSoundValues();
};

}  // namespace vorrkal
