// The pipe over the road with its segments, and the glass-covered hole.
#include "content/art/Colliders.h"
#include "content/art/Particles.h"
#include "content/items/ItemKit.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Elements.h"
#include "content/ui/Theme.h"
#include "roads/glass/BreakableGlassHole.h"
#include "roads/pipe/PipeController.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr float kTubeRadius = 1.5f;
/// The tube runs this high over the road between the entry and the exit.
constexpr float kPipeHeight = 6;
constexpr float kMouthRadius = 3.2f;
constexpr int kCarriers = 6;

Material TubeGlass() { return look::Glass(kSky, 0.3f); }

/// A segment's route as child points, its end point, and a glass tube along it with a rim at each end.
PipePiece& AddSegment(GameObject& segment, const std::vector<Vec3>& route) {
    auto& piece = segment.Add<PipePiece>();
    for (const Vec3 point : route) piece.pathPoints.emplace_back(AddChild(segment, "PathPoint", {point}).transform);
    piece.endPoint = AddChild(segment, "EndPoint", {route.back()}).transform;
    AddModel(segment, "Tube", mesh::Sweep(mesh::CircleOutline(kTubeRadius), mesh::PathThrough(route)), TubeGlass());
    AddModel(segment, "Rim", mesh::Torus(kTubeRadius + 0.05f, 0.18f), kBlue, {route.back(), {90, 0, 0}});
    return piece;
}

void BuildSpawner(GameObject& root) {
    root.Add<PipeBallSpawner>();
    root.Add<SphereCollider>(kTubeRadius).isTrigger = true;
    AddModel(root, "Ring", mesh::Torus(kTubeRadius - 0.1f, 0.22f), look::Glossy(kGold), {{}, {90, 0, 0}});
}

/// The mouth spans the road and climbs into the tube; the exit comes down to the road.
void BuildPipe(GameObject& root) {
    auto& pipe = root.Add<PipeController>();
    pipe.pathTime = 4;
    pipe.multiplier = 5;
    auto& mouth = root.Add<BoxCollider>(Vec3{kRoadWidth, 3, 1.5f}, Vec3{0, 1.5f, 0});
    mouth.isTrigger = true;
    pipe.enterCollider = mouth;

    GameObject& entry = AddChild(root, "Entry", {});
    pipe.pipePieces.emplace_back(AddSegment(entry, {{0, 1, 0.5f}, {0, 1.6f, 3}, {0, 3.6f, 6}, {0, kPipeHeight, 10}}));
    AddModel(entry, "Mouth",
             {{mesh::Torus(kMouthRadius, 0.35f), kBlue, {0, kMouthRadius - 0.2f, 0}, {90, 0, 0}},
              {mesh::RoundedBox({0.5f, 2.4f, 1.4f}, 0.2f), kBlue, {-kRoadWidth / 2 + 0.4f, 1.2f, 0}},
              {mesh::RoundedBox({0.5f, 2.4f, 1.4f}, 0.2f), kBlue, {kRoadWidth / 2 - 0.4f, 1.2f, 0}},
              {mesh::RoundedBox({kRoadWidth, 0.4f, 1.4f}, 0.2f), kBlue, {0, 2.6f, 0}}});
    AddModel(entry, "Hood",
             mesh::Sweep(mesh::CircleOutline(kMouthRadius), mesh::PathThrough({{0, 3, 0}, {0, 3, 1.2f}})), TubeGlass());
    pipe.vacuumObject = AddParticles(entry, "Vacuum", fx::Wind({kRoadWidth, 2, 3}, -8), {{0, 1.2f, -1.5f}}).gameObject;
    // Above the mouth's ring, not across it.
    pipe.multiplierText = kit::AddWorldLabel(entry, "x5", 2.2f, {0, kMouthRadius * 2 + 1.7f, 0});

    GameObject& exit = AddChild(root, "Exit", {{0, kPipeHeight, 10}});
    pipe.exitPiece =
        AddSegment(exit, {{0, 0, 0.5f}, {0, -1.8f, 4}, {0, -kPipeHeight + 2.2f, 8}, {0, -kPipeHeight + 1, 11}});
    pipe.throwDirection = AddChild(exit, "ThrowDirection", {{0, -kPipeHeight + 1, 12}}).transform;

    for (int i = 0; i < kCarriers; ++i)
        pipe.ballParents.emplace_back(AddChild(root, "Carrier", {{0, 1, 0.5f}}).transform);
    pipe.spawnerTemplate = Template("PipeBallSpawner", BuildSpawner);
    AddShadow(root, {kRoadWidth, 2}, kUp * 0.03f);
}

