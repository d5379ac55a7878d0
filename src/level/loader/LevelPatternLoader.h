#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"
#include "session/levels/ILevelBuilder.h"

namespace vorrkal {

class IBoardFinish;
class IResettableItem;
class LevelEditorItem;
class LevelEditorPreset;
class RoadHandler;
class RoadPathHandler;
struct LevelItemInfo;
struct LevelObjectData;
struct PatternData;
struct PinballFinishData;
struct RoadPathData;

/// Builds the level of this scene from its data, which must outlive the scene.
class LevelPatternLoader : public Component, public ILevelBuilder {
public:
    static LevelPatternLoader* Instance();

    Ref<RoadPathHandler> roadPathHandler;  ///< Items become children of its object.
    Ref<RoadHandler> roadHandler;
    /// How the road path goes on over a pinball board: steps of 4 units, each from the one before.
    std::vector<Vec3> newLevelEndPathForwardPoints, newLevelEndPathRightPoints, newLevelEndPathLeftPoints;

    void LoadLevel(const PatternData& patternData, const OnCompleted& onCompleted,
                   const PinballFinishData* finishData = nullptr) override;
    void LoadChallangeLevel(const PatternData& patternData, const OnCompleted& onCompleted,
                            const PinballFinishData* finishData = nullptr) override;
    void LoadPuzzleLevel(const PatternData& patternData, const OnCompleted& onCompleted) override;
    void LoadBossLevel(const PatternData& patternData, const OnCompleted& onCompleted,
                       const PinballFinishData* finishData = nullptr) override;

    /// Removes those items, except road pieces, and places them anew five frames later.
    void ClearAndLoadLevelItems(const std::vector<int64_t>& UIDs);

    /// Places that template at once, as the record with that `UID` says; a road piece is refused.
    void InstantiateLevelItemWithUID(int64_t prefabID, int64_t UID, const PatternData& patternData);

    std::vector<Vec3> BoardPathPointsOf(const std::vector<RoadPathData>& road) const override;
    int CurrentLevelID() const override;
    /// The balls that the level places on the road.
    int LevelBallsCount() const { return levelBallsCount; }

private:
    void OnCreate() override;
    void OnGameRevive();

    template <class LoadedEvent>
    void Load(const PatternData& patternData, const OnCompleted& onCompleted, const PinballFinishData* finishData);
    void InstantiateLevelItem(const LevelObjectData& record);
    LevelEditorItem& Place(const LevelItemInfo& info, const LevelObjectData& record);
    void LoadPresets();
    void LoadPreset(int64_t presetUID);
    void LoadRoad();
    std::vector<Vec3> GetPathPoints() const;
    void LoadPinballFinishData(const PinballFinishData& board);
    void RemoveLevelItem(LevelEditorItem& item);
    void RecreateLevelItem(int64_t prefabID, const LevelObjectData& record);

    const PatternData* currentPatternData = nullptr;
    std::vector<Lease<LevelEditorItem>> levelItems;
    std::vector<Ref<LevelEditorPreset>> levelEditorPresets;
    Ref<IBoardFinish> finish;
    int levelBallsCount = 0;
};

}  // namespace vorrkal
