/*
 * Turns a curve into a stretch of road and registers the stock pieces. A RoadCurve is sampled into
 * poses; the poses are swept into a ground mesh and offset sideways into two rails, and all of it
 * is recorded on one FloorPiece. The same curve also gives the path points in RoadConfigs, so a
 * piece's floor and its path agree only while both get the same curve. Materials are read from
 * MaterialContainer at build time, so they must be installed before a recipe runs.
 */
#include "content/road/RoadPieces.h"

#include <map>

#include "content/art/Colliders.h"
#include "content/ui/Theme.h"
#include "level/data/MaterialContainer.h"
#include "level/floor/FloorPiece.h"
#include "level/floor/RailLine.h"
#include "session/Layers.h"

namespace vorrkal {
namespace {

using Poses = std::vector<mesh::PathPose>;

constexpr float kTurnRadius = 20;
/// Every zone's road pattern repeats within this, so it runs on from piece to piece.
constexpr float kPatternLength = 10;
constexpr float kShadeWidth = 1.1f;
constexpr Color kShade = Color::Hex(0xCFCBE6);

/// The ground, shaded along the rails, tapered, and with a whole number of pattern repeats.
MeshPtr GroundMesh(const Poses& poses, float width, float endWidth) {
    // The outline reaches 0.2 past the edge, under the rails, so no slit shows beside them. Colour
    // fades from the lit points to these outer ones.
    const float edge = width / 2, lit = edge - kShadeWidth;
    const MeshPtr plain = mesh::Sweep({{-edge - 0.2f, 0}, {-lit, 0}, {lit, 0}, {edge + 0.2f, 0}}, poses);
    static std::map<std::pair<MeshPtr, float>, MeshPtr> finished;
    // The end width is part of the key because a tapered and an even piece can start from the same
    // plain sweep.
    MeshPtr& result = finished[{plain, endWidth}];
    if (result) return result;

    Mesh ground{plain->vertices, plain->indices};
    const float length = ground.vertices.back().uv.y;
    // Scales the pattern so that it ends where it began and the next piece carries on without a
    // jump. A length of 20 holds 2 repeats and stays as it is; a quarter turn of radius 20 is
    // about 31.4 long, gets 3 repeats and a factor of about 0.955. Below 5 the rounding gives 0,
    // so at least one repeat is forced.
    const float stretch = std::max(std::round(length / kPatternLength), 1.f) * kPatternLength / length;
    for (Vertex& vertex : ground.vertices) {
        // Must come before the taper, which overwrites uv.x with the new position and could bring
        // an outer vertex inside the edge.
        if (std::abs(vertex.uv.x) > edge) vertex.color = kShade;
        // Scales x about the centre line, so a taper suits only a straight piece along +Z. Taking
        // uv.x from the moved position keeps the pattern's size instead of squeezing it.
        // Smoothstep is flat at both ends, so the edge meets its neighbours without a kink.
        if (endWidth != width)
            vertex.uv.x = vertex.position.x *= Lerp(1, endWidth / width, glm::smoothstep(0.f, length, vertex.uv.y));
        // Comes last, since the taper above compares the unscaled uv.y with the length.
        vertex.uv.y *= stretch;
    }
    return result = Mesh::Finish(std::move(ground));
}

std::vector<Vec3> TaperedRailPoints(const Poses& poses, float side, float width, float endWidth) {
    std::vector<Vec3> points = RailPoints(poses, side, width);
    if (endWidth == width) return points;
    // Moves each rail by half the change in width, on the same smoothstep as GroundMesh, so rail
    // and ground edge stay together. From width 10 to 6, both rails are 1 unit further in at the
    // middle and 2 at the end.
    for (Vec3& point : points)
        point.x += side * (endWidth - width) / 2 * glm::smoothstep(0.f, points.back().z, point.z);
    return points;
}

/// White studs, which flick past and show the speed.
void AddStuds(GameObject& rail, const std::vector<Vec3>& points) {
    const VertexPath line(points);
    // About one stud every 5 units, and at least one. A 20-unit rail gets 4, at 2.5, 7.5, 12.5 and
    // 17.5; the half step at each end keeps the spacing even across a joint.
    const int count = std::max(RoundToInt(line.Length() / 5), 1);
    std::vector<mesh::Piece> studs;
    for (int i = 0; i < count; ++i) {
        const float along = (float(i) + 0.5f) * line.Length() / float(count);
        studs.push_back({mesh::RoundedBox({0.42f, 0.24f, 1.3f}, 0.12f), theme::kWhite,
                         line.GetPointAtDistance(along) + kUp * 0.98f, ToEuler(line.GetRotationAtDistance(along))});
    }
    AddModel(rail, "Studs", studs);
}

void AddRail(FloorPiece& floor, GameObject& parent, const std::vector<Vec3>& points) {
    // at(0) throws if the materials have not been installed yet.
    auto& rail = AddModel(parent, "Rail", RailMesh(points), MaterialContainer::Instance().RoadCornerMaterials.at(0));
    rail.gameObject.Add<RailLine>().points = points;
    AddStuds(rail.gameObject, points);
    floor.cornerMeshes.push_back({rail});
    floor.Borders.emplace_back(rail.gameObject);
}

void AddGround(FloorPiece& floor, GameObject& parent, const MeshPtr& surface) {
    auto& ground = AddModel(parent, "Ground", surface, MaterialContainer::Instance().RoadGroundMaterial);
    AddFloorCollider(ground.gameObject, *surface);
    floor.roadGroundMeshes.push_back({ground});
}

// Half a disc behind the origin, built once and shared: 24 sectors of 7.5 degrees, with three
// vertices on each spoke for the centre, the start of the shade and the outer edge.
MeshPtr CapMesh() {
    static const MeshPtr cap = [] {
        Mesh disc;
        const auto add = [&](float degrees, float radius, Color color) {
            const Vec3 point = AngleAxis(degrees, kUp) * kRight * radius;
            disc.vertices.push_back({point, kUp, {point.x, point.z}, color});
        };
        for (uint32_t i = 0; i <= 24; ++i) {
            const float degrees = float(i) * 7.5f;
            add(degrees, 0, {});
            add(degrees, kRoadWidth / 2 - kShadeWidth, {});
            add(degrees, kRoadWidth / 2 + 0.2f, kShade);
            // First vertex of the previous spoke and of this one. On the first spoke a wraps
            // around, but it is not used until i is 1, when a = 0 and b = 3 give the triangles
            // 0-1-4, 1-2-5 and 1-5-4.
            const uint32_t a = 3 * i - 3, b = 3 * i;
            if (i > 0)
                disc.indices.insert(disc.indices.end(), {a, a + 1, b + 1, a + 1, a + 2, b + 2, a + 1, b + 2, b + 1});
        }
        return Mesh::Finish(std::move(disc));
    }();
    return cap;
}

void BuildStart(GameObject& root) {
    AddRoadCap(AddRoadFloor(root, RoadCurve::Straight({0, 0, 20})), {});
    Material ring = look::Decal(theme::kWhite.WithAlpha(0.9f), Pattern::Ring);
    ring.order = -2;
    AddModel(root, "Tee", mesh::Quad(Vec2{3.4f}), ring, {{0, 0.02f, 1}, {90, 0, 0}});
}

/// A plain piece, with a wide and a narrow template.
void AddPlainPiece(int id, RoadPieceKind kind, const RoadCurve& curve) {
    // Each plain piece takes two item ids, the wide one and the next for the narrow, which is why
    // the ids in AddRoadPieces go up in twos.
    kind.widePrefab = id;
    kind.narrowPrefab = id + 1;
    AddRoadItem(id, "road-" + kind.name, [curve](GameObject& root) { AddRoadFloor(root, curve); });
    AddRoadItem(id + 1, "narrow-road-" + kind.name,
                [curve](GameObject& root) { AddRoadFloor(root, curve, kNarrowRoadWidth); });
    AddRoadPieceKind(std::move(kind), curve);
}

}  // namespace

// The sign picks the side, while the road runs forward either way. Radius 20 gives about (0, 0,
// 11.05), (8.95, 0, 20) and (20, 0, 20); -20 mirrors x.
RoadCurve RoadCurve::Turn(float radius) {
    constexpr float kHandle = 0.5523f;  // Of the radius; makes a Bezier segment a quarter circle.
    const float reach = std::abs(radius);
    return {{0, 0, reach * kHandle}, {radius * (1 - kHandle), 0, reach}, {radius, 0, reach}};
}

Poses RoadCurve::Poses() const {
    // Straight means that the first control point lies in the direction of the end. Even then 10
    // steps are kept, because a taper can only bend at the poses.
    const bool isStraight = Angle(control1, end) < 0.1f;
    const int steps = isStraight ? 10 : 32;
    // Qualified, because inside this method the bare name means the method itself.
    vorrkal::Poses poses;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        poses.push_back({PointAt(t), LookRotation(HeadingAt(t))});
    }
    return poses;
}

