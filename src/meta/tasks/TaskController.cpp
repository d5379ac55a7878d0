/*
 * Owns the daily and the weekly task group and keeps the panel and the stored copy in step with
 * them. Once the level is high enough, enabling it subscribes to the game's events, loads or
 * creates both groups, renews those that have run out and shows the result. Combo and currency
 * events are turned into `OnTaskProgressed` reports, whose handler advances both groups, sends
 * analytics events, redraws and saves.
 */
#include "meta/tasks/TaskController.h"

#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "meta/tasks/TaskUIController.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {
namespace {

using Events = GameEvents;

constexpr const char* kDailyKey = "daily_tasks";
constexpr const char* kWeeklyKey = "weekly_tasks";
constexpr const char* kRewardsKey = "task_rewards";
constexpr int kDaysInWeek = 7;

/// It outlasts the scene.
struct DebugClock {
    int extraDays = 0, extraHours = 0;
};

DebugClock& Offset() { return App().Service<DebugClock>(); }

void Report(TaskType type, int amount) { Bus().Fire(Events::OnTaskProgressed{type, amount}); }

/// The analytics events' names begin with `prefix`.
void Advance(TimedTaskGroup& group, TaskType type, int amount, const std::string& prefix, std::string_view timeFormat) {
    for (Task& task : group.tasks) {
        // `Task::Advance` is true just for the step that completes the task, so later progress on
        // it sends no further event.
        if (task.TaskType != type || !task.Advance(amount)) continue;
        const TimeSpan left = group.EndTime() - TaskController::Current();
        Analytics::SendEvent(prefix + "_completed", {{"timeleft", left.Format(timeFormat)}});
    }
}

bool IsAllComplete(const TimedTaskGroup& group) { return std::ranges::all_of(group.tasks, &Task::IsComplete); }

}  // namespace

DateTime TaskController::Current() { return DateTime::Now().AddDays(Offset().extraDays).AddHours(Offset().extraHours); }

void TaskController::OnCreate() {
    rewards = JsonOr<TaskRemoteRewards>(kRewardsKey, ConfigVars::Instance().task_rewards, taskRewards);
    TaskUI->Initialize(*this);
}

void TaskController::OnEnable() {
    // Below this level nothing is subscribed, so no handler can meet the absent groups.
    if (LevelSystem::GetLevelIndex() < ConfigVars::Instance().daily_task_unlock_level) return;
    ListenToProgress();
    ListenToDebugConsole();
    if (!dailyTasksData) LoadTasks();
    // This reads both groups, so it has to follow the load. A stored group may have run out while
    // the game was closed.
    CheckTasksTime();
    OnDataUpdated();
}

void TaskController::OnDisable() {
    for (Subscription& subscription : subscriptions) subscription.End();
    // Enabling subscribes anew, so the old entries must not stay behind.
    subscriptions.clear();
}

template <class Event, class Handler>
void TaskController::Listen(Handler handler) {
    subscriptions.push_back(Bus().Subscribe<Event>(this, std::move(handler)));
}

void TaskController::ListenToProgress() {
    Listen<Events::OnTaskProgressed>(
        [this](const Events::OnTaskProgressed& report) { OnTaskProgressed(report.TaskType, report.Progression); });
    Listen<Events::OnComboPointBreak>(
        [this](const Events::OnComboPointBreak& combo) { OnComboPointBreak(combo.ComboCount); });
    Listen<Events::OnComboCounterUpdate>(
        [](const Events::OnComboCounterUpdate& batch) { Report(TaskType::Get_X_Combo_Point, batch.Count); });
    Listen<Events::OnCurrencyChange>([](const Events::OnCurrencyChange& change) {
        // The sign chooses the task and the amount goes out positive, since `Task::Advance` treats
        // a negative one as 0: a change of -1500 reports 1500 as spent. A change of 0 counts as
        // spending and adds nothing.
        Report(change.ChangeAmount > 0 ? TaskType::Gain_X_Dollars : TaskType::Spend_X_Dollars,
               TruncateToInt(std::abs(change.ChangeAmount)));
    });
}

