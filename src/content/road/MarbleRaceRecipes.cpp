// The marble race: a straight track of five walled lanes, a start line with four rivals, a finish arch with the
// prize board beside it, and the crown over the leader.
#include "content/items/ItemKit.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Elements.h"
#include "content/ui/Theme.h"
#include "level/floor/RailLine.h"
#include "level/triggers/CameraTrigger.h"
#include "roads/rooms/MarbleRaceRoad.h"
#include "session/effects/CameraBillboard.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr float kLength = 80;
constexpr float kEntry = 3, kStartLine = 14, kFinishLine = 62, kPrizeOut = 67;
constexpr int kLanes = 5;
constexpr float kLaneWidth = kRoadWidth / kLanes;
constexpr float kDividerThickness = 0.3f, kDividerHeight = 0.9f;
constexpr float kArchHeight = 6.5f;
/// The waiting camera frames a point this far behind the start line, which keeps the line in the middle of the view.
constexpr float kStartViewBehind = 7;
constexpr Color kPlaceColors[kLanes] = {kGold, kSilver, kBronze, kSky, kPurple};
constexpr const char* kPlaceNames[kLanes] = {"1ST", "2ND", "3RD", "4TH", "5TH"};
constexpr int kPrizes[kLanes] = {30, 20, 12, 8, 5};

constexpr int kRacerLane = kLanes / 2;

float LaneX(int lane) { return (float(lane) - (kLanes - 1) / 2.f) * kLaneWidth; }
Color LaneColor(int lane) { return lane == kRacerLane ? kOrange : kSky; }

/// Low walls between the lanes, each one box from the start to the finish, so nothing catches on a seam.
void AddLaneDividers(GameObject& root) {
    const float length = kFinishLine + 1 - (kStartLine - 2);
    const Vec3 size{kDividerThickness, kDividerHeight, length};
    for (int i = 1; i < kLanes; ++i) {
        const float x = (float(i) - kLanes / 2.f) * kLaneWidth;
        const Vec3 at{x, kDividerHeight / 2, kStartLine - 2 + length / 2};
        auto& wall = AddSolidBox(root, "Divider", size, {at});
        MakeObstacle(wall);
        AddModel(wall.gameObject, "Look", mesh::RoundedBox(size, 0.12f), look::Glossy(kWhite));
    }
    // The player's lane stands out from the rivals'; the paint is for the eye alone.
    for (int lane = 0; lane < kLanes; ++lane) {
        Material paint = look::Surface(LaneColor(lane).WithAlpha(0.16f), Pattern::Chevrons, kWhite.WithAlpha(0.3f), 5);
        AddModel(root, "Lane", mesh::Plane({kLaneWidth - kDividerThickness, length}), paint,
                 {{LaneX(lane), 0.03f, kStartLine - 2 + length / 2}});
    }
}

/// Blocks behind the balls, and the start line under them. The blocks are one solid bar across the track, which
/// keeps the rest of the swarm out of the lanes.
void AddStartLine(GameObject& root) {
    MakeObstacle(AddSolidBox(root, "StartBar", {kRoadWidth, 1.2f, 0.6f}, {{0, 0.6f, kStartLine - 0.9f}}));
    AddModel(root, "StartLine", mesh::Plane({kRoadWidth, 0.7f}), look::Surface(kWhite, Pattern::Checker, kInk, 0.7f),
             {{0, 0.05f, kStartLine + 0.8f}});
    for (int lane = 0; lane < kLanes; ++lane)
        AddModel(root, "StartBlock", mesh::RoundedBox({kLaneWidth - 0.7f, 0.5f, 0.6f}, 0.2f), LaneColor(lane),
                 {{LaneX(lane), 0.25f, kStartLine - 0.9f}});
}

/// The arch over the finish with a chequered banner.
void AddFinishArch(GameObject& root) {
    const float span = kRoadWidth + 2 * RailLine::kThickness;
    AddModel(root, "FinishLine", mesh::Plane({kRoadWidth, 1.2f}), look::Surface(kWhite, Pattern::Checker, kInk, 0.6f),
             {{0, 0.05f, kFinishLine}});
    AddModel(root, "Arch",
             {{mesh::Cylinder(0.35f, kArchHeight), kRed, {-span / 2, kArchHeight / 2, kFinishLine}},
              {mesh::Cylinder(0.35f, kArchHeight), kRed, {span / 2, kArchHeight / 2, kFinishLine}},
              {mesh::RoundedBox({span + 1, 1.4f, 0.4f}, 0.2f), kRed, {0, kArchHeight, kFinishLine}}});
    AddModel(root, "Banner", mesh::Plane({span - 1, 1}), look::Surface(kWhite, Pattern::Checker, kInk, 0.5f),
             {{0, kArchHeight, kFinishLine - 0.22f}, {-90, 0, 0}});
}

