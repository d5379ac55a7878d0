// The road pieces that change the road while it is played: the split road with its lamps and tilting bar, and the
// drawbridge.
#include "content/art/Colliders.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Theme.h"
#include "level/data/MaterialContainer.h"
#include "level/floor/RailLine.h"
#include "roads/split/SidewaysSplitRoad.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr float kSplitLength = 60, kForkWidth = 20;
/// The divider between the two lanes, along the middle; the bar hinges on its tip.
constexpr float kDividerFrom = 28, kDividerTo = 46;
constexpr float kLaneOffset = kForkWidth / 4;
/// From the tip back to the outer rail, closing one lane.
constexpr float kBarLength = 19, kBarYaw = 32;
constexpr int kLampCount = 5;
constexpr float kLampDown = 0.75f, kLampUp = 1.5f;

void AddDivider(GameObject& root) {
    std::vector<Vec3> points;
    for (int i = 0; i <= 8; ++i) points.push_back({0, 0, Lerp(kDividerFrom, kDividerTo, float(i) / 8)});
    auto& divider =
        AddModel(root, "Divider", RailMesh(points), MaterialContainer::Instance().RoadCornerMaterials.at(0));
    divider.gameObject.Add<RailLine>().points = points;
}

void AddTiltBar(SidewaysSplitRoad& split, GameObject& root) {
    GameObject& bar = AddChild(root, "TiltBar", {{0, 0, kDividerFrom}});
    const Vec3 size{0.8f, 1.8f, kBarLength}, centre{0, size.y / 2, -kBarLength / 2};
    AddModel(bar, "Bar", mesh::RoundedBox(size, 0.35f), look::Glossy(kRed, Pattern::Hazard, kWhite), {centre});
    AddModel(bar, "Hinge", mesh::Cylinder(0.9f, 2.4f), kNavy, {kUp * 1.2f});
    bar.Add<BoxCollider>(size, centre);
    split.tiltBar = bar.transform;
    split.rightOpenEuler = {0, kBarYaw, 0};
    split.leftOpenEuler = {0, -kBarYaw, 0};
}

/// The lamps stand in a row across a board on the divider's tip, facing the camera: along the divider they would hide
/// one another. Each sits in a dark cup and rises out of it as it lights.
void AddLamps(SidewaysSplitRoad& split, GameObject& root) {
    constexpr float kBoardAt = kDividerFrom + 1.6f, kBoardFoot = 3.1f, kSpacing = 1.3f;
    constexpr Vec2 kBoard{kSpacing * kLampCount + 0.6f, 2.5f};
    AddModel(root, "LampPost", mesh::Cylinder(0.25f, kBoardFoot), kSilver, {{0, kBoardFoot / 2, kBoardAt}});
    AddModel(root, "LampBoard", mesh::RoundedBox({kBoard.x, kBoard.y, 0.4f}, 0.3f), kNavy,
             {{0, kBoardFoot + kBoard.y / 2, kBoardAt + 0.3f}});
    GameObject& row = AddChild(root, "Lamps", {{0, kBoardFoot, kBoardAt - 0.1f}});
    split.lightInPoint = AddChild(row, "LightIn", {kUp * kLampDown}).transform;
    split.lightOutPoint = AddChild(row, "LightOut", {kUp * kLampUp}).transform;
    for (int i = 0; i < kLampCount; ++i) {
        const float x = (float(i) - float(kLampCount - 1) / 2) * kSpacing;
        AddModel(row, "Cup", mesh::Torus(0.5f, 0.12f), kSilver, {{x, kLampDown, -0.05f}, {90, 0, 0}});
        split.lights.emplace_back(
            AddModel(row, "Lamp", mesh::Sphere(0.45f), look::Glossy(Darker(kYellow, 0.45f)), {{x, kLampDown, 0}}));
    }
}

void BuildSplit(GameObject& root, bool isMerge) {
    auto& split = root.Add<SidewaysSplitRoad>();
    split.isMergeRoad = isMerge;
    AddRoadFloor(root, RoadCurve::Straight({0, 0, 12}), kRoadWidth, kForkWidth);
    AddRoadFloor(AddChild(root, "Fork", {{0, 0, 12}}), RoadCurve::Straight({0, 0, 36}), kForkWidth);
    AddRoadFloor(AddChild(root, "Join", {{0, 0, 48}}), RoadCurve::Straight({0, 0, 12}), kForkWidth, kRoadWidth);
    AddDivider(root);
    AddTiltBar(split, root);
    AddLamps(split, root);
    split.enterLine = AddTriggerBox(root, "EnterLine", {kRoadWidth, 3, 1}, {{0, 1.5f, 3}});
    split.finalLine = AddTriggerBox(root, "FinalLine", {kForkWidth, 3, 1}, {{0, 1.5f, kDividerTo + 3}});
}

/// Through one lane of the fork, from its start to its end.
RoadCurve Lane(float side) {
    return {
        {side * kLaneOffset, 0, kSplitLength / 3}, {side * kLaneOffset, 0, kSplitLength * 2 / 3}, {0, 0, kSplitLength}};
}

constexpr float kBridgeLength = 30;
constexpr float kGapFrom = 12, kGapLength = 8;

