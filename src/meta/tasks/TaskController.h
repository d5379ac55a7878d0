#pragma once

#include "engine/Core.h"
#include "level/data/RewardData.h"
#include "meta/tasks/TimedTaskGroup.h"

namespace vorrkal {

class TaskUIController;

/// What each chest holds, in the chests' order.
struct TaskRemoteRewards {
    std::vector<RemoteRewardsData> DailyChestRewards, WeeklyChestRewards;

    void Fields(JsonFields& f) { f("DailyChestRewards", DailyChestRewards)("WeeklyChestRewards", WeeklyChestRewards); }
};

/// Keeps the daily and the weekly tasks: renews them as a scene starts, and advances them on `OnTaskProgressed`.
/// It is idle below the level at which the daily tasks unlock.
class TaskController : public Component {
public:
    /// The local time, moved by the debug console's offset.
    static DateTime Current();
    static DateTime Today() { return Current().Date(); }

    Ref<TaskUIController> TaskUI;
    std::string taskRewards;  ///< JSON, for when the remote text is empty or unusable.

    /// Both are absent while it is idle.
    std::optional<TimedTaskGroup> dailyTasksData, weeklyTasksData;

    /// A list that is too short repeats its last entry.
    RemoteRewardsData ChestRewards(bool isWeekly, int chest) const;
    /// Redraws the panel, and stores both groups.
    void OnDataUpdated();
    void SaveTasks() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ListenToProgress();
    void ListenToDebugConsole();
    template <class Event, class Handler>
    void Listen(Handler handler);

    void LoadTasks();
    void CheckTasksTime();
    void CreateDailyTasks();
    void CreateWeeklyTasks();
    void OnTaskProgressed(TaskType type, int amount);
    void OnComboPointBreak(int count) const;

    TaskRemoteRewards rewards;
    std::vector<Subscription> subscriptions;
};

}  // namespace vorrkal
