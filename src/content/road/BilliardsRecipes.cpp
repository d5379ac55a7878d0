// The billiards table: a walled stretch of felt with holes, a gate across its far end and a board over the gate.
#include "content/items/ItemKit.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Theme.h"
#include "roads/rooms/BilliardsRoad.h"

namespace vorrkal {
namespace {

using namespace theme;

// The floor and the registered path both take their length from here, so they end at the same
// place.
constexpr float kLength = 40;
constexpr float kFeltFrom = 3, kFeltTo = 38;
// The gate's board stands from 0 to 2.2, and a drop of 2.6 takes its top to -0.4, under the road's
// surface. A taller board needs a longer drop, or it stays in the balls' way.
constexpr float kGateAt = 36.5f, kGateDrop = 2.6f, kGateHeight = 2.2f;
constexpr float kHoleRadius = 1.3f;
/// A ball is caught once its centre is this near a hole's, which is well over the hole's rim.
constexpr float kCatchRadius = 0.6f;
constexpr Color kFelt = Color::Hex(0x1F9D62), kWood = Color::Hex(0x8A4E2A);
/// Two by the entry, two halfway, two before the gate, where the balls gather against it.
const std::vector<Vec3> kHoles = {{-4.9f, 0, 9}, {4.9f, 0, 9},      {-5.1f, 0, 21},
                                  {5.1f, 0, 21}, {-2.6f, 0, 33.5f}, {2.6f, 0, 33.5f}};

void AddFelt(GameObject& root) {
    AddModel(root, "Felt", mesh::Plane({kRoadWidth + 0.2f, kFeltTo - kFeltFrom}),
             look::Surface(kFelt, Pattern::Checker, Darker(kFelt, 0.08f), 2.5f),
             {{0, 0.015f, (kFeltFrom + kFeltTo) / 2}});
    // The wooden rail is 1.3 wide, so its centre at 0.45 past the road's edge brings its inner
    // face 0.2 over the road and leaves no gap beside the felt.
    const float railX = kRoadWidth / 2 + 0.45f, length = kFeltTo - kFeltFrom;
    AddModel(root, "Cushions",
             {{mesh::RoundedBox({1.3f, 0.35f, length}, 0.15f), kWood, {-railX, 1.1f, (kFeltFrom + kFeltTo) / 2}},
              {mesh::RoundedBox({1.3f, 0.35f, length}, 0.15f), kWood, {railX, 1.1f, (kFeltFrom + kFeltTo) / 2}},
              {mesh::RoundedBox({0.5f, 0.5f, length - 1}, 0.2f),
               Darker(kFelt, 0.2f),
               {-railX + 0.75f, 0.3f, (kFeltFrom + kFeltTo) / 2}},
              {mesh::RoundedBox({0.5f, 0.5f, length - 1}, 0.2f),
               Darker(kFelt, 0.2f),
               {railX - 0.75f, 0.3f, (kFeltFrom + kFeltTo) / 2}}});
}

// No hole is cut in the floor: the pit is a thin dark disc whose top, at 0.05, lies above the felt
// at 0.015. The catching is left to the trigger.
void AddHoles(GameObject& root, BilliardsRoad& table) {
    for (const Vec3 at : kHoles) {
        GameObject& hole = AddChild(root, "Hole", {at});
        AddModel(hole, "Pit",
                 {{mesh::Cylinder(kHoleRadius, 0.04f), kInk, {0, 0.03f, 0}},
                  {mesh::Torus(kHoleRadius, 0.12f), kWood, {0, 0.05f, 0}}});
        // The sphere is centred as high as the middle of a ball resting on the floor. As a trigger
        // it reports balls without pushing them.
        hole.Add<SphereCollider>(kCatchRadius, Vec3{0, Ball::kRadius, 0}).isTrigger = true;
        hole.Add<BilliardsHoleTrigger>().billiardsRoad = table;
        table.holes.emplace_back(hole.transform);
    }
}

void AddGate(GameObject& root, BilliardsRoad& table) {
    AddModel(root, "Posts",
             {{mesh::RoundedBox({0.8f, 5.6f, 0.8f}, 0.2f), kWood, {-kRoadWidth / 2 - 0.4f, 2.8f, kGateAt}},
              {mesh::RoundedBox({0.8f, 5.6f, 0.8f}, 0.2f), kWood, {kRoadWidth / 2 + 0.4f, 2.8f, kGateAt}}});
    // The clips move the bar within the gate, so their keys are offsets from the closed position
    // and the gate's own place never enters them.
    GameObject& gate = AddChild(root, "Gate", {{0, 0, kGateAt}});
    GameObject& bar = AddChild(gate, "Bar", {});
    AddModel(bar, "Boards", mesh::RoundedBox({kRoadWidth, kGateHeight, 0.5f}, 0.2f),
             look::Glossy(kRed, Pattern::Hazard, kWhite), {{0, kGateHeight / 2, 0}});
    // The collider is 1 taller than the board but shares its middle, so it spans -0.5 to 2.7:
    // nothing slips under it, and a low hop over the board is still stopped.
    auto& solid = bar.Add<BoxCollider>(Vec3{kRoadWidth, kGateHeight + 1, 0.6f}, Vec3{0, kGateHeight / 2, 0});
    MakeObstacle(solid);
    table.doorCollider = solid;
    auto& animator = gate.Add<Animator>();
    animator.AddState(BilliardsRoad::kIdle, 0.1f).Position(bar.transform, {{0, {}}});
    // The last key falls at the state's full 0.8 seconds. InBack lifts the bar slightly before it
    // drops.
    animator.AddState(BilliardsRoad::kGateOpen, 0.8f)
        .Position(bar.transform, {{0, {}}, {0.8f, {0, -kGateDrop, 0}, Ease::InBack}});
    table.doorAnimator = animator;
    table.completedVfx = AddEffect(root, {fx::Confetti(90), fx::Sparkle(kGold, 3)}, {{0, 3, kGateAt}});
}

void AddBoard(GameObject& root, BilliardsRoad& table) {
    GameObject& board = AddChild(root, "ScoreBoard", {{0, 6.6f, kGateAt + 0.3f}});
    AddModel(board, "Panel",
             {{mesh::RoundedBox({6.4f, 2.6f, 0.3f}, 0.3f), kInk, {}},
              {mesh::RoundedBox({6.8f, 3, 0.2f}, 0.35f), kWood, {0, 0, 0.1f}}});
    table.scoreBoard = board;
    // The text hangs on the root, not on the board, at 0.25 in front of the panel's face.
    table.scoreBoardText = kit::AddWorldLabel(root, "10/10", 2, {0, 6.6f, kGateAt - 0.1f});
}

// The component comes first because the helpers store their holes, gate and board in it.
void BuildBilliards(GameObject& root) {
    auto& table = root.Add<BilliardsRoad>();
    AddRoadFloor(AddChild(root, "Table", {}), RoadCurve::Straight({0, 0, kLength}));
    AddFelt(root);
    AddHoles(root, table);
    AddGate(root, table);
    AddBoard(root, table);
    AddTriggerBox(root, "Entry", {kRoadWidth, 3, 1}, {{0, 1.5f, kFeltFrom}})
        .gameObject.Add<BilliardsEnterTrigger>()
        .billiardsRoad = table;
    // Both points are in the root's space, so the view turns with the road. The camera looks down
    // at about 44 degrees, from behind the entry to just past the middle of the felt.
    const Vec3 camera{0, 24, -4}, looksAt{0, 0, 21};
    table.cameraPoint = AddChild(root, "CameraPoint", {camera, ToEuler(LookRotation(looksAt - camera))}).transform;
    table.cameraMoveDuration = 1;
    // This is z = 6, midway between the entry trigger at 3 and the first holes at 9.
    table.revivePoint = AddChild(root, "RevivePoint", {{0, Ball::kRadius, kFeltFrom + 3}}).transform;
}

}  // namespace

void AddBilliardsRoadItems() {
    using enum RoadTurnType;
    // The number must match `widePrefab` below, which is how the three turn types find this
    // builder.
    AddRoadItem(50, "road-billiards", BuildBilliards);
    AddRoadPieceKind(
        {.name = "billiards", .types = {LeftBilliardsRoad, ForwardBilliardsRoad, RightBilliardsRoad}, .widePrefab = 50},
        RoadCurve::Straight({0, 0, kLength}));
}

}  // namespace vorrkal
