#pragma once

#include "content/art/Models.h"
#include "content/items/Catalogue.h"
#include "level/data/LevelFile.h"

/// The kit that road pieces are made with. A piece begins at the origin, heading along +Z.
namespace vorrkal {

class FloorPiece;

/// The centre line of a piece: one Bezier segment from the origin, in world units.
struct RoadCurve {
    Vec3 control1, control2, end;

    static RoadCurve Straight(Vec3 end) { return {end / 3.f, end * 2.f / 3.f, end}; }
    /// Level at both ends.
    static RoadCurve Hill(float length, float rise) {
        return {{0, 0, length / 3}, {0, rise, length * 2 / 3}, {0, rise, length}};
    }
    /// A quarter circle, to the left for a negative radius.
    static RoadCurve Turn(float radius);

    Vec3 PointAt(float t) const;
    /// The unit tangent there.
    Vec3 HeadingAt(float t) const;
    /// Enough of them to draw it smoothly.
    std::vector<mesh::PathPose> Poses() const;
};

/// Makes `kind` a word of the level files, and `curve` the path of its types.
void AddRoadPieceKind(RoadPieceKind kind, const RoadCurve& curve);
/// `AddItem` for the template of a road piece.
void AddRoadItem(int id, std::string name, Recipe recipe, std::string feature = {});

/// Ground with a rail on each side, in the zone's colours. Only a level, straight piece can change its width.
FloorPiece& AddRoadFloor(GameObject& root, const RoadCurve& curve, float width = kRoadWidth, float endWidth = 0);
/// The same along poses of its own, for a piece whose ground swings away from its centre line.
FloorPiece& AddRoadFloor(GameObject& root, const std::vector<mesh::PathPose>& poses, float width = kRoadWidth,
                         float endWidth = 0);
/// Only the rails, for a piece that makes its own ground.
FloorPiece& AddRoadRails(GameObject& root, const std::vector<mesh::PathPose>& poses, float width = kRoadWidth);
/// A half circle of ground and rail that closes the road behind `at`.
void AddRoadCap(FloorPiece& floor, const Placement& at);

/// The line of a rail beside those poses; `side` is -1 for the left one, 1 for the right.
std::vector<Vec3> RailPoints(const std::vector<mesh::PathPose>& poses, float side, float width = kRoadWidth);
MeshPtr RailMesh(const std::vector<Vec3>& points);
/// What free balls roll on. It goes on the object that shows the ground.
void AddFloorCollider(GameObject& ground, const Mesh& surface);

}  // namespace vorrkal
