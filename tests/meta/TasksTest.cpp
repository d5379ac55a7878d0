/*
 * Plays the daily and weekly tasks from unlocking to the last chest, including renewal by the
 * clock, crashes, advertisements that fail and damaged saves. Deal fixes which tasks come up,
 * Progress or real play advances them, and the tests tap the panel's buttons by name. Results are
 * largely read back from the stored groups and not from the panel, so a change that is shown but
 * not saved is noticed. Deal has to come before the start, because the groups are made from the
 * saved queue.
 */
#include <fmt/format.h>

#include "foundation/events/GameEvents.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "meta/tasks/TaskController.h"
#include "meta/tasks/TaskQueue.h"
#include "playtest/Bot.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "ui/ScreenTest.h"

namespace vorrkal {
namespace {

constexpr const char* kAllDone = "All done! New tasks come when the clock runs out.";

using enum TaskType;
using Types = std::vector<TaskType>;

constexpr double kHour = 3600, kDay = 24 * kHour;

/// The clock starts on Wednesday 2026-12-16 at 10:00.
class TasksTest : public ScreenTest {
protected:
    /// The first five become the daily tasks, and the next five the weekly ones.
    static void Deal(const Types& types) { TaskQueue{types}.Save(); }
    // Reads the saved text afresh at each call and returns a copy, so a group taken earlier does
    // not follow later progress.
    static TimedTaskGroup Stored(const char* id) { return FromJsonText<TimedTaskGroup>(Prefs::GetString(id)); }
    static TimedTaskGroup Daily() { return Stored("daily_tasks"); }
    static TimedTaskGroup Weekly() { return Stored("weekly_tasks"); }
    static void Progress(TaskType type, int amount) { Bus().Fire(GameEvents::OnTaskProgressed{type, amount}); }
    static float Balance() { return Currency::Instance().CurrentCurrency(); }

