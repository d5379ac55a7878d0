// The road pieces on which the balls leave the road's hold and move under full physics: the pit and the stair.
#include "content/art/Colliders.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Theme.h"
#include "level/data/MaterialContainer.h"
#include "level/floor/FloorPiece.h"
#include "roads/hole/HoleAndStair.h"
#include "roads/spiral/SpiralCarriers.h"

namespace vorrkal {
namespace {

// The pit: the road leaves the one before it level, falls five units into the pit and climbs out along a steep chute.
// A level start keeps the road's line from dipping under the ground before the lip.
constexpr float kHoleLength = 40, kPitPull = 11.25f;
const RoadCurve kPitCurve = {{0, 0, 6}, {0, -kPitPull, 28}, {0, 0, kHoleLength}};
constexpr float kPitBottom = 2.f / 3, kWhirlRadius = 2.5f;

void AddPitLooks(Hole& hole, GameObject& root) {
    for (const float z : {0.6f, kHoleLength - 0.6f})
        AddModel(root, "Lip", mesh::RoundedBox({kRoadWidth, 0.3f, 1.2f}, 0.1f),
                 look::Surface(theme::kYellow, Pattern::Hazard, theme::kInk, 1.2f), {{0, 0.05f, z}});
    // The pit darkens towards its bottom, as a hole out of the sun does; its far wall, the chute, stays lit.
    Material shade = look::Decal(theme::kInk.WithAlpha(0.5f));
    shade.order = -2;
    AddModel(root, "Shade", mesh::Quad({kRoadWidth + 2, 16}), shade,
             {kPitCurve.PointAt(0.62f) + kUp * 0.05f, {90, 0, 0}});
    Material depth = look::Decal(theme::kInk.WithAlpha(0), Pattern::Fade);
    depth.patternColor = theme::kInk.WithAlpha(0.45f);
    depth.order = -2;
    const float from = 0.12f, to = kPitBottom;
    const Vec3 start = kPitCurve.PointAt(from), end = kPitCurve.PointAt(to);
    AddModel(root, "Depth", mesh::Quad({kRoadWidth, Distance(start, end)}), depth,
             {(start + end) / 2.f + kUp * 0.06f, ToEuler(LookRotation(end - start)) + Vec3{90, 0, 0}});
    // The chute's arrows light up as the pit starts, and point the way out.
    GameObject& arrows = AddChild(root, "Arrows", {});
    Material chevrons = look::Surface(theme::kOrange, Pattern::Chevrons, theme::kYellow, 2.4f);
    chevrons.scroll = {0, 0.8f};
    const float t = 0.88f;
    const Vec3 at = kPitCurve.PointAt(t) + kUp * 0.06f;
    AddModel(arrows, "Chute", mesh::Plane({kRoadWidth - 3, 5}), chevrons,
             {at, ToEuler(LookRotation(kPitCurve.HeadingAt(t)))});
    arrows.SetActive(false);
    hole.onShowElements.Subscribe(hole, [&arrows] { arrows.SetActive(true); });
}

/// A gentle whirl at the bottom of the pit, which swings the balls once round as the pit pushes them on.
void AddPitWhirl(GameObject& root) {
    const Vec3 bottom = kPitCurve.PointAt(kPitBottom);
    auto& vortex = AddChild(root, "Whirl", {bottom + kUp * Ball::kRadius}).Add<VortexMovement>();
    vortex.helix = {.radius = kWhirlRadius, .repeat = 1, .length = 0};
    // Weak beside the pit's push: it bends the balls' way without holding them back.
    vortex.speed = 0.8f;
    vortex.power = 150;
    vortex.baseCollider =
        AddTriggerBox(root, "WhirlEntry", {kRoadWidth, 4, 2}, {kPitCurve.PointAt(kPitBottom - 0.12f) + kUp * 1.5f});
    Material whirl = look::Decal(theme::kSky.WithAlpha(0.8f), Pattern::Portal);
    whirl.patternColor = theme::kWhite;
    whirl.scroll = {0.6f, 0};
    whirl.order = -1;
    AddModel(root, "Swirl", mesh::Quad(Vec2{2 * kWhirlRadius + 2}), whirl, {bottom + kUp * 0.08f, {90, 0, 0}});
}

void BuildHole(GameObject& root) {
    AddRoadFloor(root, kPitCurve);
    auto& hole = root.Add<Hole>();
    // Just short of the lip: a ball freed there rolls over it, where one that the road still held would be taken down
    // with the road's line, which leaves the ground faster than the ground falls away.
    hole.enterCollider = AddTriggerBox(root, "Entry", {kRoadWidth, 3, 2}, {{0, 1, -1.5f}});
    hole.exitCollider = AddTriggerBox(root, "Exit", {kRoadWidth, 4, 2}, {{0, 1, kHoleLength - 1.5f}});
    hole.forceDirection = AddChild(root, "Push", {}).transform;
    // Pushed at the full 35 a step, a ball leaves the chute too fast for the road; 20 brings it out at a rolling pace.
    hole.force = 20;
    AddPitLooks(hole, root);
    AddPitWhirl(root);
}

// The stair: six steps down between a landing at its top and one at its foot. Each tread leans a little forward, so
// that no ball comes to rest on one: a ball left free there could never be thrown again.
constexpr float kStairLength = 30, kStairDrop = 6, kLanding = 3;
constexpr int kSteps = 6;
constexpr float kTread = (kStairLength - 2 * kLanding) / kSteps, kRise = kStairDrop / kSteps, kLean = 0.5f;
const RoadCurve kStairCurve = RoadCurve::Hill(kStairLength, -kStairDrop);

float StepEdge(int i) { return kLanding + kTread * float(i); }
/// The height at the back of step i, counted from 1 at the top.
float TreadTop(int i) { return i == 1 ? -kLean / 2 : -kRise * float(i - 1); }

/// The side view of the steps, (along the road, height), from the foot up: swept across the road it faces up.
std::vector<Vec2> StepOutline() {
    std::vector<Vec2> outline{{kStairLength + 0.2f, -kStairDrop}, {StepEdge(kSteps), -kStairDrop}};
    for (int i = kSteps; i > 0; --i) {
        const float top = TreadTop(i);
        outline.push_back({StepEdge(i), top - kLean});
        outline.push_back({StepEdge(i - 1), top});
    }
    outline.push_back({-0.2f, 0});
    for (Vec2& point : outline) point.x = -point.x;  // The sweep's right runs against the road.
    return outline;
}

void AddSteps(FloorPiece& floor, GameObject& root) {
    const float half = kRoadWidth / 2 + 0.2f;
    const std::vector<mesh::PathPose> across{{{-half, 0, 0}, LookRotation(kRight)},
                                             {{half, 0, 0}, LookRotation(kRight)}};
    const MeshPtr surface = mesh::Sweep(StepOutline(), across);
    auto& steps = AddModel(root, "Ground", surface, MaterialContainer::Instance().RoadGroundMaterial);
    AddFloorCollider(steps.gameObject, *surface);
    floor.roadGroundMeshes.push_back({steps});
    // A bright nosing on each tread's edge and a shaded riser under it, so that the steps read from above.
    constexpr Color kRiser = Color::Hex(0x7C83B0);
    constexpr float kShadowLength = 1.6f;
    Material shadow = look::Decal(theme::kInk.WithAlpha(0.3f), Pattern::Fade);
    shadow.order = -2;
    for (int i = 1; i <= kSteps; ++i) {
        const float edge = TreadTop(i) - kLean, riser = edge + kRise * float(i);
        AddModel(root, "Nosing", mesh::RoundedBox({kRoadWidth, 0.12f, 0.5f}, 0.05f), theme::kYellow,
                 {{0, edge + 0.03f, StepEdge(i) - 0.25f}});
        AddModel(root, "Riser", mesh::Box({kRoadWidth, riser, 0.04f}), look::Matte(kRiser),
                 {{0, edge - riser / 2, StepEdge(i) + 0.03f}});
        // The step's shadow on the tread below, darkest at the riser's foot.
        const float below = edge - riser;
        AddModel(root, "Shadow", mesh::Quad({kRoadWidth, kShadowLength}), shadow,
                 {{0, below - kLean * kShadowLength / kTread / 2 + 0.03f, StepEdge(i) + kShadowLength / 2},
                  {90 + glm::degrees(std::atan(kLean / kTread)), 0, 0}});
    }
}

void BuildStair(GameObject& root) {
    FloorPiece& floor = AddRoadRails(root, kStairCurve.Poses());
    AddSteps(floor, root);
    auto& stair = root.Add<Stair>();
    stair.startCollider = AddTriggerBox(root, "Entry", {kRoadWidth, 3, 1}, {{0, 1.5f, kLanding - 0.5f}});
    stair.exitCollider =
        AddTriggerBox(root, "Exit", {kRoadWidth, 4, 2}, {{0, -kStairDrop + 1.5f, kStairLength - 1.5f}});
}

}  // namespace

void AddHoleItems() {
    using enum RoadTurnType;
    AddRoadItem(38, "road-hole", BuildHole);
    AddRoadPieceKind({.name = "hole", .types = {LeftDownJump, ForwardDownJump, RightDownJump}, .widePrefab = 38},
                     kPitCurve);
    AddRoadItem(39, "road-stair", BuildStair);
    AddRoadPieceKind({.name = "stair", .types = {LeftDownRamp, ForwardDownRamp, RightDownRamp}, .widePrefab = 39},
                     kStairCurve);
}

}  // namespace vorrkal
