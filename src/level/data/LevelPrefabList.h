#pragma once

#include <deque>

#include "engine/core/Template.h"
#include "foundation/Engine.h"

namespace vorrkal {

enum class RunnerLevelItemType { None, Road, Obstacle, WalkableArea };

/// A template of the catalogue, with what can be asked about it without building one.
struct LevelItemInfo {
    int prefabId = 0;
    Template prefab;  ///< Level files call the item by this template's name.
    RunnerLevelItemType type = RunnerLevelItemType::None;
    bool isPoolable = false;
    int preloadAmount = 0;
    float heightOffset = 0;  ///< Above the road, at which a level file's items stand.

    bool HasPreload() const { return isPoolable && preloadAmount > 0; }
    /// Takes that many from the pool, which keeps them once they are given back. The pools stand above these data,
    /// so the loader (`level/loader/LevelPatternLoader.cpp`) defines it.
    void Preload() const;
};

/// The catalogue of everything that a level can place.
class LevelPrefabList {
public:
    /// From the id of a template to that of the twin that is placed instead.
    using Twins = std::vector<std::pair<int64_t, int64_t>>;

    static LevelPrefabList& Instance();

    std::deque<LevelItemInfo> levelItems;
    Twins RealFakeObstacles;
    Twins RealistCartoonPrefabs;

    /// The first that matches, or null.
    const LevelItemInfo* GetLevelEditorItem(int64_t prefabId) const;
    const LevelItemInfo* Find(std::string_view name) const;
    /// `prefabId` itself when it has no twin.
    static int64_t TwinOf(const Twins& twins, int64_t prefabId);
};

}  // namespace vorrkal
