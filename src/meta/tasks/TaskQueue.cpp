/*
 * Deals out task types from a shuffled deck that can be stored as JSON. A deck starts with every
 * type and is then stripped of those whose feature is off; a pick takes the front one, and builds
 * a new deck when none is left. The switches are thus read when a deck is built, not at each pick.
 * `Pick` changes the deck in memory only, so the caller has to save it.
 */
#include "meta/tasks/TaskQueue.h"

#include "engine/storage/Prefs.h"
#include "foundation/BadValues.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/util/Extensions.h"
#include "level/data/ReachableLevelEnd.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {
namespace {

using enum TaskType;

constexpr const char* kKey = "task_queue";
constexpr int kMostDraws = 50;
constexpr int kLatestBossStart = 1000;

/// Pro levels are on, and the shown level has reached the first of them.
bool AreProLevelsOpen() {
    const std::vector<int> unlockLevels = RemoteValues::ChallengeLevelUnlockLevelsArray();
    // The emptiness test has to come before the minimum, which is undefined for an empty range.
    // The list need not be sorted: {30, 12} opens at 12.
    return RemoteValues::ChallengeLevelActive() && !unlockLevels.empty() &&
           std::ranges::min(unlockLevels) <= LevelSystem::GetLevelIndex();
}

bool IsOffered(TaskType type) {
    const bool hasPortal = ReachableLevelEnd::Instance().IsReachableLevelEndActive();
    switch (type) {
        case Use_Power_Punch_Booster: return ConfigVars::Instance().booster_powerPunch;
        case Use_Double_Shoot_Booster: return ConfigVars::Instance().booster_doubleShot;
        case Use_Finish_Ball_Booster: return ConfigVars::Instance().booster_finishBonusBall;
        case Get_Through_to_The_Portal: return hasPortal;
        case Unlock_Level_End_Chest: return hasPortal || PlayerPrefsController::GetReachableLevelEndIndex() != 0;
        case Complete_X_Boss_Levels: return LevelLoader::Instance().FunnelData.BossStartLevel <= kLatestBossStart;
        case Complete_X_Pro_Levels: return AreProLevelsOpen();
        case Complete_X_Puzzle_Levels: return ChallengeLevelController::Instance()->PuzzleLevelsData.PuzzleLevelsActive;
        // Types without a switch are always offered, so a fresh deck is never empty.
        default: return true;
    }
}

// Their target is 1 at each difficulty, so an easier one would differ only in paying less.
bool IsAlwaysHard(TaskType type) { return type == Get_Through_to_The_Portal || type == Unlock_Level_End_Chest; }

}  // namespace

TaskQueue TaskQueue::Create() {
    TaskQueue queue;
    for (int type = 0; type < kTaskTypeCount; ++type) queue.types.push_back(TaskType(type));
    Extensions::Shuffle(queue.types);
    std::erase_if(queue.types, std::not_fn(IsOffered));
    return queue;
}

TaskQueue TaskQueue::Load() {
    auto stored = StoredJson<std::vector<TaskType>>(kKey);
    if (!stored) return Create();
    // This may leave the deck empty, which `Pick` copes with by refilling it.
    if (std::erase_if(*stored, std::not_fn(IsKnown)) > 0) ReportBadValue(kKey, "no such task");
    return {std::move(*stored)};
}

void TaskQueue::Save() const { Prefs::SetString(kKey, ToJsonText(types)); }

TaskType TaskQueue::Pick(TaskDifficulty difficulty) {
    for (int draws = 1;; ++draws) {
        if (types.empty()) *this = Create();
        const TaskType type = types.front();
        types.erase(types.begin());
        // An easy pick from {Get_Through_to_The_Portal, Break_X_Chains} drops the first and
        // returns the second; the dropped type can come back only with a new deck. Draw 50 is
        // accepted whatever it is, which bounds the loop.
        if (difficulty == TaskDifficulty::Hard || !IsAlwaysHard(type) || draws == kMostDraws) return type;
    }
}

}  // namespace vorrkal
