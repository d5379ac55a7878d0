/*
 * Measures where a position lies along and beside a piece's middle, and fits one piece to the end
 * of another. The middle line is rebuilt from the road points at each call, so it follows a piece
 * that has moved.
 */
#include "level/floor/FloorPieceExtensions.h"

#include "engine/path/VertexPath.h"
#include "engine/physics/Queries.h"

namespace vorrkal::FloorPieceExtensions {
namespace {

VertexPath MiddleLine(const FloorPiece& piece) {
    std::vector<Vec3> points;
    for (const auto& point : piece.RoadPoints) points.push_back(point->Position());
    return VertexPath(points);
}

}  // namespace

std::optional<PointInfo> GetPointInfo(const FloorPiece& piece, Vec3 position) {
    // Distances are taken from the point that is hit, so the height of `position` above the ground
    // does not count.
    const auto ground = physics::Raycast(position, -kUp, physics::kFarthestCast, MaskOf("Ground"));
    if (!ground) return std::nullopt;
    const VertexPath line = MiddleLine(piece);
    const float along = line.GetClosestDistanceAlongPath(ground->point);
    const Vec3 offset = ground->point - line.GetPointAtDistance(along);
    return PointInfo{InverseLerp(0, line.Length(), along), Length(offset), ground->point.y,
                     glm::dot(offset, line.GetRotationAtDistance(along) * kRight) > 0};
}

void MergePiece(FloorPiece& piece, const FloorPiece& previous) {
    const Quat turn = previous.EndPoint().Rotation() * glm::conjugate(piece.StartPoint().Rotation());
    piece.transform.SetRotation(turn * piece.transform.Rotation());
    // The gap is measured after the turn, because turning the piece can move its start point.
    piece.transform.Translate(previous.EndPoint().Position() - piece.StartPoint().Position());
}

}  // namespace vorrkal::FloorPieceExtensions
