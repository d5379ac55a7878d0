#pragma once

#include "session/road/RoadMeshCreator.h"
#include "session/road/RoadPathHandler.h"

namespace vorrkal {

/// The level's road, by distance from its start.
class RoadHandler : public RoadMeshCreator {
public:
    float distanceTravelled = 1;  ///< Where the rig starts, and so where a level's first ball waits.

    float DistanceTravelled() const { return distanceTravelled; }
    float Min() const { return 0; }
    float Max() const { return PathHandler().path().Length(); }
    Vec3 GetPositionByDistance(float distance) const {
        return PathHandler().path().GetPointAtDistance(distance, roadConfigs->endOfPathInstruction);
    }
    Quat GetRotationByDistance(float distance) const {
        return PathHandler().path().GetRotationAtDistance(distance, roadConfigs->endOfPathInstruction);
    }
};

}  // namespace vorrkal
