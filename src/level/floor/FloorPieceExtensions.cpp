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

Vec3 GetMiddlePoint(const FloorPiece& piece, Vec3 position) {
    return MiddleLine(piece).GetClosestPointOnPath(position);
}

Quat GetRotation(const FloorPiece& piece, Vec3 position) {
    const VertexPath line = MiddleLine(piece);
    return line.GetRotationAtDistance(line.GetClosestDistanceAlongPath(position));
}

Transform* GetClosestPointAhead(const FloorPiece& piece, Vec3 position) {
    const VertexPath line = MiddleLine(piece);
    const float here = line.GetClosestDistanceAlongPath(position);
    for (const auto& point : piece.RoadPoints) {
        if (line.GetClosestDistanceAlongPath(point->Position()) > here) return point.Get();
    }
    return nullptr;
}

std::vector<std::vector<Vec3>> GetTilePoints(const FloorPiece& piece) {
    const VertexPath line = MiddleLine(piece);
    std::vector<std::vector<Vec3>> rows;
    for (float along = PerSquareLength / 2; along < line.Length(); along += PerSquareLength) {
        const Vec3 middle = line.GetPointAtDistance(along), right = line.GetRotationAtDistance(along) * kRight;
        auto& row = rows.emplace_back();
        for (float across = PerSquareLength / 2; across < piece.XLength; across += PerSquareLength)
            row.push_back(middle + right * (across - piece.XLength / 2));
    }
    return rows;
}

Vec3 GetClosestTile(const FloorPiece& piece, Vec3 position) {
    Vec3 closest{INFINITY};
    for (const auto& row : GetTilePoints(piece)) {
        for (const Vec3 tile : row) closest = Distance(tile, position) < Distance(closest, position) ? tile : closest;
    }
    return closest;
}

std::optional<PointInfo> GetPointInfo(const FloorPiece& piece, Vec3 position) {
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
    piece.transform.Translate(previous.EndPoint().Position() - piece.StartPoint().Position());
}

}  // namespace vorrkal::FloorPieceExtensions
