// The bottle throw road: a slope down to a glass bottle with a funnel, a staircase of numbered steps, and a run out.
#include "content/items/ItemKit.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Theme.h"
#include "engine/physics/Rigidbody.h"
#include "roads/rooms/BottleThrowRoad.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr int kSteps = 8;
constexpr float kLength = 72;
constexpr float kEntryEnd = 12, kPlatformEnd = 22, kStepLength = 5, kStepRise = 1;
constexpr float kStairsEnd = kPlatformEnd + kStepLength * (kSteps - 1);
/// The road falls evenly, so that the slopes in and out lie on its line and the staircase fits between them.
constexpr float kDrop = kLength * kStepRise * (kSteps - 1) / (kStairsEnd - kEntryEnd);
const RoadCurve kCurve = RoadCurve::Straight({0, -kDrop, kLength});

constexpr float kBottleZ = 17, kBottleRadius = BottleThrowRoad::kHopHeight, kBottleHeight = 6.5f;
constexpr float kWallThickness = 0.6f, kWallHeight = 2.4f;
constexpr float kCapLift = 3;

float RoadHeight(float z) { return -kDrop * z / kLength; }
float StepTop(int step) { return RoadHeight(kEntryEnd) - kStepRise * float(step); }
float StepStart(int step) { return step == 0 ? kEntryEnd : kPlatformEnd + kStepLength * float(step - 1); }
float StepEnd(int step) { return kPlatformEnd + kStepLength * float(step); }

Material BottleGlass() { return look::Glass(kGreen, 0.38f); }

/// Standing on its base, with its mouth at `kBottleHeight`: body, shoulder and neck.
MeshPtr BottleShape() {
    const float r = kBottleRadius, neck = 0.85f;
    return mesh::Lathe({{0, 0},
                        {r - 0.3f, 0},
                        {r, 0.3f},
                        {r, 3.9f},
                        {r - 0.4f, 4.6f},
                        {neck, 5.3f},
                        {neck, kBottleHeight - 0.2f},
                        {neck + 0.15f, kBottleHeight}},
                       32);
}

/// Balls heaped inside the glass.
std::vector<mesh::Piece> HeapOfBalls(Vec3 base, Vec3 up, Vec3 across) {
    static const Color colors[] = {kRed, kYellow, kBlue, kPink, kOrange, kTeal};
    std::vector<mesh::Piece> heap;
    for (int i = 0; i < 12; ++i) {
        const float height = 0.55f + float(i / 4) * 0.85f, side = float(i % 4) - 1.5f;
        heap.push_back({mesh::Sphere(0.45f), colors[i % 6], base + up * height + across * (side * 0.75f)});
    }
    return heap;
}

void AddSteps(BottleThrowRoad& road, GameObject& root) {
    const float base = StepTop(kSteps - 1) - 1.5f;
    for (int i = 0; i < kSteps; ++i) {
        const float top = StepTop(i), start = StepStart(i), end = StepEnd(i);
        // The platform reaches back under the slope in, so that no edge stands where the two meet.
        const float back = i == 0 ? start - 2 : start;
        const Vec3 size{kRoadWidth, top - base, end - back};
        GameObject& step = AddChild(root, "Step", {{0, top, (back + end) / 2}});
        step.Add<BoxCollider>(size, Vec3{0, -size.y / 2, 0});
        step.SetLayer(layer::kGround);
        const Color color = i % 2 ? kPurple : kPink;
        AddModel(step, "Block", mesh::RoundedBox(size, 0.12f), look::Plastic(color), {{0, -size.y / 2, 0}});
        AddModel(step, "Edge", mesh::RoundedBox({kRoadWidth, 0.12f, 0.5f}, 0.05f), kWhite,
                 {{0, 0.02f, size.z / 2 - 0.25f}});
        road.steps.emplace_back(step);
        // The platform's count lies between its front edge and the bottle, clear of both.
        const float labelAt = i == 0 ? (StepStart(0) + kBottleZ - kBottleRadius) / 2 - (back + end) / 2 : 0;
        WorldText& label = kit::AddWorldLabel(step, std::to_string(BottleThrowRoad::kBallCounts[size_t(i)]), 2.6f,
                                              {0, 0.08f, labelAt});
        label.transform.SetLocalRotation(Euler(90, 0, 0));
        label.color = kYellow;
        road.texts.emplace_back(label);
    }
}

