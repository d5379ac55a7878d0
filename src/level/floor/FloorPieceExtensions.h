#pragma once

#include "level/floor/FloorPiece.h"

/// Geometry over a floor piece's road points, in world space.
namespace vorrkal::FloorPieceExtensions {

inline constexpr float PerSquareLength = 0.2747253f;

/// Where a position lies on the ground.
struct PointInfo {
    float ZRatio = 0;  ///< From 0 at the piece's start to 1 at its end.
    float distanceToMiddle = 0;
    float Y = 0;
    bool IsRight = false;
};

Vec3 GetMiddlePoint(const FloorPiece& piece, Vec3 position);
Quat GetRotation(const FloorPiece& piece, Vec3 position);
/// Null beyond the last one.
Transform* GetClosestPointAhead(const FloorPiece& piece, Vec3 position);
/// The centres of square tiles that cover the piece: rows along the road, each from left to right.
std::vector<std::vector<Vec3>> GetTilePoints(const FloorPiece& piece);
Vec3 GetClosestTile(const FloorPiece& piece, Vec3 position);
/// Nothing when there is no ground below the position.
std::optional<PointInfo> GetPointInfo(const FloorPiece& piece, Vec3 position);
/// Moves and turns `piece` so that it starts where `previous` ends.
void MergePiece(FloorPiece& piece, const FloorPiece& previous);

}  // namespace vorrkal::FloorPieceExtensions
