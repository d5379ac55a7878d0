/*
 * Builds tasks from a table of targets by type and difficulty, counts their progress and passes
 * their fields to and from JSON. Progress lives in the task itself, but the collected flag lives
 * in the preferences under the task's own key, so copies of a task share it. The type is the index
 * into the table, so it has to be a known one before a target or a description is looked up.
 */
#include "meta/tasks/Task.h"

#include <algorithm>

#include "engine/storage/Prefs.h"

namespace vorrkal {
namespace {

struct TaskKind {
    std::string_view name;
    int targets[3];  ///< By difficulty.
};

/// By type.
constexpr TaskKind kKinds[] = {
    {"Complete_X_Levels", {5, 10, 20}},
    {"Break_X_Chains", {25, 50, 100}},
    {"Get_X_Combo_Point", {5000, 10000, 20000}},
    {"Complete_X_Pro_Levels", {1, 2, 3}},
    {"Complete_X_Boss_Levels", {1, 2, 3}},
    {"Complete_X_Puzzle_Levels", {1, 2, 3}},
    {"Gain_X_Dollars", {5000, 10000, 20000}},
    {"Spend_X_Dollars", {10000, 20000, 30000}},
    {"Unlock_a_New_Skin", {1, 2, 3}},
    {"Watch_X_Ads", {1, 2, 4}},
    {"Upgrade_Ball_Count", {1, 2, 4}},
    {"Upgrade_Income", {1, 2, 4}},
    {"Hit_X_Speacial_Ball", {15, 30, 60}},
    {"Get_X_Combo_Points_in_a_Single_Shot", {200, 400, 800}},
    {"Use_Power_Punch_Booster", {1, 2, 3}},
    {"Use_Double_Shoot_Booster", {1, 2, 3}},
    {"Use_Finish_Ball_Booster", {1, 2, 3}},
    {"Get_Through_to_The_Portal", {1, 1, 1}},
    {"Unlock_Level_End_Chest", {1, 1, 1}},
};
// The rows are found by enum value, so a new type needs its row at the same position; this checks
// their number only.
static_assert(std::size(kKinds) == kTaskTypeCount);

/// By difficulty.
constexpr int kPay[] = {5, 10, 20};

}  // namespace

bool IsKnown(TaskType type) { return int(type) >= 0 && int(type) < kTaskTypeCount; }

Task Task::Create(vorrkal::TaskType type, TaskDifficulty difficulty, std::string collectedKey) {
    Task task{.TaskType = type,
              .Target = kKinds[int(type)].targets[int(difficulty)],
              .CurrencyCount = kPay[int(difficulty)],
              .collectedStr = std::move(collectedKey)};
    // A key that was used before may still hold true, and the new task would then start out as
    // collected.
    task.SetCollected(false);
    return task;
}

bool Task::Advance(int amount) {
    if (IsComplete()) return false;
    // At 8 of 10, an amount of 5 adds 2 and completes the task. A negative amount adds nothing.
    Current += std::clamp(amount, 0, Target - Current);
    return IsComplete();
}

bool Task::IsCollected() const { return Prefs::GetBool(collectedStr); }
void Task::SetCollected(bool isCollected) const { Prefs::SetBool(collectedStr, isCollected); }

std::string Task::Description() const {
    std::string words(kKinds[int(TaskType)].name);
    // "Complete_X_Levels" loses "_X" and ends as "Complete Levels".
    if (const size_t amount = words.find("_X_"); amount != words.npos) words.erase(amount, 2);
    std::ranges::replace(words, '_', ' ');
    return words;
}

void Task::Fields(JsonFields& f) {
    f.Required("TaskType", TaskType)("Target", Target)("CurrencyCount", CurrencyCount)("Current", Current);
    f("collectedStr", collectedStr);
    f.Check(IsKnown(TaskType), "TaskType", "no such task");
    // `TaskDisplayUI` divides by the target.
    f.Check(Target > 0, "Target", "must be above 0");
    f.Check(Current >= 0, "Current", "must not be negative");
    // The flag is looked up after `collectedStr` has passed through `f`, and whatever `f` puts
    // into this local is dropped.
    bool isCollected = IsCollected();
    f("IsCollected", isCollected);
}

}  // namespace vorrkal