    /// With the panel open, and five different daily tasks.
    void StartWithTasks(int level = 5, const Remote& remote = {}) {
        // The tests address tasks by these positions: daily 0 is the levels and daily 4 the coins
        // gained, weekly 0 is the combo in one shot and weekly 4 the income upgrade.
        Deal({Complete_X_Levels, Break_X_Chains, Get_X_Combo_Points_in_a_Single_Shot, Spend_X_Dollars, Gain_X_Dollars,
              Get_X_Combo_Points_in_a_Single_Shot, Unlock_a_New_Skin, Hit_X_Speacial_Ball, Get_X_Combo_Point,
              Upgrade_Income});
        StartAt(level, 0, remote);
    }
    // Completes the tasks of both groups but collects those of the open tab, since the buttons of
    // the other tab cannot be tapped.
    void CollectEverything() {
        // Progress stops at a task's target, so the largest int completes any of them.
        for (int type = 0; type < kTaskTypeCount; ++type) Progress(TaskType(type), INT_MAX);
        game->Step();
        while (game->TryTap("TaskCollect")) game->Wait(0.1);
        // The stars need time to arrive before the chests can be tapped.
        game->Wait(1.5);
    }
    void ComeBackAfter(double seconds) {
        *options.startUnixTime += seconds;
        StartAndWait();
        playtest::Bot(*game).Play(0);  // Gets past the news that the league has after an absence.
    }
    /// Starts again from what is on the disk this instant, as after a power cut.
    void CrashAndRestart() {
        // The copy is made while the game still runs, so nothing that is written on an orderly
        // exit can get into it. The counter gives each crash a directory of its own.
        const std::filesystem::path copy = wreck.Path() / std::to_string(++crashes);
        std::filesystem::copy(options.dataDir, copy, std::filesystem::copy_options::recursive);
        options.dataDir = copy;
        StartAndWait();
    }
    // After a crash the game works in a directory inside wreck. As a member of the derived class,
    // wreck is destroyed before the game and app of the base class, so both have to be closed here
    // first.
    void TearDown() override {
        game.reset();
        app.reset();
    }

private:
    support::TempDir wreck;
    int crashes = 0;
};

TEST_F(TasksTest, OpenAtLevelFiveAdvanceFromPlayPayAndFillAChest) {
    // Five tasks that real play can advance, because the bot and not Progress does the work here.
    Deal({Upgrade_Ball_Count, Complete_X_Levels, Break_X_Chains, Upgrade_Income, Get_X_Combo_Point});
    StartAt(4, 0);
    EXPECT_FALSE(CanTap("Tasks"));
    // Below level 5 the groups are not even dealt, so their time does not start to run.
    EXPECT_FALSE(Prefs::HasKey("daily_tasks"));

    Play("play 1");  // The bot has closed the panel again.
    EXPECT_EQ(game->EventCount("OnTaskPanelOpened"), 1);
    EXPECT_EQ(Reported("dailytask_panel_unlocked").size(), 1u);
    // Income depends on the levels played, so the number of wins for the first task is not fixed;
    // six is the limit.
    for (int wins = 0; wins < 6 && !Daily().tasks[0].IsComplete(); ++wins) Play("play 1");
    // The panel opens by itself once, not after each win.
    EXPECT_EQ(game->EventCount("OnTaskPanelOpened"), 1);
    for (const Task& task : Daily().tasks) EXPECT_GT(task.Current, 0) << task.Description();
    EXPECT_TRUE(Shows("!"));
    Photograph("tasks-button");

    Play("tap Tasks\nwait 1");
    Photograph("tasks-daily");
    EXPECT_FALSE(Shows(kAllDone));
    EXPECT_TRUE(Shows("Complete Levels"));
    EXPECT_FALSE(CanTap("TaskChest0"));
    while (game->TryTap("TaskCollect")) game->Wait(0.15);
    Photograph("tasks-stars");
    game->Wait(0.8);
    Photograph("tasks-slide");
    game->Wait(0.9);
    Photograph("tasks-chest-ready");
    EXPECT_FALSE(Shows("Upgrade Ball Count"));
    EXPECT_GE(Daily().CollectedCurrency(), 25);

    const float before = Balance();
    Play("tap TaskChest0\nwait 1");
    Photograph("tasks-reward");
    // The coins are in the balance while the reward is still on show, before Claim is tapped.
    EXPECT_FLOAT_EQ(Balance(), before + 150);
    EXPECT_EQ(Reported("dailytask_schest_claimed").size(), 1u);
    Play("tap Claim");
    EXPECT_FALSE(CanTap("TaskChest0"));
    Play("tap Close\nthrow 0");
    // The button belongs to the start screen and goes away with the first throw.
    EXPECT_FALSE(CanTap("Tasks"));
}

TEST_F(TasksTest, CoinsAndCombosCountTowardsBothGroups) {
    StartWithTasks();
    // Fractions are cut off and not rounded: 40.9 gained counts as 40, and 30.7 spent as 30.
    Currency::Instance().AddCurrency(40.9f);
    Currency::Instance().AddCurrency(-30.7f);
    Bus().Fire(GameEvents::OnComboCounterUpdate{7});
    Bus().Fire(GameEvents::OnComboPointBreak{399});
    EXPECT_EQ(Daily().tasks[4].Current, 40);
    EXPECT_EQ(Daily().tasks[3].Current, 30);
    EXPECT_EQ(Weekly().tasks[3].Current, 7);
    // 399 points in one shot are below the first step of 400 and count for nothing.
    EXPECT_EQ(Daily().tasks[2].Current, 0);

    Bus().Fire(GameEvents::OnComboPointBreak{450});
    Progress(Break_X_Chains, 1);
    // 450 counts as 400, which completes the daily task and is half of the weekly 800.
    EXPECT_EQ(Daily().tasks[2].Current, 400);
    EXPECT_EQ(Weekly().tasks[0].Current, 400);
    // Completes the weekly task. The daily one was complete already and must not be reported a
    // second time.
    Progress(Get_X_Combo_Points_in_a_Single_Shot, INT_MAX);
    EXPECT_EQ(Weekly().tasks[0].Current, 800);
    ASSERT_EQ(Reported("dailytask_completed").size(), 1u);
    // From 10:00 it is 14 hours to midnight, less the seconds played. The weekly group runs until
    // Friday at midnight, one day more.
    EXPECT_EQ(Reported("dailytask_completed")[0].Get("timeleft", ""), "13:59");
    EXPECT_EQ(Reported("weeklytask_completed").at(0).Get("timeleft", ""), "01:13:59");
    EXPECT_TRUE(Reported("dailytask_all_completed").empty());
}

TEST_F(TasksTest, TheQueueHoldsWhatIsSwitchedOnAndKeepsTheLevelEndForHardTasks) {
    StartAt(1, 0, {{"booster_doubleShot", "true"}, {"reachable_level_end_data_v2", "{}"}});
    Types types = TaskQueue::Create().types;
    std::ranges::sort(types);
    EXPECT_EQ(ToJsonText(types), "[0,1,2,6,7,8,9,10,11,12,13,15]") << "the pro levels open at level 10";
    // Starts the game anew for each question, because the level and the remote settings decide
    // what goes into the queue.
    const auto dealsProLevels = [this](int level, const Remote& remote) {
        StartAt(level, 0, remote);
        return std::ranges::count(TaskQueue::Create().types, Complete_X_Pro_Levels) == 1;
    };
    EXPECT_TRUE(dealsProLevels(10, {}));
    EXPECT_FALSE(dealsProLevels(10, {{"pro_level_mode", "false"}}));
    EXPECT_FALSE(dealsProLevels(10, {{"pro_unlock_levels", "11,20"}}));
    // Back to the settings under which types was made, or its size could not be compared below.
    StartAt(1, 0, {{"booster_doubleShot", "true"}, {"reachable_level_end_data_v2", "{}"}});

    TaskQueue queue{{Unlock_Level_End_Chest, Get_Through_to_The_Portal, Watch_X_Ads}};
    EXPECT_EQ(queue.Pick(TaskDifficulty::Hard), Unlock_Level_End_Chest);
    EXPECT_EQ(queue.Pick(TaskDifficulty::Easy), Watch_X_Ads);
    // Two picks have left one of the three types, yet 11 remain after this one. So the queue was
    // filled again with all 12 and gave one away.
    queue.Pick(TaskDifficulty::Medium);
    EXPECT_EQ(queue.types.size(), types.size() - 1);
}

TEST_F(TasksTest, RenewAtMidnightAndOnFridayAndSurviveAClockSetBack) {
    StartWithTasks(15);
    Photograph("tasks-weekly");
    EXPECT_TRUE(Shows("1D:13H:59M"));  // The weekly tab opens by itself.
    // The weekly tasks come first, as their tab is the open one; the daily ones follow after the
    // tap.
    CollectEverything();
    Play("tap DailyTab");
    EXPECT_TRUE(Shows("13H:59M"));
    CollectEverything();

    struct Visit {
        double after;
        const char *dailyStart, *weeklyStart;
        int dailyStars, weeklyStars;
    };
    // The steps add up from Wednesday at 10:00: to 23:54 that day, a month back, then to 00:06 on
    // Thursday, on Friday and on Saturday of the week after. Setting the clock back must not renew
    // anything or lose the stars, and the last step skips days without a visit.
    for (const Visit& visit : {Visit{13.9 * kHour, "12-16", "12-11", 50, 50},
                               {-30 * kDay, "12-16", "12-11", 50, 50},
                               {30 * kDay + 0.2 * kHour, "12-17", "12-11", 0, 50},
                               {kDay, "12-18", "12-18", 0, 0},
                               {8 * kDay, "12-26", "12-25", 0, 0}}) {
        ComeBackAfter(visit.after);
        SCOPED_TRACE(DateTime::Now().ToIso());
        EXPECT_EQ(Daily().startTime.ToString("MM-dd"), visit.dailyStart);
        EXPECT_EQ(Weekly().startTime.ToString("MM-dd"), visit.weeklyStart);
        EXPECT_EQ(Daily().CollectedCurrency(), visit.dailyStars);
        EXPECT_EQ(Weekly().CollectedCurrency(), visit.weeklyStars);
        Play("tap Tasks\nwait 0.5");
        // A group with all 50 stars has no row left to skip, while a renewed one has.
        EXPECT_EQ(CanTap("TaskSkip"), visit.dailyStars == 0);
    }

    // Moves the tasks' time a day ahead while the game runs, so renewal does not depend on a
    // restart.
    Bus().Fire(GameEvents::OnTaskExtraHoursChanged{24});
    EXPECT_EQ(Daily().startTime.ToString("MM-dd"), "12-27");
}

TEST_F(TasksTest, TheTimerStopsAtZeroUntilTheNextLevel) {
    *options.startUnixTime += 14 * kHour - 10;
    // The clock stands at 23:59:50, so the wait below runs more than a minute past midnight. The
    // timer must neither go negative nor start on a new day.
    StartWithTasks();
    game->Wait(75);
    EXPECT_TRUE(Shows("0H:0M"));
}

TEST_F(TasksTest, ACollectOrAPaidSkipSurvivesACrashAndIsNotRepeated) {
    StartWithTasks();
    Progress(Complete_X_Levels, 20);
    // The crash follows the tap directly, so the stars must be saved before their animation is
    // over.
    Play("wait 2\ntap TaskCollect");
    CrashAndRestart();
    Play("tap Tasks\nwait 3");
    EXPECT_EQ(Daily().CollectedCurrency(), 20);
    EXPECT_FALSE(CanTap("TaskCollect"));

    Play("tap TaskSkip");  // The last row's.
    // Polls the saved group, so the next crash comes as soon as the paid skip is on the disk. The
    // skipped row adds 5 to the 20 stars.
    ASSERT_TRUE(game->WaitFor([] { return Daily().CollectedCurrency() > 20; }, 10));
    EXPECT_EQ(Reported("daily_tasks4_skip_rw_completed").size(), 1u);
    EXPECT_EQ(AdsShown("rewarded"), std::vector<std::string>{"task_skip_rw"});
    CrashAndRestart();
    Play("tap Tasks\nwait 1");
    EXPECT_EQ(Daily().CollectedCurrency(), 25);
    EXPECT_FALSE(Shows("Gain Dollars"));

    Play("tap TaskChest0");
    CrashAndRestart();
    Play("tap Tasks\nwait 1");
    // The chest's 150 coins are neither lost with the unclosed reward screen nor paid twice.
    EXPECT_EQ(Balance(), 150);
    EXPECT_FALSE(CanTap("TaskChest0"));
}

TEST_F(TasksTest, ASkipWithoutAFinishedAdPaysNothingAndCanBeTriedAgain) {
    StartWithTasks();
    Play("wait 3");
    for (const char* ads : {"skipped", "failed", "unavailable"})
        Play(fmt::format("ads {}\nwait 3\ntap TaskSkip\nwait 5", ads));
    // Three clicks in all, so the button came back after each kind of failure.
    EXPECT_EQ(Reported("daily_tasks4_skip_clicked").size(), 3u);
    EXPECT_EQ(Daily().CollectedCurrency(), 0);
}

TEST_F(TasksTest, TheLockedWeeklyTabCannotBeCollectedAndLeavesNoRowAstray) {
    StartWithTasks();
    Progress(Complete_X_Levels, 20);
    // Completes a weekly task at level 5, ten levels before that tab opens, to show that progress
    // counts there but cannot be collected.
    Progress(Upgrade_Income, 1);
    Play("wait 0.1\ntap TaskCollect\nwait 1\ntap WeeklyTab\nwait 0.5");
    Photograph("tasks-locked");
    EXPECT_TRUE(Shows("UNLOCKS AT LEVEL 15"));
    EXPECT_TRUE(Weekly().tasks[4].IsComplete());
    EXPECT_FALSE(CanTap("TaskCollect"));

    Play("tap DailyTab\nwait 0.1");
    // Five rows less the collected one. Leaving the tab while rows were moving must not lose or
    // double any, and the 20 stars already open the first chest.
    EXPECT_EQ(std::ranges::count(ReachableButtons(), "TaskSkip", &ReachableButton::name), 4);
    EXPECT_TRUE(CanTap("TaskChest0"));
}

TEST_F(TasksTest, AChestsSkinIsPresentedAndClosingItLeavesTheStartScreenAlone) {
    StartWithTasks();
    CollectEverything();
    Photograph("tasks-all-done");
    EXPECT_TRUE(Shows(kAllDone));
    EXPECT_FALSE(Reported("dailytask_all_completed").empty());
    Play("tap TaskChest2\nwait 1");
    Photograph("tasks-skin");
    EXPECT_TRUE(Shows("TASK REWARD"));
    EXPECT_TRUE(ShopPrefManager::IsBallSkinPurchased("fruit"));
    EXPECT_EQ(Balance(), 500);

    Play("tap LeaveSkin\nwait 1");
    Photograph("tasks-skin-reward");
    Play("tap Claim\ntap TaskChest1\nwait 1\ntap Claim\nwait 0.5");
    Photograph("tasks-chests-open");
    Play("tap Close\nwait 5");
    // The skin screen and the reward screen were opened over the panel. Closing them must not
    // start the level or leave a popup behind.
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(CanTap("Tasks"));
    EXPECT_TRUE(GameStatusHandler::Instance()->IsAwaitingFirstTouch());
    Play("play 1");
    EXPECT_EQ(game->EventCount("OnGameWon"), 1);
}

TEST_F(TasksTest, AShortRewardListRepeatsItsLastChestAndEverySkinIsPresented) {
    // One chest in the daily list and no weekly list at all.
    const char* rewards = R"({"DailyChestRewards": [{"Rewards": [{"ID": "skin", "Value": "random"},
        {"ID": "skin", "Value": "random"}, {"ID": "double_shot", "Value": "2"}, {"ID": "money", "Value": "50"}]}]})";
    StartWithTasks(15, {{"task_rewards", rewards}});
    CollectEverything();
    // At level 15 the weekly tab is open first, so this is the weekly chest.
    Play("tap TaskChest0\nwait 1\ntap Claim\ntap DailyTab");
    EXPECT_EQ(Balance(), 1000);  // There is no weekly list, so the built-in one holds.

    CollectEverything();
    // The third chest takes over the only entry of the list, whose two skins are shown one after
    // the other before the remaining rewards.
    Play("tap TaskChest2\nwait 1\ntap EquipSkin\nwait 1\ntap LeaveSkin\nwait 1");
    Photograph("tasks-many-rewards");
    EXPECT_EQ(Reported("skin_popup_seen").size(), 2u);
    EXPECT_TRUE(Shows("X2"));
    EXPECT_TRUE(CanTap("Claim"));
}

