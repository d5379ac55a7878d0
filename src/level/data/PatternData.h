#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/data/BehaviourData.h"
#include "level/data/RoadConfigs.h"

namespace vorrkal {

/// One placed item.
struct LevelObjectData {
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale{1};
    bool OpenContentOnBehaviourLoop = false;
    int64_t UID = 0;         ///< Unique within the level.
    int64_t PrefabID = 0;    ///< The template, in `LevelPrefabList`.
    std::string CustomData;  ///< For the item's `ICustomData`.
    std::string PresetName;
    int64_t PresetID = 0;
    int64_t PresetUID = 0;  ///< Its group; 0 or less is none.
    std::optional<vorrkal::BehaviourData> BehaviourData;
};

/// A group of items that move together. It takes the pose of its first member.
struct PresetPatternData {
    Vec3 Scale{1};
    std::optional<BehaviourData> behaviourData;
    int64_t presetUID = 0;
};

struct PathData {
    std::vector<Vec3> pathPoints;  ///< Anchor, control, control, anchor...
};

/// One level, as `ReadLevelFile` expands it. It must outlive the scene that is built from it.
struct PatternData {
    int LevelID = 0;
    std::vector<LevelObjectData> LevelObjectDatas;  ///< In the order they are built.
    std::vector<PresetPatternData> PresetData;
    PathData pathData;
    std::vector<RoadPathData> roadPaths;
    std::vector<RoadPathData> roadPaths2;  ///< The other way through a level with a split road.
};

/// One pinball board; positions are local to it.
struct PinballFinishData {
    int FinishID = 0;
    std::vector<LevelObjectData> LevelObjectDatas;
};

/// The identity of a stretch of floor pieces.
struct PatternInfo {
    int PatternIndex = 0;
    int64_t PatternUID = 0;
    bool IsEggPattern = false;
};

}  // namespace vorrkal
