/*
 * Turns level records into live objects under the road path's transform and keeps them in
 * levelItems, the list that the later steps work from. The public load methods share one Load and
 * differ in the event it fires at the end. Load places the items, groups them into presets, lays
 * the road path, lets items look each other up and then fills the pinball board. Afterwards single
 * items can be taken out and placed again from the same records, so the pattern data must stay
 * alive. Place is the common path for road items, both at load and on recreation.
 */
#include "level/loader/LevelPatternLoader.h"

#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "foundation/scheduling/Run.h"
#include "level/data/ItemContracts.h"
#include "level/data/LevelPrefabList.h"
#include "level/data/PatternData.h"
#include "level/floor/RailLine.h"
#include "level/loader/LevelEditorItem.h"
#include "level/loader/LevelEditorPreset.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/BallContainer.h"
#include "session/balls/GamePoolManager.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelKind.h"
#include "session/levels/LevelSystem.h"
#include "session/road/RoadHandler.h"
#include "session/road/SpawnPoint.h"

namespace vorrkal {
namespace {

constexpr int kRecreateAfterFrames = 5;
constexpr float kLevelEndPathUnit = 4;
constexpr Vec3 kBoardLift{0, 0.5f, 0};

void WarmPoolsOncePerRun() {
    struct Warmth {
        bool isPreloaded = false;
    };
    // The flag lives in an app-wide service, not in the loader, so the loader of a later scene
    // finds it already set.
    if (std::exchange(App().Service<Warmth>().isPreloaded, true)) return;
    for (const LevelItemInfo& info : LevelPrefabList::Instance().levelItems) {
        if (info.HasPreload()) info.Preload();
    }
}

LevelEditorItem& NewItem(const LevelItemInfo& info) {
    GameObject& object =
        info.isPoolable ? GamePoolManager::Instance()->SpawnObj(info.prefab) : info.prefab.Instantiate();
    return object.Get<LevelEditorItem>();
}

template <class T>
bool Contains(const std::vector<T>& values, T value) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace

void LevelItemInfo::Preload() const {
    // Takes objects out of the pool and leaves them out, so that the pool has to create new ones.
    // The caller has to send them back.
    for (int i = 0; i < preloadAmount; ++i) GamePoolManager::Instance()->SpawnObj(prefab);
}

LevelPatternLoader* LevelPatternLoader::Instance() { return InstanceSlot<LevelPatternLoader>().Get(); }

void LevelPatternLoader::OnCreate() {
    Bus().Subscribe<GameEvents::OnGameRevive>(this, &LevelPatternLoader::OnGameRevive);
    WarmPoolsOncePerRun();
    // Returns the objects that warming has just spawned, ready for NewItem to reuse. It must come
    // before a level is loaded, as it would take placed items away too.
    GamePoolManager::Instance()->DespawnAll();
    InstanceSlot<LevelPatternLoader>() = this;
    InstanceSlot<ILevelBuilder>() = this;
}

int LevelPatternLoader::CurrentLevelID() const { return currentPatternData ? currentPatternData->LevelID : 0; }

void LevelPatternLoader::LoadLevel(const PatternData& patternData, const OnCompleted& onCompleted,
                                   const PinballFinishData* finishData) {
    Load<GameEvents::OnNextLevelLoaded>(patternData, onCompleted, finishData);
}

void LevelPatternLoader::LoadChallangeLevel(const PatternData& patternData, const OnCompleted& onCompleted,
                                            const PinballFinishData* finishData) {
    Load<GameEvents::OnChallangeLevelLoaded>(patternData, onCompleted, finishData);
}

void LevelPatternLoader::LoadPuzzleLevel(const PatternData& patternData, const OnCompleted& onCompleted) {
    Load<GameEvents::OnPuzzleLevelLoaded>(patternData, onCompleted, nullptr);
}

void LevelPatternLoader::LoadBossLevel(const PatternData& patternData, const OnCompleted& onCompleted,
                                       const PinballFinishData* finishData) {
    Load<GameEvents::OnBossLevelLoaded>(patternData, onCompleted, finishData);
}

template <class LoadedEvent>
void LevelPatternLoader::Load(const PatternData& patternData, const OnCompleted& onCompleted,
                              const PinballFinishData* finishData) {
    // Set before the steps below, because LoadPreset, GetPathPoints and LoadRoad read the pattern
    // from this field and not from a parameter.
    currentPatternData = &patternData;
    levelItems.clear();
    levelEditorPresets.clear();
    finish = nullptr;
    levelBallsCount = 0;
    for (const LevelObjectData& record : patternData.LevelObjectDatas) InstantiateLevelItem(record);
    Analytics::SendEvent("level_components", {{"level_id", GameStatusHandler::Instance()->GetLevelID()}});
    // Waits until the records are placed, since the members of a group may stand anywhere in the
    // list.
    LoadPresets();
    LoadRoad();
    for (const auto& item : levelItems) {
        // Needs both lists complete: an item may refer to one placed after it, or to a preset
        // group.
        if (auto* referrer = item->GetComponent<IItemReferrer>()) referrer->RefItems(levelItems, levelEditorPresets);
    }
    // The board needs a finish zone, found while placing the items, as well as its data and the
    // remote switch. Lacking one of them, the level loads without board items.
    if (finish && finishData && RemoteValues::IsPinballLevelEndActive()) LoadPinballFinishData(*finishData);

    if (onCompleted) onCompleted(true);
    Bus().Fire(LoadedEvent{LevelSystem::GetLevelIndex(), patternData.LevelID, &patternData});
}

void LevelPatternLoader::InstantiateLevelItem(const LevelObjectData& record) {
    const LevelPrefabList& list = LevelPrefabList::Instance();
    int64_t id = record.PrefabID;
    if (RemoteValues::ObstaclesFakePhysics()) id = LevelPrefabList::TwinOf(list.RealFakeObstacles, id);
    // Looks up the twin of the id that the first swap may have changed, so both can apply to one
    // item: with pairs 10 to 20 and 20 to 30, record 10 ends as 30.
    if (GameStatusHandler::Instance()->CartoonArtActive()) id = LevelPrefabList::TwinOf(list.RealistCartoonPrefabs, id);
    const LevelItemInfo* info = list.GetLevelEditorItem(id);
    if (!info) return;

    LevelEditorItem& item = Place(*info, record);
    // If several items are finishes, the last one placed is kept.
    if (auto* zone = item.GetComponent<IBoardFinish>()) finish = zone;
    if (info->type == RunnerLevelItemType::Road) roadHandler->roadPrefabs.emplace_back(item.transform);
}

LevelEditorItem& LevelPatternLoader::Place(const LevelItemInfo& info, const LevelObjectData& record) {
    LevelEditorItem& item = NewItem(info);
    item.transform.SetParent(roadPathHandler->transform);
    item.transform.SetPose(record.Position, record.Rotation);
    item.transform.SetLocalScale(record.Scale);
    // Apply starts the item's motions, so the parent, pose and scale have to be set by now.
    item.Apply(record);
    if (item.GetComponent<SpawnPoint>() || item.GetComponent<ILevelBall>()) ++levelBallsCount;
    levelItems.emplace_back(item);
    return item;
}

void LevelPatternLoader::LoadPresets() {
    std::vector<int64_t> loaded;
    for (const auto& item : levelItems) {
        // emplace_back returns the new entry, so the UID is noted and passed on in one step. Three
        // items with PresetUID 7 thus build one group, at the first of them; a UID of 0 means no
        // group.
        if (item->PresetUID > 0 && !Contains(loaded, item->PresetUID)) LoadPreset(loaded.emplace_back(item->PresetUID));
    }
}

void LevelPatternLoader::LoadPreset(int64_t presetUID) {
    const auto& presets = currentPatternData->PresetData;
    const auto data = std::ranges::find(presets, presetUID, &PresetPatternData::presetUID);
    // Without preset data the items stay where they are, ungrouped.
    if (data == presets.end()) return;
    std::vector<LevelEditorItem*> members;
    for (const auto& item : levelItems) {
        if (item && item->PresetUID == presetUID) members.push_back(item.Get());
    }
    // The members are not empty, as CreatePreset requires: both callers pass the UID of an item
    // that is already in levelItems.
    levelEditorPresets.emplace_back(LevelEditorPreset::CreatePreset(*data, members, roadPathHandler->transform));
}

void LevelPatternLoader::LoadRoad() {
    roadPathHandler->SetBezierPath(GetPathPoints());
    roadHandler->currentRoadPaths = roadHandler->roadPaths = currentPatternData->roadPaths;
    roadHandler->roadPaths2 = currentPatternData->roadPaths2;
    roadHandler->finishExtension.clear();
    RailLine::JoinAll(roadPathHandler->gameObject);
}

std::vector<Vec3> LevelPatternLoader::GetPathPoints() const {
    return EndsOnABoard() ? BoardPathPointsOf(currentPatternData->roadPaths) : currentPatternData->pathData.pathPoints;
}

// Takes the direction from the first finish piece, chains the pieces that are no finish, and goes
// on from their last point. If that is (0, 0, 100), steps of (0, 0, 1) and (1, 0, 1) add (0, 0,
// 104) and (4, 0, 108). A road without a finish piece gives no points.
std::vector<Vec3> LevelPatternLoader::BoardPathPointsOf(const std::vector<RoadPathData>& road) const {
    std::vector<RoadPathData> pieces = road;
    const auto end = std::ranges::find_if(pieces, IsFinish, &RoadPathData::type);
    if (end == pieces.end()) return {};
    // Chosen before the erase below, which invalidates the iterator. The reference stays good
    // because it names a member list.
    const auto& extension = end->type == RoadTurnType::FinishRight  ? newLevelEndPathRightPoints
                            : end->type == RoadTurnType::FinishLeft ? newLevelEndPathLeftPoints
                                                                    : newLevelEndPathForwardPoints;
    std::erase_if(pieces, [](const RoadPathData& piece) { return IsFinish(piece.type) || IsPuzzleFinish(piece.type); });
    std::vector<Vec3> points = RoadConfigs::Instance().ChainPoints(pieces);
    // A road of finish pieces alone may leave nothing to chain, and the loop below needs a last
    // point to start from.
    if (points.empty()) points.push_back(RoadConfigs::Instance().firstPosition);
    for (const Vec3 step : extension) points.push_back(points.back() + step * kLevelEndPathUnit);
    return points;
}

// Board items go into a list of their own, not levelItems. They are therefore left out of the ball
// count, preset grouping and the reset on revive, and their references resolve among themselves.
// Positions are local to the board and raised by half a unit: a recorded height of 1 becomes 1.5.
void LevelPatternLoader::LoadPinballFinishData(const PinballFinishData& board) {
    std::vector<Lease<LevelEditorItem>> boardItems;
    for (const LevelObjectData& record : board.LevelObjectDatas) {
        const LevelItemInfo* info = LevelPrefabList::Instance().GetLevelEditorItem(record.PrefabID);
        if (!info) continue;
        LevelEditorItem& item = *boardItems.emplace_back(NewItem(*info));
        item.transform.SetParent(finish->BoardContent());
        item.transform.SetLocalPosition(record.Position + kBoardLift);
        item.transform.SetLocalRotation(record.Rotation);
        item.transform.SetLocalScale(record.Scale);
        item.Apply(record);
    }
    for (const auto& item : boardItems) {
        if (auto* referrer = item->GetComponent<IItemReferrer>()) referrer->RefItems(boardItems, {});
    }
}

void LevelPatternLoader::ClearAndLoadLevelItems(const std::vector<int64_t>& UIDs) {
    std::erase_if(levelItems, [&](const Lease<LevelEditorItem>& item) {
        // Drops leases whose item is already gone. Such an item still comes back if its UID is
        // listed, because recreation goes by the records.
        if (!item) return true;
        if (!Contains(UIDs, item->UID) || item->RunnerLevelItemType == RunnerLevelItemType::Road) return false;
        RemoveLevelItem(*item);
        return true;
    });
    // Copies the UIDs, since the caller's list may be gone when this runs. Listed road pieces were
    // kept above, and RecreateLevelItem refuses them, so they are not doubled.
    const auto recreate = [this, UIDs] {
        for (const LevelObjectData& record : currentPatternData->LevelObjectDatas) {
            if (Contains(UIDs, record.UID)) RecreateLevelItem(record.PrefabID, record);
        }
    };
    Run::AfterFrame(this, recreate, kRecreateAfterFrames);
}

void LevelPatternLoader::RemoveLevelItem(LevelEditorItem& item) {
    // The ball is removed through its spawn point, so this must happen before the point itself
    // goes.
    if (auto* point = item.GetComponent<SpawnPoint>()) point->RemoveBall();
    item.isPoolable ? GamePoolManager::Instance()->DespawnObj(item) : item.gameObject.Destroy();
}

void LevelPatternLoader::InstantiateLevelItemWithUID(int64_t prefabID, int64_t UID, const PatternData& patternData) {
    const auto record = std::ranges::find(patternData.LevelObjectDatas, UID, &LevelObjectData::UID);
    if (record != patternData.LevelObjectDatas.end()) RecreateLevelItem(prefabID, *record);
}

void LevelPatternLoader::RecreateLevelItem(int64_t prefabID, const LevelObjectData& record) {
    const LevelItemInfo* info = LevelPrefabList::Instance().GetLevelEditorItem(prefabID);
    if (!info || info->type == RunnerLevelItemType::Road) return;
    // Place also enters the item in levelItems, which lets RefItems find it and gives LoadPreset
    // at least one member.
    LevelEditorItem& item = Place(*info, record);
    auto* referrer = item.GetComponent<IItemReferrer>();
    if (referrer && item.GetComponent<TriggerBase>()) referrer->RefItems(levelItems, levelEditorPresets);
    if (auto* point = item.GetComponent<SpawnPoint>()) point->SpawnBall();
    if (item.PresetUID > 0) LoadPreset(item.PresetUID);
}

void LevelPatternLoader::OnGameRevive() {
    const auto resetItems = [this] {
        // Walks a copy, so a reset that adds or removes level items cannot invalidate the loop.
        // Leases that have run out are skipped.
        for (const auto& item : std::vector(levelItems)) {
            if (auto* resettable = item ? item->GetComponent<IResettableItem>() : nullptr) resettable->ResetItem();
        }
    };
    // With new_revive off an empty function is handed over, so no items are reset from here.
    BallContainer::Instance().OnGameRevive(ConfigVars::Instance().new_revive ? resetItems : std::function<void()>{});
}

}  // namespace vorrkal