// A cubic Bezier that starts at the origin, so the term for the first point drops out. Expects t
// from 0 to 1.
Vec3 RoadCurve::PointAt(float t) const {
    const float u = 1 - t;
    return 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
}

// The derivative of PointAt without its factor of 3, which normalizing would remove anyway. At the
// ends it is control1 and end - control2, so neither may be zero.
Vec3 RoadCurve::HeadingAt(float t) const {
    const float u = 1 - t;
    return Normalized(u * u * control1 + 2 * u * t * (control2 - control1) + t * t * (end - control2));
}

std::vector<Vec3> RailPoints(const Poses& poses, float side, float width) {
    std::vector<Vec3> points;
    // Half the width plus half the thickness puts the rail's inner face on the road's edge. The
    // pose's own right keeps it there through turns.
    for (const auto& [position, rotation] : poses)
        points.push_back(position + rotation * kRight * (side * (width + RailLine::kThickness) / 2));
    return points;
}

// Needs at least two points, to know which way each end runs.
MeshPtr RailMesh(const std::vector<Vec3>& points) {
    // Run on a little at both ends, so that no gap opens where two pieces meet at an angle.
    std::vector<Vec3> longer = points;
    longer.front() += Normalized(points[0] - points[1]) * 0.04f;
    longer.back() += Normalized(points.back() - points[points.size() - 2]) * 0.04f;
    return mesh::Sweep(mesh::RoundedRectOutline({RailLine::kThickness, 2.2f}, 0.42f, {0, -0.1f}),
                       mesh::PathThrough(longer));
}