void AddGears(CloseBridgeRoad& bridge, GameObject& root) {
    GameObject& gears = AddChild(root, "Gears", {{0, 1.2f, kGapFrom}});
    for (const float side : {-1.f, 1.f}) {
        std::vector<mesh::Piece> gear{{mesh::Cylinder(1.3f, 0.5f), kGold, {}, {0, 0, 90}},
                                      {mesh::Cylinder(0.45f, 0.7f), kNavy, {}, {0, 0, 90}}};
        for (int tooth = 0; tooth < 8; ++tooth)
            gear.push_back({mesh::RoundedBox({0.45f, 0.5f, 0.5f}, 0.1f),
                            kGold,
                            AngleAxis(45.f * float(tooth), kRight) * kUp * 1.45f,
                            {45.f * float(tooth), 0, 0}});
        AddModel(gears, "Gear", gear, {{side * (kRoadWidth / 2 + 1.4f), 0, 0}});
    }
    bridge.gearModels = gears.transform;
    bridge.gearsFinalRotation = {360, 0, 0};
}

/// Planks across the road with gaps between them, on two dark beams, with iron bands at the ends: a deck that reads
/// as a drawbridge whether it stands up or lies over the water.
std::vector<mesh::Piece> DeckPieces() {
    constexpr int kPlanks = 8;
    constexpr float kGap = 0.12f, kDepth = kGapLength + 0.4f;
    constexpr float kPlank = (kDepth - kGap * (kPlanks - 1)) / kPlanks;
    constexpr Color kBeam = Color::Hex(0x7A4A2A), kIron = Color::Hex(0x4A4F6A);
    const float width = kRoadWidth - 0.6f;
    std::vector<mesh::Piece> parts;
    for (int i = 0; i < kPlanks; ++i) {
        const Color tone = i % 2 ? Darker(kOrange, 0.08f) : kOrange;
        parts.push_back(
            {mesh::RoundedBox({width, 0.3f, kPlank}, 0.1f), tone, {0, 0.2f, kPlank / 2 + float(i) * (kPlank + kGap)}});
    }
    for (const float x : {-width / 2 + 1.2f, width / 2 - 1.2f})
        parts.push_back({mesh::RoundedBox({0.7f, 0.25f, kDepth}, 0.08f), kBeam, {x, 0.02f, kDepth / 2}});
    for (const float z : {0.35f, kDepth - 0.35f})
        parts.push_back({mesh::RoundedBox({width + 0.1f, 0.42f, 0.3f}, 0.08f), kIron, {0, 0.2f, z}});
    return parts;
}

void BuildBridge(GameObject& root) {
    auto& bridge = root.Add<CloseBridgeRoad>();
    AddRoadFloor(root, RoadCurve::Straight({0, 0, kBridgeLength}));
    AddModel(root, "Water", mesh::Quad({kRoadWidth, kGapLength}), look::Glossy(kSky, Pattern::Waves, kNavy, kWhite),
             {{0, 0.02f, kGapFrom + kGapLength / 2}, {90, 0, 0}});
    // The deck stands up across the road until it falls over the water.
    GameObject& deck = AddChild(root, "Deck", {{0, 0.05f, kGapFrom}, {-82, 0, 0}});
    AddModel(deck, "Planks", mesh::Combine(DeckPieces()),
             look::Glossy(kWhite, Pattern::Wood, Color::Hex(0xF3D2A8), {}, 0.35f));
    bridge.groundModel = deck.transform;
    bridge.groundFinalRotation = {};
    AddGears(bridge, root);
    bridge.ballWallCollider = AddSolidBox(root, "Wall", {kRoadWidth, 4, 0.6f}, {{0, 2, kGapFrom - 0.6f}});
    bridge.ballCollider = AddTriggerBox(root, "Trigger", {kRoadWidth, 3, 1}, {{0, 1.5f, 4}});
}

}  // namespace

void AddSplitRoads() {
    using enum RoadTurnType;
    // clang-format off
    AddRoadItem(32, "road-split", [](GameObject& root) { BuildSplit(root, false); });
    AddRoadPieceKind({.name = "split", .types = {std::nullopt, RightSidewaysSplitRoad}, .widePrefab = 32}, Lane(1));
    AddRoadPieceKind({.name = "split-left", .types = {std::nullopt, LeftSidewaysSplitRoad}, .widePrefab = 32}, Lane(-1));
    AddRoadItem(33, "road-merge", [](GameObject& root) { BuildSplit(root, true); });
    AddRoadPieceKind({.name = "merge", .types = {std::nullopt, F_LeftMergeSplitRoad}, .widePrefab = 33}, Lane(-1));
    AddRoadPieceKind({.name = "merge-right", .types = {std::nullopt, F_RightMergeSplitRoad}, .widePrefab = 33}, Lane(1));
    AddRoadItem(34, "road-bridge", BuildBridge);
    AddRoadPieceKind({.name = "bridge", .types = {LeftBridge, ForwardBridge, RightBridge}, .widePrefab = 34}, RoadCurve::Straight({0, 0, kBridgeLength}));
    // clang-format on
}

}  // namespace vorrkal
