/*
 * Turns a level id into its data and hands it to the scene's ILevelBuilder, with the pinball board
 * that is due, if there is one. StartLevel takes the id from the funnel, which SetUsableLevelList
 * must have set up, and every build needs a builder in the scene. For the next attempt the tweens
 * are killed, LevelSystem moves the stored position if another level is wanted, and the scene is
 * reloaded, so that a later StartLevel finds the new position.
 */
#include "session/levels/LevelLoader.h"

#include "engine/Core.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/log/TamberLogger.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/ILevelBuilder.h"
#include "session/levels/LevelFunnelController.h"
#include "session/levels/LevelSystem.h"
#include "session/startup/LoadingManager.h"

namespace vorrkal {
namespace {

// The result points into the vector itself, so it holds only until that vector changes; null means
// no such id.
const PatternData* Find(const std::vector<PatternData>& levels, int levelID) {
    const auto found = std::ranges::find(levels, levelID, &PatternData::LevelID);
    return found == levels.end() ? nullptr : &*found;
}

// Runs as the builder's callback, and so before the builder fires the loaded event of the level's
// kind.
void OnBuilt(bool) { LevelLoader::Instance().RaiseNextLevelLoaded(); }

}  // namespace

LevelLoader& LevelLoader::Instance() { return App().Service<LevelLoader>(); }

void LevelLoader::SetUsableLevelList() {
    FunnelData = RemoteValues::LevelFunnel();
    // The filter stays with the funnel after this call and looks ids up in `patternDatas`, which
    // therefore must be filled beforehand.
    LevelFunnelController::Initialize(FunnelData, [this](const auto& ids) { return GetLevelsThatExistOnClient(ids); });
}

void LevelLoader::StartLevel() {
    // A reference, so that the reset to -1 below reaches the LoadingManager: a staged level is
    // built once, and the next start follows the funnel again.
    int& stagedLevelID = LoadingManager::Instance()->CreativeOpenLevelID;
    if (RemoteValues::AdminPanelActive() && stagedLevelID != -1) {
        LoadLevel(stagedLevelID);
        stagedLevelID = -1;
        return;
    }
    LoadLevel(LevelFunnelController::GetLevelID(LevelFunnelController::VirtualLevelIndex()));
}

void LevelLoader::LoadLevel(int levelID) {
    ILevelBuilder::Instance()->LoadLevel(GetLevelData(levelID), OnBuilt, GetFinishData());
}

void LevelLoader::LoadChallangeLevel(int levelID) {
    ILevelBuilder::Instance()->LoadChallangeLevel(GetLevelData(levelID), OnBuilt, GetFinishData());
}

void LevelLoader::LoadBossLevel(int levelID) {
    ILevelBuilder::Instance()->LoadBossLevel(GetLevelData(levelID), OnBuilt, GetFinishData());
}

// An unknown puzzle is the first one; without any puzzle to build, the level becomes a normal one. A puzzle is no
// level of the funnel, so the active level stays the one that was played last.
void LevelLoader::LoadPuzzleLevel(int levelID) {
    // Looked up directly, not through GetLevelData, which would change the active level.
    const PatternData* level = Find(PuzzleLevels, levelID);
    if (!level && PuzzleLevels.empty()) {
        TamberLogger::ErrorLog(fmt::format("No puzzle level {}", levelID), LogEnvironment::Production);
        // Closed before the normal level is built: while IsLoadingPuzzleLevel holds, EndsOnABoard
        // and EndsInChainWalls are both false.
        ChallengeLevelController::Instance()->ClosePuzzleLevel();
        return StartLevel();
    }
    ILevelBuilder::Instance()->LoadPuzzleLevel(level ? *level : PuzzleLevels.front(), OnBuilt);
}

// Goes from the player's stored progress to a slot, from the slot to a board id in the remote
// order, and from the id to the board. An id without a board is reported, and the level then gets
// the plain finish.
const PinballFinishData* LevelLoader::GetFinishData() const {
    if (!RemoteValues::IsPinballLevelEndActive()) return nullptr;
    const int finishID = RemoteValues::PinballLevelEndOrder.At(
        RemoteValues::PinballLevelEndSlot(PlayerPrefsController::GetPinballLevelEndCurrentIndex()));
    const auto found = std::ranges::find(PinballFinishDatas, finishID, &PinballFinishData::FinishID);
    if (found != PinballFinishDatas.end()) return &*found;
    ReportBadValue("level_end_order", fmt::format("names board {}, which does not exist", finishID));
    return nullptr;
}

const PatternData& LevelLoader::GetLevelData(int levelID) {
    const PatternData* level = Find(patternDatas, levelID);
    if (!level) {
        TamberLogger::ErrorLog("This build not contains that levelID. A Random level loaded.",
                               LogEnvironment::Production);
        // The draw is over positions in `patternDatas`, with a bound taken from the funnel's
        // length, and not over the funnel's ids.
        const int end = Clamp(LevelFunnelController::GetCurrentFunnelLevelCount() - 1, 0, GetUniqueLevelCount());
        level = &patternDatas.at(size_t(Random().Range(0, end)));
    }
    // Taken from the level found, so after a random pick it differs from the id that was asked
    // for.
    activeLevelID = level->LevelID;
    return *level;
}

void LevelLoader::RaiseNextLevelLoaded() {
    onLoaded.Emit();
    Bus().Fire<GameEvents::OnLevelLoaded>();
}

void LevelLoader::LoadNextLevel() {
    KillTweens();
    // The step must precede the reload, as the stored position decides what StartLevel builds
    // afterwards.
    LevelSystem::Instance().ProceedToNextLevel();
    Load();
}

void LevelLoader::LoadPreviousLevel() {
    KillTweens();
    LevelSystem::Instance().ProceedToPreviousLevel();
    Load();
}

// Takes no step, so the position, and with it the funnel's level, stays the same.
void LevelLoader::LoadLevelScene() {
    KillTweens();
    Load();
}

void LevelLoader::Load() const {
    // Fired while the old scene still stands, so that listeners can act before it goes.
    Bus().Fire<GameEvents::OnBeforeSceneReload>();
    Scene::Current().Load(LevelSystem::Instance().mainLevel);
}

// Keeps the order and any duplicates of the funnel, and only drops ids missing from
// `patternDatas`.
std::vector<int> LevelLoader::GetLevelsThatExistOnClient(const std::vector<int>& funnel) const {
    std::vector<int> existing = funnel;
    std::erase_if(existing, [this](int id) { return !Find(patternDatas, id); });
    return existing;
}

int LevelLoader::GetLastLevelId() const {
    // Scans every level, as the list need not be sorted by id; without levels the answer is 0.
    int last = 0;
    for (const PatternData& level : patternDatas) last = std::max(last, level.LevelID);
    return last;
}

std::string LevelLoader::GetLevelList() const {
    std::vector<int> ids;
    for (const PatternData& level : patternDatas) ids.push_back(level.LevelID);
    return LevelFunnelController::GetSaveString(ids);
}

}  // namespace vorrkal