void AddFloorCollider(GameObject& ground, const Mesh& surface) {
    std::vector<Vec3> corners;
    for (const Vertex& vertex : surface.vertices) corners.push_back(vertex.position);
    ground.SetLayer(layer::kGround);
    ground.Add<MeshCollider>(std::move(corners), surface.indices).isFloor = true;
}

FloorPiece& AddRoadFloor(GameObject& root, const RoadCurve& curve, float width, float endWidth) {
    return AddRoadFloor(root, curve.Poses(), width, endWidth);
}

namespace {

FloorPiece& AddRailedFloor(GameObject& root, const Poses& poses, float width, float endWidth, bool hasGround) {
    auto& floor = root.Add<FloorPiece>();
    floor.XLength = width;
    if (hasGround) AddGround(floor, root, GroundMesh(poses, width, endWidth));
    for (const float side : {-1.f, 1.f}) AddRail(floor, root, TaperedRailPoints(poses, side, width, endWidth));
    // Both counts from RoadCurve::Poses finish on the last pose: 11 poses step by 2 and give 6
    // points, 33 step by 8 and give 5. Callers with their own poses need at least 8, or the step
    // becomes 0.
    for (size_t i = 0; i < poses.size(); i += poses.size() / 8 * 2)
        floor.RoadPoints.emplace_back(
            AddChild(root, "Point", {poses[i].position, ToEuler(poses[i].rotation)}).transform);
    return floor;
}

}  // namespace

FloorPiece& AddRoadFloor(GameObject& root, const Poses& poses, float width, float endWidth) {
    // An end width of 0 stands for no taper.
    return AddRailedFloor(root, poses, width, endWidth == 0 ? width : endWidth, true);
}

FloorPiece& AddRoadRails(GameObject& root, const Poses& poses, float width) {
    return AddRailedFloor(root, poses, width, width, false);
}

void AddRoadCap(FloorPiece& floor, const Placement& at) {
    GameObject& cap = AddChild(floor.gameObject, "Cap", at);
    cap.transform.SetAsFirstSibling();
    AddGround(floor, cap, CapMesh());
    // Each rail runs 90 degrees in steps of 6, from the middle of the back round to its side, and
    // ends where the rail of a full-width floor begins.
    for (const float side : {-1.f, 1.f}) {
        std::vector<Vec3> points;
        for (int i = 0; i <= 15; ++i)
            points.push_back(AngleAxis(-side * 6 * float(i), kUp) * -kForward *
                             ((kRoadWidth + RailLine::kThickness) / 2));
        AddRail(floor, cap, points);
    }
}

