// The capsule: a glass tube over the road with a door behind the balls and a floor that breaks under its front half.
#include "content/items/ItemKit.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Theme.h"
#include "level/floor/FloorPiece.h"
#include "roads/rooms/CapsuleRoad.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr float kLength = 20, kHalf = kLength / 2;
constexpr float kShellRadius = 7.2f, kShellSquash = 0.75f;
constexpr float kDoorAt = 1.2f, kDoorRise = 6;
constexpr int kTilesAcross = 4, kTilesAlong = 3;
/// As a ball made by the ball templates, and as the registry's for those that fall.
constexpr PhysicsMaterial kBallSurface{.friction = 0.3f, .bounciness = 0.6f};
constexpr PhysicsMaterial kNoBounce{.friction = 0, .bounciness = 0, .bounceCombine = Combine::Minimum};

std::vector<Vec2> ShellOutline() {
    std::vector<Vec2> outline = mesh::CircleOutline(kShellRadius);
    for (Vec2& point : outline) point.y *= kShellSquash;
    return outline;
}

void AddShell(GameObject& root) {
    const std::vector<Vec3> along = {{0, 0, 0.4f}, {0, 0, kLength - 0.4f}};
    AddModel(root, "Shell", mesh::Sweep(ShellOutline(), mesh::PathThrough(along)), look::Glass(kSky, 0.3f));
    for (const float z : {0.4f, kHalf / 2, kHalf, kHalf * 1.5f, kLength - 0.4f})
        AddModel(root, "Hoop", mesh::Torus(kShellRadius, 0.28f), kBlue, {{0, 0, z}, {90, 0, 0}, {1, 1, kShellSquash}});
    // Glints along the glass, where the sky would catch it: they show that the tube is closed.
    const Material glint = look::Flat(kWhite.WithAlpha(0.55f));
    for (const float degrees : {112.f, 124.f}) {
        const float turn = Radians(degrees);
        const Vec3 at{kShellRadius * std::cos(turn) * 0.98f, kShellRadius * kShellSquash * std::sin(turn) * 0.98f,
                      kHalf};
        AddModel(root, "Glint", mesh::RoundedBox({0.28f, 0.06f, kLength - 3}, 0.03f), glint,
                 {at, {0, 0, degrees - 90 - 12}});
    }
}

/// The front half's ground, and its tiles, which fall apart when it breaks; a dark pit shows under it then.
void AddBreakingFloor(GameObject& root, CapsuleRoad& capsule) {
    GameObject& front = AddChild(root, "Front", {{0, 0, kHalf}});
    FloorPiece& ground = AddRoadFloor(front, RoadCurve::Straight({0, 0, kHalf}));
    capsule.floor = ground.roadGroundMeshes.at(0).Mesh->gameObject;
    // Joints over the front half, and a striped edge where it meets the rear: a floor that can give way, and goes with
    // the ground when it does.
    Material joints = look::Surface(kWhite.WithAlpha(0), Pattern::Tiles, kWhite.WithAlpha(0), kRoadWidth / kTilesAcross,
                                    kInk.WithAlpha(0.45f));
    joints.blend = Blend::Transparent;
    joints.order = -2;
    AddModel(*capsule.floor, "Joints", mesh::Plane({kRoadWidth, kHalf}), joints, {{0, 0.04f, kHalf / 2}});
    AddModel(*capsule.floor, "Edge", mesh::RoundedBox({kRoadWidth, 0.1f, 0.5f}, 0.04f),
             look::Surface(kYellow, Pattern::Hazard, kInk, 1.2f), {{0, 0.03f, 0.25f}});
    AddModel(front, "Pit", mesh::Box({kRoadWidth, 0.1f, kHalf}), kInk, {{0, -3, kHalf / 2}});
    const Vec2 tile{kRoadWidth / kTilesAcross, kHalf / kTilesAlong};
    for (int i = 0; i < kTilesAcross; ++i) {
        for (int k = 0; k < kTilesAlong; ++k) {
            const Vec3 at{(float(i) + 0.5f) * tile.x - kRoadWidth / 2, 0.05f, (float(k) + 0.5f) * tile.y};
            const Color color = (i + k) % 2 == 0 ? kOrange : Darker(kOrange, 0.15f);
            capsule.floorPieces.emplace_back(
                AddModel(front, "Tile", mesh::RoundedBox({tile.x - 0.12f, 0.1f, tile.y - 0.12f}, 0.04f), color, {at})
                    .transform);
        }
    }
}

void AddDoor(GameObject& root, CapsuleRoad& capsule) {
    GameObject& door = AddChild(root, "Door", {{0, kDoorRise, kDoorAt}});
    AddModel(door, "Pane", mesh::RoundedBox({kRoadWidth, 2.4f, 0.3f}, 0.12f), look::Glass(kSky, 0.5f), {{0, 1.2f, 0}});
    AddModel(door, "Frame", mesh::RoundedBox({kRoadWidth + 0.3f, 0.3f, 0.45f}, 0.12f), kBlue, {{0, 2.4f, 0}});
    MakeObstacle(door.Add<BoxCollider>(Vec3{kRoadWidth, 2.4f, 0.4f}, Vec3{0, 1.2f, 0}));
    door.SetActive(false);
    capsule.door = door.transform;
}

void BuildCapsule(GameObject& root) {
    AddRoadFloor(AddChild(root, "Rear", {}), RoadCurve::Straight({0, 0, kHalf}));
    GameObject& middle = AddChild(root, "Middle", {{0, 0, kHalf}});
    auto& capsule = middle.Add<CapsuleRoad>();
    AddBreakingFloor(root, capsule);
    AddShell(root);
    AddDoor(root, capsule);
    capsule.ballDetectionCollider = AddTriggerBox(root, "Entry", {kRoadWidth, 3, 1}, {{0, 1.5f, kDoorAt + 1}});
    capsule.exitCollider = AddTriggerBox(root, "Exit", {kRoadWidth, 3, 1}, {{0, 1.5f, kLength - 0.6f}});
    capsule.pushCollider = AddTriggerBox(root, "Pusher", {kRoadWidth, 3, 1.5f}, {{0, 1.5f, kLength - 3}});
    capsule.force = 12;
    capsule.insideBallTarget = AddChild(root, "Inside", {{0, Ball::kRadius, kHalf - 2}}).transform;
    capsule.cameraTarget = AddChild(root, "CameraTarget", {{0, 0, kHalf}}).transform;
    capsule.defaultMaterial = kBallSurface;
    capsule.noBounceMaterial = kNoBounce;
    Material arrows = look::Surface(kSky, Pattern::Chevrons, kWhite, 2.4f);
    arrows.scroll = {0, 0.8f};
    AddModel(root, "Arrows", mesh::Plane({kRoadWidth - 3, 2.5f}), arrows, {{0, 0.11f, kLength - 3}});
}

}  // namespace

void AddCapsuleRoadItems() {
    using enum RoadTurnType;
    AddRoadItem(52, "road-capsule", BuildCapsule);
    // Straight and as long as a plain piece, so it shares the plain piece's path.
    AddRoadPieceKind({.name = "capsule", .types = {Left, Forward, Right}, .widePrefab = 52},
                     RoadCurve::Straight({0, 0, kLength}));
}

}  // namespace vorrkal