/// One straight box on each side, from the platform to the foot of the stairs.
void AddWalls(GameObject& root) {
    const float top = StepTop(0) + kWallHeight, bottom = StepTop(kSteps - 1) - 1.5f;
    const float length = kStairsEnd - kEntryEnd;
    for (const float side : {-1.f, 1.f}) {
        const Vec3 size{kWallThickness, top - bottom, length};
        GameObject& wall =
            AddChild(root, "Wall",
                     {{side * (kRoadWidth + kWallThickness) / 2, (top + bottom) / 2, (kEntryEnd + kStairsEnd) / 2}});
        wall.Add<BoxCollider>(size);
        wall.SetLayer(layer::kWall);
        AddModel(wall, "Glass", mesh::RoundedBox(size, 0.2f), look::Glass(kSky, 0.3f));
        AddModel(wall, "Top", mesh::RoundedBox({kWallThickness + 0.1f, 0.3f, length}, 0.12f), kWhite,
                 {{0, size.y / 2, 0}});
    }
}

/// One trigger past each step's edge: the rolling bottle's front meets it as its middle passes the edge.
void AddDropTriggers(BottleThrowRoad& road, GameObject& root) {
    for (int i = 0; i + 1 < kSteps; ++i) {
        const float top = StepTop(i);
        road.dropTriggers.emplace_back(
            AddTriggerBox(root, "Drop", {kRoadWidth, 8, 0.4f}, {{0, top + 2, StepEnd(i) + kBottleRadius}}));
    }
}

/// The standing bottle under its funnel, and the cap that comes down on it: the first two clips of the road.
void AddStandingBottle(BottleThrowRoad& road, GameObject& root) {
    const Vec3 foot{0, StepTop(0), kBottleZ};
    GameObject& stand = AddChild(root, "AnimatedBottle", {});
    road.animationObjects = stand;
    AddShadow(stand, Vec2{kBottleRadius * 2.4f}, foot + kUp * 0.03f);
    GameObject& body = AddModel(stand, "Glass", BottleShape(), BottleGlass(), {foot}).gameObject;
    GameObject& funnel = AddModel(body, "Funnel", mesh::Lathe({{0.9f, 0}, {2.6f, 1.6f}, {2.7f, 1.8f}}, 32),
                                  look::Plastic(kOrange), {{0, kBottleHeight + 0.2f, 0}})
                             .gameObject;
    GameObject& cap =
        AddModel(body, "Cap", mesh::Cylinder(1.05f, 0.6f, 0.2f), kRed, {{0, kBottleHeight + kCapLift, 0}}).gameObject;
    GameObject& balls = AddModel(body, "Balls", HeapOfBalls({}, kUp, kRight)).gameObject;
    balls.SetActive(false);
    road.bottleBalls = balls;

    auto& animator = stand.Add<Animator>();
    const Vec3 capOn{0, kBottleHeight + 0.1f, 0}, capUp{0, kBottleHeight + kCapLift, 0};
    animator.AddState("Idle", 1).Visible(cap, 100).Visible(funnel, 0);
    animator.AddState("kapak", 0.6f)
        .Visible(funnel, 100)
        .Visible(cap, 0)
        .Position(cap.transform, {{0, capUp}, {0.45f, capOn, Ease::InQuad}})
        .Event(0.58f, "bottle_top_finished");
    // It hops and tips over to the right, and comes to lie with its middle where it stood.
    const float half = kBottleHeight / 2;
    animator.AddState("Jump", 0.9f)
        .Visible(funnel, 100)
        .Visible(cap, 0)
        .Position(cap.transform, {{0, capOn}})
        .Position(body.transform, {{0, foot}, {0.4f, foot + kUp * 3.5f}, {0.9f, foot + Vec3{-half, kBottleRadius, 0}}})
        .Rotation(body.transform, {{0.1f, {}}, {0.9f, {0, 0, -90}, Ease::InQuad}})
        .Event(0.88f, "bottle_jump_finished");
    road.roadAnimator = animator;
    road.roadAnimationEventListener = stand.Add<AnimationEventListener>();
}