/// What each place pays, on a board beside the track before the finish.
void AddPrizeBoard(GameObject& root, MarbleRaceRoad& race) {
    GameObject& board = AddChild(root, "PrizeBoard", {{kRoadWidth / 2 + 4, 0, kFinishLine - 16}, {0, -20, 0}});
    AddModel(
        board, "Posts",
        {{mesh::Cylinder(0.2f, 7), kSilver, {-2, 3.5f, 0.2f}}, {mesh::Cylinder(0.2f, 7), kSilver, {2, 3.5f, 0.2f}}});
    AddModel(board, "Plate", mesh::RoundedBox({5.4f, 6.6f, 0.3f}, 0.25f), kNavy, {{0, 4.6f, 0}});
    kit::AddWorldLabel(board, "PRIZES", 0.8f, {0, 7.3f, -0.3f}, kit::kHeading);
    for (int place = 0; place < kLanes; ++place) {
        const float y = 6.2f - 1.05f * float(place);
        kit::AddWorldLabel(board, kPlaceNames[place], 0.7f, {-1.2f, y, -0.3f}, kit::kLabel.Tinted(kPlaceColors[place]));
        race.prizeTexts.emplace_back(kit::AddWorldLabel(board, "", 0.7f, {1.3f, y, -0.3f}, kit::kLabel));
    }
}

GameObject& AddCrown(GameObject& root) {
    GameObject& crown = AddChild(root, "Crown", {{0, 2, kStartLine}});
    GameObject& model = AddChild(crown, "Model", {{}, {}, Vec3{0.8f}});
    std::vector<mesh::Piece> pieces{{mesh::Cylinder(0.7f, 0.45f), kGold}};
    for (int i = 0; i < 5; ++i) {
        const Vec3 at = AngleAxis(72.f * float(i), kUp) * kForward * 0.55f;
        pieces.push_back({mesh::Cone(0.2f, 0.6f), kGold, at + kUp * 0.5f});
        pieces.push_back({mesh::Sphere(0.11f), kRed, at + kUp * 0.85f});
    }
    AddModel(model, "Crown", mesh::Combine(pieces), look::Metal(kWhite));
    crown.Add<CameraBillboard>();
    return crown;
}

void AddCameras(GameObject& root, MarbleRaceRoad& race) {
    GameObject& view = AddTriggerBox(root, "CameraTrigger", {kRoadWidth, 6, 1}, {{0, 2, 1}}).gameObject;
    auto& trigger = view.Add<CameraTrigger>();
    trigger.settings.ExtraHeight = {.Value = 3, .Time = 1};
    trigger.settings.ExtraDistance = {.Value = 2, .Time = 1};
    race.cameraTrigger = trigger;
    GameObject& reset =
        AddTriggerBox(root, "CameraResetTrigger", {kRoadWidth, 6, 1}, {{0, 2, kFinishLine - 3}}).gameObject;
    race.cameraResetTrigger = reset.Add<CameraResetTrigger>();
    race.cameraPoint = AddChild(root, "CameraPoint", {{0, 0.5f, kStartLine - kStartViewBehind}}).transform;
}

void BuildMarbleRace(GameObject& root) {
    // On a child, so that the level's settings text reaches the race and not the floor.
    AddRoadFloor(root.AddChild("Floor"), RoadCurve::Straight({0, 0, kLength}));
    auto& race = root.Add<MarbleRaceRoad>();
    race.prizes.assign(std::begin(kPrizes), std::end(kPrizes));
    race.ballEnterCollider = AddTriggerBox(root, "Enter", {kRoadWidth, 3, 1.5f}, {{0, 1.5f, kEntry}});
    race.ballExitCollider = AddTriggerBox(root, "Exit", {kRoadWidth, 3, 1}, {{0, 1.5f, kFinishLine + 0.5f}});
    race.playerBallPoint =
        AddChild(root, "PlayerBallPoint", {{LaneX(kRacerLane), Ball::kRadius, kStartLine}}).transform;
    for (int lane = 0; lane < kLanes; ++lane) {
        if (lane != kRacerLane)
            race.aiPlayerPoints.emplace_back(
                AddChild(root, "AiPoint", {{LaneX(lane), Ball::kRadius, kStartLine}}).transform);
    }
    race.ballSpawnPoint = AddChild(root, "PrizeOut", {{0, 1, kPrizeOut}}).transform;
    race.crownTransform = AddCrown(root).transform;
    for (const float side : {-1.f, 1.f})
        race.confettis.emplace_back(AddParticles(root, "Confetti", fx::OnDemand(fx::Confetti()),
                                                 {{side * (kRoadWidth / 2 - 1), kArchHeight, kFinishLine}}));
    AddCameras(root, race);
    AddLaneDividers(root);
    AddStartLine(root);
    AddFinishArch(root);
    AddPrizeBoard(root, race);
    race.SetData({});
}

}  // namespace

void AddMarbleRaceItems() {
    using enum RoadTurnType;
    AddRoadItem(70, "road-marble-race", BuildMarbleRace, "marble_race");
    AddRoadPieceKind(
        {.name = "marble-race", .types = {MarbleRaceLeft, MarbleRaceForward, MarbleRaceRight}, .widePrefab = 70},
        RoadCurve::Straight({0, 0, kLength}));
}

}  // namespace vorrkal