TEST_F(TasksTest, BadRemoteAndStoredValuesFallBack) {
    StartWithTasks();
    const std::string sound = Prefs::GetString("daily_tasks");
    // Each first text has to occur in the sound save, since the position found is used without a
    // check. The damages range from unreadable text to readable text with a task type, target or
    // list that cannot be right.
    const std::pair<std::string, std::string> damages[] = {{"{", "?"},
                                                           {R"("TaskType":0)", R"("TaskType":19)"},
                                                           {R"("Target":20)", R"("Target":0)"},
                                                           {"[15,30,50]", "[15]"},
                                                           {R"("tasks")", R"("chores")"},
                                                           {"daily_tasks0", "currency"}};
    for (const auto& [from, to] : damages) {
        SCOPED_TRACE(to);
        const size_t at = sound.find(from);
        Prefs::SetString("daily_tasks", sound.substr(0, at) + to + sound.substr(at + from.size()));
        // Of the three numbers in the second queue only 9 is a usable type, so it must become the
        // first task when the damaged group is dealt again. From "oops" no particular task can be
        // expected.
        Prefs::SetString("task_queue", to == "?" ? "oops" : "[-1, 99, 9]");
        StartAndWait({{"task_rewards", "{oops"}, {"weekly_task_reset_day_of_week", "40"}});
        EXPECT_NE(Prefs::GetString("daily_tasks"), sound);
        if (to != "?") {
            EXPECT_EQ(Daily().tasks[0].TaskType, Watch_X_Ads);
        }
    }
    EXPECT_GT(log.Count("task_rewards"), 0);
    Play("tap Tasks\nwait 1");
    CollectEverything();
    Play("tap TaskChest0");
    // The unreadable reward list gives way to the built-in one, whose first chest pays 150.
    EXPECT_EQ(Balance(), 150);

    // The reset day 40 sent above gives a week that starts on Saturday, where the default starts
    // on Friday the 11th.
    Bus().Fire<GameEvents::OnResetWeeklyTasksTest>();
    EXPECT_EQ(Weekly().startTime.ToString("MM-dd"), "12-12");  // A Saturday.
}

}  // namespace
}  // namespace vorrkal
