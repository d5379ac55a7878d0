#pragma once

#include "engine/core/GameObject.h"
#include "level/data/RoadConfigs.h"

namespace vorrkal {

class RoadPathHandler;

/// Turns the level's list of road pieces into the path of the `RoadPathHandler` on its object.
class RoadMeshCreator : public Component {
public:
    RoadConfigs* roadConfigs = &RoadConfigs::Instance();
    std::vector<RoadPathData> currentRoadPaths;  ///< What the path is built from.
    std::vector<RoadPathData> roadPaths;
    std::vector<RoadPathData> roadPaths2;     ///< In use once a split road has opened its left side.
    std::vector<Ref<Transform>> roadPrefabs;  ///< The pieces' objects, in road order.
    bool IsPathSwitched = false;
    /// Put before the finish by the endless finish; whichever road is in use keeps them.
    std::vector<RoadPathData> finishExtension;

    /// Throws when there is no piece.
    RoadTurnType GetLastType() const { return currentRoadPaths.at(currentRoadPaths.size() - 1).type; }
    RoadPathHandler& PathHandler() const;
    /// Rebuilds the path. With fewer than two points it keeps the old one.
    void UpdateManuel();
    /// Chooses the piece list, and rebuilds.
    void SetIsPathSwitched(bool isSwitched);
    void ResetPathSwitched() { IsPathSwitched = false; }
    /// Puts that many of the piece before the last one, and rebuilds.
    void ExtendBeforeEnd(const RoadPathData& piece, int count);

protected:
    RoadMeshCreator() = default;
};

}  // namespace vorrkal
