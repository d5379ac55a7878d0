/*
 * Builds the two level endings as road items: a sloped finish with chain walls and a flat puzzle
 * finish with one wall. `AddFinishItems` registers the builders; each adds its finish component
 * and then fills that component's fields with the objects it makes. The sloped finish carries two
 * alternatives, the pinball board and the road with its level end, under two content objects that
 * must exist before the helpers hang anything on them. Its ground, walls and level end are all
 * placed from `kStep`, the offset from one segment to the next, so they stay aligned when it
 * changes.
 */
#include "content/finish/FinishItems.h"

#include "content/art/Colliders.h"
#include "content/art/Particles.h"
#include "content/balls/BallTemplates.h"
#include "content/finish/FinishModels.h"
#include "content/finish/PinballBoard.h"
#include "content/finish/Shrine.h"
#include "content/items/ChainItems.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Theme.h"
#include "engine/core/Assets.h"
#include "level/data/MaterialContainer.h"
#include "level/data/ReachableLevelEnd.h"
#include "level/floor/FloorPiece.h"
#include "level/floor/RailLine.h"
#include "level/triggers/BallTrigger.h"
#include "roads/finish/ChainWall.h"
#include "roads/finish/EndlessFinishCreator.h"
#include "roads/finish/Finish.h"
#include "roads/finish/PuzzleLevelFinish.h"
#include "session/Layers.h"
#include "session/road/SpawnPoint.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr Vec3 kStep = EndlessFinishCreator::kSegmentStep;
constexpr int kSegmentCount = 8, kWallsPerSegment = 5;
// Measured along z, not along the surface of the slope; `OnSlope` turns such a distance into a
// point and a tilt.
constexpr float kWallSpacing = kStep.z / kWallsPerSegment;
constexpr float kPuzzleFinishLength = 30;

/// On the slope, that far ahead of a segment's start.
Placement OnSlope(float z) { return {kStep * (z / kStep.z), ToEuler(LookRotation(kStep))}; }

// Two poses are enough because a segment is straight. Both carry the slope's rotation, so a swept
// outline stands square to the ground.
std::vector<mesh::PathPose> SlopePoses(float from, float to) {
    return {{OnSlope(from).position, LookRotation(kStep)}, {OnSlope(to).position, LookRotation(kStep)}};
}

/// A segment's ground, in another colour for each wall, and its rails.
void AddSlope(GameObject& parent) {
    static constexpr Color kColors[kWallsPerSegment] = {kSky, kGreen, kYellow, kPink, kPurple};
    std::vector<mesh::Piece> fields;
    for (int i = 0; i < kWallsPerSegment; ++i) {
        // Strip i runs from i to i + 1 spacings, so neighbours share an edge and five strips fill
        // exactly one step.
        const auto poses = SlopePoses(kWallSpacing * float(i), kWallSpacing * float(i + 1));
        fields.push_back(
            {mesh::Sweep({{-kRoadWidth / 2 - 0.2f, 0}, {kRoadWidth / 2 + 0.2f, 0}}, poses), Lighter(kColors[i], 0.6f)});
    }
    const MeshPtr surface = mesh::Combine(fields);
    const Material arrows =
        look::Surface(kWhite, Pattern::Chevrons, Color::Hex(0xEAE6F2), Length(kStep) / kWallsPerSegment / 3);
    // The collider takes the very mesh that is drawn and sits on the same object, so the balls
    // roll on what is seen.
    AddFloorCollider(AddModel(parent, "Ground", surface, arrows).gameObject, *surface);
    for (const float side : {-1.f, 1.f}) {
        // The rails run 2 further in z than the ground and reach into the next segment, which
        // leaves no gap at the joint.
        const std::vector<Vec3> points = RailPoints(SlopePoses(0, kStep.z + 2), side);
        auto& rail =
            AddModel(parent, "Rail", RailMesh(points), MaterialContainer::Instance().RoadCornerMaterials.at(0));
        RailLine::AddCollider(rail.gameObject, points);
    }
}

// The lambda copies the colours because it runs after this call has returned. Wall i stands at i +
// 0.75 spacings: the first at 15% of the segment, the last at 95%, so balls get a short run before
// the first wall.
Template WallSet(const std::string& name, Color color, Color strained) {
    return {"ChainSet" + name, [=](GameObject& root) {
                for (int i = 0; i < kWallsPerSegment; ++i) {
                    GameObject& wall = AddChild(root, "Wall", OnSlope(kWallSpacing * (float(i) + 0.75f)));
                    AddLevelEndWall(wall, {{color, strained, kRed}});
                }
            }};
}