void AddRoadPieceKind(RoadPieceKind kind, const RoadCurve& curve) {
    RoadConfigs& configs = RoadConfigs::Instance();
    for (int heading = -1; heading <= 1; ++heading) {
        const auto type = kind.types[heading + 1];
        // The slots are for a road heading left, forward and right. The first kind to register a
        // type sets its path, so "narrow" and "widen" reuse the paths of "straight".
        if (!type || configs.GetPathData(*type)) continue;
        RoadPathData& path = configs.paths.emplace_back(RoadPathData{*type});
        // Only the first path lists its own origin; the others hold just the three points after
        // it.
        if (*type == RoadTurnType::First) path.points.emplace_back();
        for (const Vec3 p : {curve.control1, curve.control2, curve.end}) {
            // Turns the curve by a quarter to the heading. A right turn ending at (20, 0, 20)
            // becomes (-20, 0, 20) when entered heading left, which leaves the road heading
            // forward again.
            const Vec3 headed = heading == 0 ? p : Vec3{p.z * float(heading), p.y, -p.x * float(heading)};
            path.points.push_back(headed / configs.PointUnit());
        }
    }
    RoadPieceKinds::Instance().all.push_back(std::move(kind));
}

void AddRoadItem(int id, std::string name, Recipe recipe, std::string feature) {
    AddItem(id, std::move(name), std::move(recipe),
            {.feature = std::move(feature), .type = RunnerLevelItemType::Road, .moves = false});
}

void AddRoadPieces() {
    using enum RoadTurnType;
    using Curve = RoadCurve;
    const Curve straight = Curve::Straight({0, 0, 20});
    // clang-format off
    AddPlainPiece(10, {"straight", {Left, Forward, Right}}, straight);
    AddPlainPiece(12, {"short", {LeftShortRoad, ForwardShortRoad, RightShortRoad}}, Curve::Straight({0, 0, 10}));
    // The empty slot is the turn that would lead backwards: left when already heading left, and
    // right when already heading right.
    AddPlainPiece(14, {"left", {std::nullopt, LeftTurn, ForwardRight}, -1}, Curve::Turn(-kTurnRadius));
    AddPlainPiece(16, {"right", {ForwardLeft, RightTurn, std::nullopt}, 1}, Curve::Turn(kTurnRadius));
    AddPlainPiece(18, {"up", {LeftUpShort, ForwardUpShort, RightUpShort}}, Curve::Hill(20, 2.5f));
    AddPlainPiece(20, {"up-long", {LeftUpLong, ForwardUpLong, RightUpLong}}, Curve::Hill(40, 6));
    AddPlainPiece(22, {"up-longer", {LeftUpLongLong, ForwardUpLongLong, RightUpLongLong}}, Curve::Hill(60, 10));
    AddPlainPiece(24, {"down", {LeftDownShort, ForwardDownShort, RightDownShort}}, Curve::Hill(20, -2.5f));
    AddPlainPiece(26, {"down-long", {LeftDownLong, ForwardDownLong, RightDownLong}}, Curve::Hill(40, -6));
    AddPlainPiece(28, {"slope", {LeftStraightDownShort, ForwardStraightDownShort, RightStraightDownShort}}, Curve::Straight({0, -5, 20}));
    AddPlainPiece(30, {"slope-long", {LeftStraightDownLong, ForwardStraightDownLong, RightStraightDownLong}}, Curve::Straight({0, -10, 40}));

    AddRoadItem(1, "road-start", BuildStart);
    AddRoadPieceKind({.name = "start", .types = {std::nullopt, First}, .widePrefab = 1}, straight);
    AddRoadItem(2, "road-narrow", [=](GameObject& root) { AddRoadFloor(root, straight, kRoadWidth, kNarrowRoadWidth); });
    // Entered at full width, so it has only a wide template; "widen" is entered narrow and has
    // only a narrow one.
    AddRoadPieceKind({.name = "narrow", .types = {Left, Forward, Right}, .width = RoadPieceKind::Width::Narrowing, .widePrefab = 2}, straight);
    AddRoadItem(3, "road-widen", [=](GameObject& root) { AddRoadFloor(root, straight, kNarrowRoadWidth, kRoadWidth); });
    AddRoadPieceKind({.name = "widen", .types = {Left, Forward, Right}, .width = RoadPieceKind::Width::Widening, .narrowPrefab = 3}, straight);
    // clang-format on
}

}  // namespace vorrkal
