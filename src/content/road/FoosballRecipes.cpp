// The foosball room: a walled pitch with a bar of swinging teammates, and a keeper before the goal.
#include "content/items/ItemKit.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Theme.h"
#include "roads/rooms/FoosballRoad.h"

namespace vorrkal {
namespace {

using namespace theme;

// Distances run along the road from the start of the piece. The goal reaches back to 42 + 3.5 =
// 45.5, which leaves 4.5 units of road behind its net.
constexpr float kLength = 50;
constexpr float kPitchFrom = 4, kGoalLine = 42, kGoalDepth = 3.5f;
constexpr float kMouthHalf = 3, kPostRadius = 0.3f;
constexpr float kBarAt = 24, kRodHeight = 3.2f;
constexpr Color kGrass = Color::Hex(0x3DBE4E);
const float kTeammatesX[] = {-4, 0, 4};

/// Striped grass with its white lines; the ground underneath stays the road's.
void AddPitch(GameObject& root) {
    // The grass runs from the pitch's start to the back of the goal: 42 + 3.5 - 4 = 41.5 long,
    // centred at 24.75. It lies at 0.015 and the lines at 0.03, so that neither sinks into the
    // surface under it.
    const float length = kGoalLine + kGoalDepth - kPitchFrom, middle = (kPitchFrom + kGoalLine + kGoalDepth) / 2;
    AddModel(root, "Grass", mesh::Plane({kRoadWidth + 0.2f, length}),
             look::Surface(kGrass, Pattern::Bands, Darker(kGrass, 0.1f), 5), {{0, 0.015f, middle}});
    const Material chalk = look::Flat(kWhite.WithAlpha(0.85f));
    AddModel(root, "Lines",
             mesh::Combine({{mesh::Box({kRoadWidth - 1, 0.01f, 0.25f}), kWhite, {0, 0.03f, kBarAt - 6}},
                            {mesh::Torus(2.6f, 0.12f), kWhite, {0, 0.03f, kBarAt - 6}, {0, 0, 0}, {1, 0.05f, 1}},
                            {mesh::Box({2 * kMouthHalf + 3, 0.01f, 0.25f}), kWhite, {0, 0.03f, kGoalLine - 4}},
                            {mesh::Box({0.25f, 0.01f, 4}), kWhite, {-kMouthHalf - 1.5f, 0.03f, kGoalLine - 2}},
                            {mesh::Box({0.25f, 0.01f, 4}), kWhite, {kMouthHalf + 1.5f, 0.03f, kGoalLine - 2}}}),
             chalk);
}

/// A rigid peg figure that hangs from the rod, as at a table: head over the rod, body and boots below it.
void AddPegFigure(GameObject& parent, Color shirt) {
    // The origin is the rod, not the feet. The boots end at -2.75 - 0.225 = -2.975, so a figure
    // hung at the rod's height of 3.2 clears the ground by about 0.2; a lower rod or longer body
    // has to keep that gap.
    AddModel(parent, "Figure",
             {{mesh::Sphere(0.62f), kCream, {0, 0.75f, 0}},
              {mesh::Capsule(0.62f, 2.3f), shirt, {0, -0.75f, 0}},
              {mesh::RoundedBox({1.1f, 1.1f, 0.7f}, 0.25f), kInk, {0, -2.3f, 0}},
              {mesh::RoundedBox({1.1f, 0.45f, 1.3f}, 0.2f), kInk, {0, -2.75f, 0.25f}}});
}

// Each teammate is a chain of objects: the outer one slides, the swing inside it turns about the
// rod, and the figure and its sensor hang from the innermost. Keeping slide and swing on separate
// transforms lets either change without disturbing the other.
void AddBar(GameObject& root, FoosballRoad& room) {
    GameObject& barObject = AddChild(root, "Bar", {{0, 0, kBarAt}});
    auto& bar = barObject.Add<FoosballBar>();
    AddModel(barObject, "Rod",
             {{mesh::Cylinder(0.18f, kRoadWidth + 4), kSilver, {0, kRodHeight, 0}, {0, 0, 90}},
              {mesh::Cylinder(0.45f, 1.4f), kInk, {-kRoadWidth / 2 - 2.2f, kRodHeight, 0}, {0, 0, 90}},
              {mesh::Cylinder(0.45f, 1.4f), kInk, {kRoadWidth / 2 + 2.2f, kRodHeight, 0}, {0, 0, 90}}});
    for (const float x : kTeammatesX) {
        GameObject& mate = AddChild(barObject, "Teammate", {{x, kRodHeight, 0}});
        auto& teammate = mate.Add<FoosballTeammate>();
        GameObject& swing = AddChild(mate, "Swing", {{}, FoosballBar::kDefaultEuler});
        // Undoes the swing's rest, so that the figure stands upright there and kicks about the rod.
        GameObject& upright =
            AddChild(swing, "Upright", {{}, ToEuler(glm::inverse(Euler(FoosballBar::kDefaultEuler)))});
        AddPegFigure(upright, kBlue);
        // The sensor hangs under the same object as the figure, so it follows the boots through a
        // kick. At rest it reaches from 3.3 to 1.1 below the rod, that is from just under the
        // ground to 2.1 above it, where the balls roll.
        auto& sensor = upright.AddChild("Boots").Add<BoxCollider>(Vec3{1.5f, 2.2f, 1.4f}, Vec3{0, -2.2f, 0.1f});
        sensor.isTrigger = true;
        sensor.gameObject.Add<FoosballTeammateTrigger>();
        teammate.MoveTransform = mate.transform;
        teammate.RotateTransform = swing.transform;
        teammate.GoalCollider = sensor;
        bar.teammates.emplace_back(teammate);
    }
    // Both targets lie inside the goal's trigger, at 43.8 along the road and well within the
    // mouth's half width of 3. They belong to the room and not to the bar, so they stay put if the
    // bar's object moves.
    for (const float x : {-1.6f, 1.6f})
        bar.targetPoints.emplace_back(AddChild(root, "CarryTarget", {{x, Ball::kRadius, kGoalLine + 1.8f}}).transform);
    bar.extraGoalDirectionAmount = 3;
    bar.fireEffect = AddEffect(root, {fx::Fire(), fx::Sparks(kOrange, 10)}, {}, false);
    bar.fireEffect->gameObject.SetActive(false);
    room.foosballBar = bar;
}

/// Posts, a crossbar and a net round the goal; walls close the goal line on both sides of it.
void AddGoal(GameObject& root, FoosballRoad& room) {
    // Each wall fills the gap from the post's outer edge, 3.3 from the middle, to the road's edge.
    // Its centre is therefore 3.3 plus half its width, and the road has to be wider than 6.6 for
    // any wall to remain.
    const float back = kGoalLine + kGoalDepth, wallWidth = kRoadWidth / 2 - kMouthHalf - kPostRadius;
    const float wallX = kMouthHalf + kPostRadius + wallWidth / 2;
    for (const float side : {-1.f, 1.f}) {
        // The colliders here and the models below are placed separately from the same constants,
        // so a change to one needs the same change in the other.
        MakeObstacle(AddSolidBox(root, "GoalWall", {wallWidth, 2.4f, 0.6f}, {{side * wallX, 1.2f, kGoalLine}}));
        MakeObstacle(AddSolidBox(root, "NetSide", {0.3f, 2.4f, kGoalDepth},
                                 {{side * (kMouthHalf + 0.4f), 1.2f, kGoalLine + kGoalDepth / 2}}));
        MakeObstacle(AddChild(root, "Post", {{side * (kMouthHalf + kPostRadius), 1.4f, kGoalLine}})
                         .Add<CapsuleCollider>(kPostRadius, 2.8f));
    }
    MakeObstacle(AddSolidBox(root, "NetBack", {2 * kMouthHalf + 1, 2.4f, 0.3f}, {{0, 1.2f, back}}));
    AddModel(root, "GoalWalls",
             {{mesh::RoundedBox({wallWidth, 2.4f, 0.6f}, 0.2f), kWhite, {-wallX, 1.2f, kGoalLine}},
              {mesh::RoundedBox({wallWidth, 2.4f, 0.6f}, 0.2f), kWhite, {wallX, 1.2f, kGoalLine}},
              {mesh::Cylinder(kPostRadius, 2.8f), kWhite, {-kMouthHalf - kPostRadius, 1.4f, kGoalLine}},
              {mesh::Cylinder(kPostRadius, 2.8f), kWhite, {kMouthHalf + kPostRadius, 1.4f, kGoalLine}},
              {mesh::Cylinder(kPostRadius, 2 * kMouthHalf + 1.2f), kWhite, {0, 2.8f, kGoalLine}, {0, 0, 90}}});
    const Material net = look::Surface(kWhite.WithAlpha(0.55f), Pattern::Checker, kWhite.WithAlpha(0.15f), 3);
    AddModel(
        root, "Net",
        mesh::Combine(
            {{mesh::Box({2 * kMouthHalf + 1, 2.6f, 0.05f}), kWhite, {0, 1.3f, back}},
             {mesh::Box({0.05f, 2.6f, kGoalDepth}), kWhite, {-kMouthHalf - 0.45f, 1.3f, kGoalLine + kGoalDepth / 2}},
             {mesh::Box({0.05f, 2.6f, kGoalDepth}), kWhite, {kMouthHalf + 0.45f, 1.3f, kGoalLine + kGoalDepth / 2}},
             {mesh::Box({2 * kMouthHalf + 1, 0.05f, kGoalDepth}), kWhite, {0, 2.8f, kGoalLine + kGoalDepth / 2}}}),
        net);
    // The trigger spans 42.7 to 45.2, so it begins inside the goal rather than on the line, and
    // ends just before the back net's collider.
    room.goalCollider = AddTriggerBox(root, "Goal", {2 * kMouthHalf, 2.4f, kGoalDepth - 1},
                                      {{0, 1.2f, kGoalLine + kGoalDepth / 2 + 0.2f}});
    for (const float side : {-1.f, 1.f})
        room.confettis.emplace_back(AddEffect(root, {fx::Confetti(60)}, {{side * (kMouthHalf + 1), 3, kGoalLine}}));
    room.ballSpawnPoint = AddChild(root, "BallSpawnPoint", {{0, Ball::kRadius, back + 2}}).transform;
}

// The keeper stands at 40.8, in front of the goal line. Its body is kinematic, so balls that
// strike it cannot push it away.
void AddKeeper(GameObject& root, FoosballRoad& room) {
    constexpr float kKeeperAt = kGoalLine - 1.2f;
    GameObject& keeperObject = AddChild(root, "Goalkeeper", {{0, 0, kKeeperAt}});
    auto& keeper = keeperObject.Add<FoosballGoalkeeper>();
    keeperObject.Add<Rigidbody>(BodySettings{.isKinematic = true});
    // The box is 2.2 wide before a mouth of 6, so 3.8 units stay open wherever the keeper stands
    // within it.
    MakeObstacle(keeperObject.Add<BoxCollider>(Vec3{2.2f, 2.6f, 1}, Vec3{0, 1.3f, 0}));
    AddPegFigure(AddChild(keeperObject, "Peg", {{0, kRodHeight, 0}}), kOrange);
    AddModel(keeperObject, "Gloves",
             {{mesh::Sphere(0.42f), kYellow, {-1, 1.2f, 0.2f}}, {mesh::Sphere(0.42f), kYellow, {1, 1.2f, 0.2f}}});
    // The quarter turn points this transform's forward axis across the road, along the mouth.
    // Despite its name it lies at the keeper's own distance, not at the goal line.
    keeper.goalLine = AddChild(root, "GoalLine", {{0, Ball::kRadius, kKeeperAt}, {0, 90, 0}}).transform;
    keeper.goalkeeperStartPoint = AddChild(root, "KeeperStart", {{0, 0, kKeeperAt}}).transform;
    keeper.radius = 0.3f;
    room.goalkeeper = keeper;
}

// The room component comes first because the builders below store their parts in it.
void BuildFoosball(GameObject& root) {
    auto& room = root.Add<FoosballRoad>();
    AddRoadFloor(AddChild(root, "Floor", {}), RoadCurve::Straight({0, 0, kLength}));
    AddPitch(root);
    AddBar(root, room);
    AddGoal(root, room);
    AddKeeper(root, room);
    room.ballEnterCollider = AddTriggerBox(root, "Entry", {kRoadWidth, 3, 1}, {{0, 1.5f, kPitchFrom}});
    room.playerBallPoint = AddChild(root, "KickOff", {{0, Ball::kRadius, kPitchFrom + 8}}).transform;
    // Looking down steeply enough that the goal stands clear of the HUD's top band.
    room.cameraPoint = AddChild(root, "CameraPoint", {{0, 0, kPitchFrom + 7}, {-12, 0, 0}}).transform;
    room.spawnBallCount = 20;
    Material spot = look::Decal(kWhite.WithAlpha(0.9f), Pattern::Ring);
    spot.order = -2;
    // The spot marks the kick-off point, so both use the same distance, 12 along the road.
    AddModel(root, "Spot", mesh::Quad(Vec2{2.2f}), spot, {{0, 0.03f, kPitchFrom + 8}, {90, 0, 0}});
}

}  // namespace

void AddFoosballRoadItems() {
    using enum RoadTurnType;
    AddRoadItem(51, "road-foosball", BuildFoosball);
    // The prefab number ties this kind to the item registered above, and its curve has to keep the
    // length of the floor that the builder lays.
    AddRoadPieceKind({.name = "foosball", .types = {FoosBallLeft, FoosBallForward, FoosBallRight}, .widePrefab = 51},
                     RoadCurve::Straight({0, 0, kLength}));
}

}  // namespace vorrkal