// The five sets differ in colour but share the same wall positions, so two of them in one segment
// would overlap. They are templates: no wall is made here.
AdditionalFinishRoad& AddWalls(GameObject& root) {
    auto& segment = root.Add<AdditionalFinishRoad>();
    segment.chainSets = {WallSet("Blue", kBlue, kPink), WallSet("Green", Darker(kGreen, 0.15f), kYellow),
                         WallSet("Purple", kPurple, kPink), WallSet("Navy", kNavy, kPurple),
                         WallSet("Teal", kTeal, kYellow)};
    segment.showCollider = AddTriggerBox(root, "Show", {kRoadWidth, 8, 1}, OnSlope(1));
    return segment;
}

void BuildSegment(GameObject& root) {
    AddSlope(root);
    AddWalls(root);
}

// The finish and the creator refer to each other, so both links are set here. The road starts
// inactive, with eight segments ready and a template from which more can be made.
void AddEndlessRoad(Finish& finish) {
    GameObject& road = finish.OtherContents->AddChild("EndlessRoad");
    road.SetActive(false);
    auto& creator = road.Add<EndlessFinishCreator>();
    finish.endlessFinishCreator = creator;
    creator.finish = finish;
    creator.additionalRoad = {"FinishSegment", BuildSegment};
    creator.spawnPointPrefab = {"LevelEndSpawnPoint", [](GameObject& root) { root.Add<SpawnPoint>(); }};
    // Segment i starts i whole steps from the finish, and the list keeps that order.
    for (int i = 0; i < kSegmentCount; ++i) {
        GameObject& segment = AddChild(road, "Segment", {kStep * float(i)});
        if (i > 0) AddSlope(segment);  // The first lies on the finish's own ground.
        creator.additionalRoadList.emplace_back(AddWalls(segment));
    }
}

BoxCollider& AddClaimTrigger(GameObject& parent, Vec3 size, Vec3 position) {
    BoxCollider& box = AddTriggerBox(parent, "Claim", size, {position});
    auto& claim = box.gameObject.Add<MoneyClaimTrigger>();
    // Paid before it goes: the level ends with its last ball, and after that nothing pays.
    claim.priceDuration = 0.02f;
    claim.removeDuration = 0.06f;
    return box;
}

/// Claims the balls that reach it, and lets none past.
BoxCollider& AddRoadEnd(GameObject& parent) {
    // The backstop spans z 1.5 to 5.5 and the claim box z -1 to 2. A ball is therefore inside the
    // claim box before the wall stops it, and stays in reach while it rests there.
    BoxCollider& wall = AddSolidBox(parent, "Backstop", {kRoadWidth, 10, 4}, {{0, 0, 3.5f}});
    // Multiplying the two bounce values keeps the rebound low: 0.5 against 0.4 gives 0.2.
    wall.material.bounceCombine = Combine::Multiply;
    return AddClaimTrigger(parent, {kRoadWidth, 10, 3}, {0, 0, 0.5f});
}

// Stands one step plus 2 along z from the finish, just past the end of the first slope. The camera
// point is pitched upwards, towards the prizes above the gate.
void AddLevelEnd(Finish& finish) {
    GameObject& end = AddChild(*finish.OtherContents, "LevelEnd", {kStep + kForward * 2.f});
    finish.finishObject = end.transform;
    finish.finishObjectList = AddEndObjects(end);
    finish.cameraPoint = AddChild(end, "CameraPoint", {{0, 2, -5}, {-14, 0, 0}}).transform;
    finish.exitCollider = AddTriggerBox(end, "Exit", {kRoadWidth, 10, 1}, {{0, 0, -0.5f}});

    // Both looks of the gate stand in the same place. The road end hangs under the gate too, so
    // hiding the gate also takes away its backstop and claim box.
    GameObject& gate = end.AddChild("Gate");
    finish.vortexFinish = AddVortexGate(gate);
    finish.lavaFinish = AddLavaGate(gate);
    AddRoadEnd(gate);
    AddModel(gate, "Sill", mesh::RoundedBox({kRoadWidth + 1, 1, 5}, 0.3f), kWhite, {{0, -0.95f, 0}});
    finish.defaultModels.emplace_back(gate);
    finish.reachableABModels.emplace_back(AddShrine(end));
}