/// The capped bottle on its side, which rolls down the stairs; hidden until the standing one has tipped over.
void AddRollingBottle(BottleThrowRoad& road, GameObject& root) {
    GameObject& bottle = AddChild(root, "Bottle", {{0, StepTop(0) + kBottleRadius, kBottleZ}, {0, -90, 0}});
    bottle.Add<Rigidbody>().SetKinematic(true);
    auto& body = bottle.Add<SphereCollider>(kBottleRadius);
    body.SetEnabled(false);
    road.bottleCollider = body;
    road.bottle = bottle.transform;

    GameObject& squash = AddChild(bottle, "Squash", {{}, {0, 90, 0}});
    GameObject& model = AddChild(squash, "Model", {});
    const float half = kBottleHeight / 2;
    AddModel(model, "Glass", BottleShape(), BottleGlass(), {{-half, 0, 0}, {0, 0, -90}});
    AddModel(model, "Cap", mesh::Cylinder(1.05f, 0.6f, 0.2f), kRed, {{half + 0.1f, 0, 0}, {0, 0, -90}});
    AddModel(model, "Balls", HeapOfBalls({0, -kBottleRadius, 0}, kUp * 0.9f, kRight * 1.6f));
    road.bottleModel = model.transform;
    auto& hop = bottle.Add<Animator>();
    hop.AddState("Idle", 1);
    hop.AddState("BottleJumpAnimation", 0.3f)
        .Scale(squash.transform, {{0, Vec3{1}}, {0.1f, {1.08f, 0.8f, 1.08f}}, {0.3f, Vec3{1}, Ease::OutBack}});
    road.bottleAnimator = hop;
    road.ballSpawnHelper = AddChild(bottle, "SpawnHelper", {}).transform;
    road.bottleBreakParticle =
        AddEffect(bottle, {fx::Debris({kGreen, kWhite, kSky}, 40), fx::Flash(kWhite, 6), fx::Shockwave(kGreen, 8)});
    bottle.SetActive(false);
}

void BuildBottleThrow(GameObject& root) {
    auto& road = root.Add<BottleThrowRoad>();
    road.vacuumPower = 150;
    AddRoadFloor(root, RoadCurve::Straight({0, RoadHeight(kEntryEnd), kEntryEnd}));
    GameObject& out = AddChild(root, "RunOut", {{0, StepTop(kSteps - 1), kStairsEnd}});
    AddRoadFloor(out, RoadCurve::Straight({0, RoadHeight(kLength) - StepTop(kSteps - 1), kLength - kStairsEnd}));
    AddSteps(road, root);
    AddWalls(root);
    AddDropTriggers(road, root);
    AddStandingBottle(road, root);
    AddRollingBottle(road, root);

    road.enterCollider = AddTriggerBox(root, "Enter", {kRoadWidth, 4, 1.5f}, {{0, RoadHeight(5) + 2, 5}});
    road.exitCollider =
        AddTriggerBox(root, "Exit", {kRoadWidth, 4, 1.5f}, {{0, RoadHeight(kStairsEnd + 6) + 2, kStairsEnd + 6}});
    const Vec3 mouth{0, StepTop(0) + kBottleHeight + 1, kBottleZ};
    road.bottleEnter = AddChild(root, "Mouth", {mouth}).transform;
    road.bottleEnterCollider = AddChild(root, "MouthTrigger", {mouth}).Add<SphereCollider>(2.2f);
    road.bottleEnterCollider->isTrigger = true;
    road.cameraPoint = AddChild(root, "CameraPoint", {{0, StepTop(0), kBottleZ + 3}}).transform;
    road.cameraPoint2 = AddChild(root, "CameraPoint2", {{0, StepTop(kSteps - 1) + 2, kStairsEnd}}).transform;

    GameObject& confetti = AddChild(root, "Confetti", {});
    for (const float side : {-1.f, 1.f})
        road.confettis.emplace_back(AddEffect(confetti, {fx::Confetti(60)}, {{side * 4, 1, 0}}));
}

}  // namespace

void AddBottleThrowRoadItems() {
    using enum RoadTurnType;
    AddRoadItem(61, "road-bottle-throw", BuildBottleThrow);
    AddRoadPieceKind(
        {.name = "bottle-throw", .types = {BottleThrowLeft, BottleThrowForward, BottleThrowRight}, .widePrefab = 61},
        kCurve);
}

}  // namespace vorrkal