/// A placed segment of tube, level and straight along +Z, with a post down to the road.
void BuildPipePiece(GameObject& root, float length) {
    std::vector<Vec3> route;
    for (float z = 0.5f; z < length; z += 2.5f) route.push_back({0, 0, z});
    route.push_back({0, 0, length});
    AddSegment(root, route);
    AddModel(root, "Post", mesh::Cylinder(0.25f, kPipeHeight), kSilver,
             {{kTubeRadius + 0.3f, -kPipeHeight / 2, length / 2}});
}

/// A dark pit under a pane of glass in a steel frame; only the pane's look goes when it breaks.
void BuildGlassHole(GameObject& root) {
    constexpr Vec2 kPlate{8, 6};
    auto& hole = root.Add<BreakableGlassHole>();
    // The shaft under the glass, painted in the frame: a lit far wall, shaded side walls and a dark floor, as a pit
    // looks from above and behind.
    constexpr float kWall = 1.1f;
    AddModel(root, "Pit",
             {{mesh::RoundedBox({kPlate.x, 0.1f, kPlate.y}, 0.05f), Color::Hex(0x10153A), {0, 0.02f, 0}},
              {mesh::Box({kPlate.x, 0.02f, kWall}), Color::Hex(0x4A58A8), {0, 0.08f, (kPlate.y - kWall) / 2}},
              {mesh::Box({kWall * 0.7f, 0.02f, kPlate.y - kWall}),
               Color::Hex(0x2C3676),
               {-(kPlate.x - kWall * 0.7f) / 2, 0.075f, -kWall / 2}},
              {mesh::Box({kWall * 0.7f, 0.02f, kPlate.y - kWall}),
               Color::Hex(0x2C3676),
               {(kPlate.x - kWall * 0.7f) / 2, 0.075f, -kWall / 2}}});
    AddModel(root, "Frame",
             {{mesh::RoundedBox({kPlate.x + 0.6f, 0.2f, 0.3f}, 0.08f), kSilver, {0, 0.1f, -kPlate.y / 2}},
              {mesh::RoundedBox({kPlate.x + 0.6f, 0.2f, 0.3f}, 0.08f), kSilver, {0, 0.1f, kPlate.y / 2}},
              {mesh::RoundedBox({0.3f, 0.2f, kPlate.y}, 0.08f), kSilver, {-kPlate.x / 2, 0.1f, 0}},
              {mesh::RoundedBox({0.3f, 0.2f, kPlate.y}, 0.08f), kSilver, {kPlate.x / 2, 0.1f, 0}}});
    GameObject& glass = root.AddChild("Glass");
    AddModel(glass, "Pane", mesh::RoundedBox({kPlate.x, 0.06f, kPlate.y}, 0.03f), look::Glass(kSky, 0.55f),
             {{0, 0.1f, 0}});
    AddModel(glass, "Glint", mesh::RoundedBox({kPlate.x * 0.6f, 0.02f, 0.3f}, 0.01f), kWhite.WithAlpha(0.6f),
             {{-0.8f, 0.14f, -1}, {0, 35, 0}});
    hole.breakGlass = glass;
    hole.breakGlassParticle = AddEffect(root, {fx::Debris({kSky, kWhite}, 30), fx::Sparkle(kWhite, 3)}, {kUp * 0.3f});
    hole.checkBallCollider = AddTriggerBox(root, "Plate", {kPlate.x, 2, kPlate.y}, {{0, 1, 0}});
}

}  // namespace

void AddPipeRoadItems() {
    AddItem(40, "pipe", BuildPipe, {.feature = "pipe_road"});
    AddItem(41, "pipe-piece", [](GameObject& root) { BuildPipePiece(root, 10); }, {.feature = "pipe_road"});
    AddItem(42, "pipe-piece-long", [](GameObject& root) { BuildPipePiece(root, 20); }, {.feature = "pipe_road"});
    AddItem(43, "glass-hole", BuildGlassHole, {.feature = "glass_hole"});
}

}  // namespace vorrkal
