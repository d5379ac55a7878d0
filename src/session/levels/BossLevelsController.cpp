/*
 * Decides when a boss level is due, picks one and keeps the stored lists of offered and completed
 * ids. CheckShowBossLevel measures the levels since the last offer and has ChooseBossLevel fill
 * BossLevelData. SetGameForBossLevel then reloads the scene, and the completed and failed events
 * take the level's id from that same BossLevelData.
 */
#include "session/levels/BossLevelsController.h"

#include "engine/render/RenderSettings.h"
#include "engine/text/Strings.h"
#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/ConfigVars.h"
#include "session/levels/Helpers.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {
namespace {

/// A later start switches boss levels off.
constexpr int kLatestStartLevel = 10000;

const LevelFunnelData& Funnel() { return LevelLoader::Instance().FunnelData; }

bool Has(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

// Works on its own copy of the list and adds the id only if it is absent: 3 added to 1, 3 leaves
// 1, 3.
std::vector<int> With(std::vector<int> ids, int id) {
    if (!Has(ids, id)) ids.push_back(id);
    return ids;
}

}  // namespace

BossLevelsController* BossLevelsController::Instance() { return InstanceSlot<BossLevelsController>().Get(); }

void BossLevelsController::OnCreate() {
    // A later copy of the component stops here, so it does not subscribe and handle the events a
    // second time.
    if (!KeepFirstInstance(*this)) return;
    Bus().Subscribe<GameEvents::OnBossLevelLoaded>(this, [this] { OnBossLevelLoaded(); });
    Bus().Subscribe<GameEvents::OnBossLevelCompleted>(this, [this] { OnBossLevelCompleted(); });
    Bus().Subscribe<GameEvents::OnBossLevelFailed>(this, [this] { OnBossLevelFailed(); });
}

bool BossLevelsController::CheckShowBossLevel() {
    if (Funnel().BossStartLevel > kLatestStartLevel) return false;
    const std::vector<int> playable = GetPlayableBossLevelIDs();
    if (playable.empty()) return false;

    const int level = LevelSystem::GetLevelIndex();
    if (!LastPlayedBossLevelIndex.Exists()) {
        // The first call only sets the starting point. At level 4 with a start level of 10, 10 is
        // stored, so an interval of 5 makes the first offer due at level 15.
        LastPlayedBossLevelIndex.Set(std::max(level, Funnel().BossStartLevel));
        return false;
    }
    // The subtraction is done in 64 bits, so an extreme stored number cannot overflow it.
    if (int64_t(level) - LastPlayedBossLevelIndex.Get() < Funnel().BossLevelShowInterval) return false;
    LastPlayedBossLevelIndex.Set(level);
    ChooseBossLevel(playable);
    return true;
}

// Needs a playable list that is not empty, because a new round takes its first entry. With 1 and 2
// playable and both played, the played list is emptied, 1 is chosen and the stored list becomes
// just 1.
void BossLevelsController::ChooseBossLevel(const std::vector<int>& playable) {
    std::vector<int> played = GetPlayedBossLevelIDs();
    auto next = std::ranges::find_if(playable, [&](int id) { return !Has(played, id); });
    if (next == playable.end()) {
        played.clear();
        next = playable.begin();
    }
    // The playable ids were taken from this same list of boss levels, so the search finds an entry
    // to copy.
    BossLevelData = *std::ranges::find(Funnel().BossLevelDatas, *next, &vorrkal::BossLevelData::LevelID);
    SetPlayedBossLevelIds(With(played, *next));
}

void BossLevelsController::SetGameForBossLevel() {
    IsLoadingBossLevel = true;
    LevelLoader::Instance().LoadLevelScene();
}

// Keeps the funnel's order, which is therefore the order in which a round offers the levels.
std::vector<int> BossLevelsController::GetPlayableBossLevelIDs() const {
    const std::vector<int> completed = GetCompletedBossLevelIDs();
    std::vector<int> playable;
    for (const auto& boss : Funnel().BossLevelDatas) {
        if (!Has(completed, boss.LevelID)) playable.push_back(boss.LevelID);
    }
    return playable;
}

std::vector<int> BossLevelsController::GetPlayedBossLevelIDs() const {
    return Helpers::StoredInts(PLAYED_LEVEL_IDS.key);
}

std::vector<int> BossLevelsController::GetCompletedBossLevelIDs() const {
    return Helpers::StoredInts(COMPLETED_BOSS_LEVEL_IDS.key);
}

void BossLevelsController::SetPlayedBossLevelIds(const std::vector<int>& ids) const {
    PLAYED_LEVEL_IDS.Set(Join(ids, ","));
}

void BossLevelsController::SetCompletedBossLevelIds(const std::vector<int>& ids) const {
    COMPLETED_BOSS_LEVEL_IDS.Set(Join(ids, ","));
}

void BossLevelsController::OnBossLevelLoaded() const {
    if (ConfigVars::Instance().IsBossLevelSkyboxColorActive) RenderSettings::Instance().skybox->tint = skyTint;
}

void BossLevelsController::OnBossLevelCompleted() const {
    SetCompletedBossLevelIds(With(GetCompletedBossLevelIDs(), BossLevelData.LevelID));
}

void BossLevelsController::OnBossLevelFailed() const {
    std::vector<int> played = With(GetPlayedBossLevelIDs(), BossLevelData.LevelID);
    if (played.size() == GetCompletedBossLevelIDs().size()) played.clear();
    SetPlayedBossLevelIds(played);
}

}  // namespace vorrkal
