/*
 * Finds the centre line of a road type and chains pieces into one list of Bezier points.
 */
#include "level/data/RoadConfigs.h"

#include "engine/core/Application.h"

namespace vorrkal {

RoadConfigs& RoadConfigs::Instance() { return App().Service<RoadConfigs>(); }

const RoadPathData* RoadConfigs::GetPathData(RoadTurnType type) const {
    const auto found = std::ranges::find(paths, type, &RoadPathData::type);
    return found == paths.end() ? nullptr : &*found;
}

std::vector<Vec3> RoadConfigs::ChainPoints(std::span<const RoadPathData> pieces) const {
    std::vector<Vec3> positions;
    for (const RoadPathData& piece : pieces) {
        // Fixed for the whole piece, as its points are offsets from the last anchor before it, not
        // from each other. With a `stepSize` of 20, an offset of 5 becomes 20.
        const Vec3 base = positions.empty() ? firstPosition : positions.back();
        for (const Vec3 point : piece.points) positions.push_back(base + point * PointUnit());
    }
    return positions;
}

}  // namespace vorrkal
