#pragma once

#include <span>
#include <vector>

#include "engine/path/VertexPath.h"
#include "foundation/Engine.h"
#include "level/data/RoadTurnType.h"

namespace vorrkal {

/// One piece of the road's centre line.
struct RoadPathData {
    RoadTurnType type = RoadTurnType::First;
    /// Control, control, anchor, from the end of the piece before, in point units. A first piece begins with an anchor.
    std::vector<Vec3> points;
};

class RoadConfigs {
public:
    static RoadConfigs& Instance();

    Vec3 firstPosition;
    float stepSize = 20;
    EndOfPathInstruction endOfPathInstruction = EndOfPathInstruction::Stop;
    std::vector<RoadPathData> paths;

    /// Null for a type without an entry.
    const RoadPathData* GetPathData(RoadTurnType type) const;
    /// World units in one unit of a piece's points.
    float PointUnit() const { return 0.2f * stepSize; }
    /// The Bezier points of the pieces, laid end to start from `firstPosition`.
    std::vector<Vec3> ChainPoints(std::span<const RoadPathData> pieces) const;
};

}  // namespace vorrkal
