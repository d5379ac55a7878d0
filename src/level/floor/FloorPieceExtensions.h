#pragma once

#include "level/floor/FloorPiece.h"

/// Geometry over a floor piece's road points, in world space.
namespace vorrkal::FloorPieceExtensions {

/// Where a position lies on the ground.
struct PointInfo {
    float ZRatio = 0;  ///< From 0 at the piece's start to 1 at its end.
    float distanceToMiddle = 0;
    float Y = 0;
    bool IsRight = false;
};

/// Nothing when there is no ground below the position.
std::optional<PointInfo> GetPointInfo(const FloorPiece& piece, Vec3 position);
/// Moves and turns `piece` so that it starts where `previous` ends.
void MergePiece(FloorPiece& piece, const FloorPiece& previous);

}  // namespace vorrkal::FloorPieceExtensions