void TaskController::ListenToDebugConsole() {
    const auto moveClock = [this](int& offset, int extra) {
        offset = extra;
        CheckTasksTime();
        OnDataUpdated();
    };
    Listen<Events::OnTaskExtraDaysChanged>(
        [=](const Events::OnTaskExtraDaysChanged& days) { moveClock(Offset().extraDays, days.Extra); });
    Listen<Events::OnTaskExtraHoursChanged>(
        [=](const Events::OnTaskExtraHoursChanged& hours) { moveClock(Offset().extraHours, hours.Extra); });
    Listen<Events::OnResetDailyTasksTest>([this] { CreateDailyTasks(); });
    Listen<Events::OnResetWeeklyTasksTest>([this] { CreateWeeklyTasks(); });
}

void TaskController::LoadTasks() {
    dailyTasksData = TimedTaskGroup::Load(kDailyKey);
    if (!dailyTasksData) CreateDailyTasks();
    weeklyTasksData = TimedTaskGroup::Load(kWeeklyKey);
    if (!weeklyTasksData) CreateWeeklyTasks();
}

void TaskController::CheckTasksTime() {
    if (dailyTasksData->IsOver(Current())) CreateDailyTasks();
    if (weeklyTasksData->IsOver(Current())) CreateWeeklyTasks();
}

// The panel keeps a pointer to this group. Assigning to the optional puts the new group in the
// same place, so the pointer stays good.
void TaskController::CreateDailyTasks() { dailyTasksData = TimedTaskGroup::Create(kDailyKey, Today(), 1); }

void TaskController::CreateWeeklyTasks() {
    const int resetDay = NearestIndex("weekly_task_reset_day_of_week",
                                      ConfigVars::Instance().weekly_task_reset_day_of_week, kDaysInWeek);
    const DateTime today = Today();
    // Adding 7 keeps the remainder from being negative: with reset day 1, weekday 3 gives 2 and
    // weekday 0 gives 6. The start is thus the latest reset day, even when the tasks are created
    // in the middle of the week.
    const int daysSince = (int(today.Weekday()) - resetDay + kDaysInWeek) % kDaysInWeek;
    weeklyTasksData = TimedTaskGroup::Create(kWeeklyKey, today.AddDays(-daysSince), kDaysInWeek);
}

void TaskController::OnTaskProgressed(TaskType type, int amount) {
    Advance(*dailyTasksData, type, amount, "dailytask", "hh:mm");
    Advance(*weeklyTasksData, type, amount, "weeklytask", "dd:hh:mm");
    if (IsAllComplete(*dailyTasksData)) Analytics::SendEvent("dailytask_all_completed");
    if (IsAllComplete(*weeklyTasksData)) Analytics::SendEvent("weeklytask_all_completed");
    OnDataUpdated();
}

void TaskController::OnComboPointBreak(int count) const {
    constexpr TaskType kSingleShot = TaskType::Get_X_Combo_Points_in_a_Single_Shot;
    for (const auto* group : {&*dailyTasksData, &*weeklyTasksData}) {
        for (const Task& task : group->tasks) {
            // The whole target is reported, so one report completes the task: a combo of 450 meets
            // a target of 400 and reports 400.
            if (task.TaskType == kSingleShot && task.Target <= count) Report(kSingleShot, task.Target);
        }
    }
}

RemoteRewardsData TaskController::ChestRewards(bool isWeekly, int chest) const {
    const auto list = isWeekly ? &TaskRemoteRewards::WeeklyChestRewards : &TaskRemoteRewards::DailyChestRewards;
    if (!(rewards.*list).empty()) return NearestEntry(kRewardsKey, rewards.*list, chest);
    ReportBadValue(kRewardsKey, "a list of chests is empty");
    // The rewards parsed here last only until the end of this statement, so the chest is returned
    // by value.
    return NearestEntry(kRewardsKey, FromJsonText<TaskRemoteRewards>(taskRewards).*list, chest);
}

void TaskController::OnDataUpdated() {
    // `TaskUIController::OnDisable` calls this without asking whether there are groups.
    // `LoadTasks` sets both, so testing one is enough.
    if (!dailyTasksData) return;
    TaskUI->UpdateData(*dailyTasksData, *weeklyTasksData);
    SaveTasks();
}

void TaskController::SaveTasks() const {
    dailyTasksData->Save();
    weeklyTasksData->Save();
}

}  // namespace vorrkal
