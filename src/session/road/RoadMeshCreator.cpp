/*
 * Keeps the piece list in use and turns it into the points of the object's path. Switching roads
 * or extending the finish edits the list first and then rebuilds, and the handler samples the new
 * curve when its path is next asked for.
 */
#include "session/road/RoadMeshCreator.h"

#include "session/levels/ILevelBuilder.h"
#include "session/levels/LevelKind.h"
#include "session/road/RoadPathHandler.h"

namespace vorrkal {

RoadPathHandler& RoadMeshCreator::PathHandler() const { return gameObject.Get<RoadPathHandler>(); }

void RoadMeshCreator::UpdateManuel() {
    const ILevelBuilder* loader = ILevelBuilder::Instance();
    std::vector<Vec3> localPositions = loader && EndsOnABoard() ? loader->BoardPathPointsOf(currentRoadPaths)
                                                                : roadConfigs->ChainPoints(currentRoadPaths);
    if (localPositions.size() < 2) return;
    RoadPathHandler& handler = PathHandler();
    // Both limits go in before the points, since handing those over announces the change and a
    // listener may sample at once.
    handler.maxAngleError = 1;
    handler.minVertexSpacing = 0.5f;
    handler.SetBezierPath(std::move(localPositions));
}

void RoadMeshCreator::SetIsPathSwitched(bool isSwitched) {
    IsPathSwitched = isSwitched;
    currentRoadPaths = isSwitched ? roadPaths2 : roadPaths;
    if (!currentRoadPaths.empty())
        currentRoadPaths.insert(currentRoadPaths.end() - 1, finishExtension.begin(), finishExtension.end());
    UpdateManuel();
}

void RoadMeshCreator::ExtendBeforeEnd(const RoadPathData& piece, int count) {
    if (currentRoadPaths.empty()) return;
    // Remembered apart from the list in use, which a switch replaces.
    finishExtension.insert(finishExtension.end(), count, piece);
    currentRoadPaths.insert(currentRoadPaths.end() - 1, count, piece);
    UpdateManuel();
}

}  // namespace vorrkal