void BuildFinish(GameObject& root) {
    auto& finish = root.Add<Finish>();
    finish.PinBallContent = root.AddChild("PinBallContent");
    finish.OtherContents = root.AddChild("OtherContents");
    finish.forceDirection = root.transform;
    // The two triggers meet at z = 0: "Show" covers -2 to 0 and "Entrance" 0 to 2, so balls coming
    // along +Z reach "Show" first.
    finish.enterCollider = AddTriggerBox(root, "Entrance", {kRoadWidth, 12, 2}, {{0, 2, 1}});
    finish.showCollider = AddTriggerBox(root, "Show", {kRoadWidth, 12, 2}, {{0, 2, -1}});
    finish.highscoreFlag = AddHighscoreFlag(root);
    const FinishArch arch = AddFinishArch(root);
    // The lambdas copy `arch`, but its members are references, so they still act on the banner and
    // confetti under this root.
    finish.onHideElements.Subscribe(finish, [arch] { arch.confetti.Clear(); });
    finish.onShowElements.Subscribe(finish, [arch] {
        // The camera dips as it follows the balls in, and the banner would hide the first wall from it.
        tween::Scale(arch.banner, arch.banner, 0, 0.25f).SetEase(Ease::InBack);
        arch.confetti.Play();
    });
    AddSlope(*finish.OtherContents);
    AddEndlessRoad(finish);
    AddLevelEnd(finish);
    AddPinballBoard(finish);

    // Balls that a wall holds back are claimed where they lie.
    finish.onBallsStopped.Subscribe(finish, [](ChainWall& wall) {
        // Relative to the wall the box spans z -60 to 4, which covers the queue behind it and a
        // little beyond.
        AddClaimTrigger(wall.gameObject, {kRoadWidth, 10, 64}, {0, 1, -28});
    });
}

// The wall stands 10 along the road and the end at 29 of 30, so the claim box spans 28 to 31 and
// catches balls before the floor runs out.
void BuildPuzzleFinish(GameObject& root) {
    auto& finish = root.Add<PuzzleLevelFinish>();
    finish.floorPiece = AddRoadFloor(root.AddChild("Floor"), RoadCurve::Straight({0, 0, kPuzzleFinishLength}));
    finish.finishChain = AddChainWall(AddChild(root, "Wall", {{0, 0, 10}}), {{kGold, kOrange, kRed}});
    GameObject& end = AddChild(root, "End", {{0, 0, kPuzzleFinishLength - 1}});
    AddVortexGate(end);
    AddRoadEnd(end);
}

}  // namespace

// The number given to `AddRoadItem` must equal `widePrefab` of the matching piece kind, and the
// curve must be as long as the ground its builder lays.
void AddFinishItems() {
    using enum RoadTurnType;
    AddRoadItem(80, "road-finish", BuildFinish);
    AddRoadPieceKind({.name = "finish", .types = {FinishLeft, FinishForward, FinishRight}, .widePrefab = 80},
                     RoadCurve::Straight(kStep));
    AddRoadItem(81, "road-puzzle-finish", BuildPuzzleFinish);
    AddRoadPieceKind({.name = "puzzle-finish",
                      .types = {PuzzleLevelFinishLeft, PuzzleLevelFinishForward, PuzzleLevelFinishRight},
                      .widePrefab = 81},
                     RoadCurve::Straight({0, 0, kPuzzleFinishLength}));
    AddPinballItems();
}

// Assigns to the shared instance, so a second call replaces what was there. The particle system is
// made anew for each effect built from the template.
void InstallReachableFinish() {
    ReachableLevelEnd& reachable = ReachableLevelEnd::Instance();
    reachable.DefaultData = ReadAsset("finish/stages.json");
    reachable.Rainbow = BallTemplate("RainbowBall", look::Glossy(kWhite, Pattern::Rainbow));
    reachable.NewRainbow = LevelEndBallTemplate();
    reachable.LevelEndBallFX = {"LevelEndBallFX",
                                [](GameObject& root) { root.Add<ParticleSystem>(fx::Sparkle(kYellow, 0.9f)); }};
}

}  // namespace vorrkal
