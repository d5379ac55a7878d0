// The cannon road: a funnel into the cannon's hopper, a chasm it shoots over, and a landing with a target.
#include "content/items/ItemKit.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Theme.h"
#include "roads/rooms/CannonRoad.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr float kLength = 70;
// The chasm is 16 long, and the target lies 14 past its far edge.
constexpr float kChasmStart = 24, kChasmEnd = 40, kLanding = 54;
constexpr float kHopperFront = 16, kHopperDepth = 5, kHopperHalfWidth = 3.5f, kHopperHeight = 4.2f;
// The tray's centre is 0.6 above the hopper's top, so the glass, 1.3 high, appears to rest on it.
constexpr float kTrayHeight = kHopperHeight + 0.6f, kTrayZ = kHopperFront + 2.2f;
// Keep this odd: the cannon ball takes the middle point, which lies at x = 0 only when there are
// as many points on its left as on its right.
constexpr int kDisplayBalls = 5;
constexpr float kGuideStart = 6;
constexpr float kBarrelPitch = 35;
const Vec3 kBarrelFoot{0, kHopperHeight, kHopperFront + kHopperDepth + 1.5f};
// A negative pitch tilts the barrel up. At 35 degrees, 4.5 along it from the foot (0, 4.2, 22.5)
// gives about (0, 6.8, 26.2), already over the chasm. It is computed from `kBarrelFoot`, so it
// must stay below it.
const Vec3 kMuzzle = kBarrelFoot + Euler(-kBarrelPitch, 0, 0) * kForward * 4.5f;

// `side` is -1 or 1 and mirrors the guide. The pair narrows from the road's edges to the hopper's
// width, which steers the balls to its front.
void AddGuide(GameObject& root, float side) {
    const Vec3 from{side * (kRoadWidth / 2 - 0.3f), 0, kGuideStart}, to{side * kHopperHalfWidth, 0, kHopperFront};
    const Vec3 middle = (from + to) / 2.f;
    // The extra 0.6 carries the box 0.3 past each end, so that no gap opens at the hopper's
    // corner.
    const float length = Distance(from, to) + 0.6f;
    GameObject& guide = AddChild(root, "Guide", {middle + kUp * 0.8f, ToEuler(LookRotation(to - from))});
    auto& collider = guide.Add<BoxCollider>(Vec3{0.6f, 1.6f, length});
    MakeObstacle(collider);
    AddModel(guide, "Look", mesh::RoundedBox({0.6f, 1.6f, length}, 0.25f),
             look::Surface(kYellow, Pattern::Hazard, kInk, 1.5f));
}

/// The hopper with its dark mouth, the wheeled carriage and the barrel, aimed over the chasm.
void AddCannonBody(GameObject& root) {
    // The box is solid to the floor, and its mouth is only a dark disc on the front face, standing
    // slightly proud of it so that the two surfaces don't flicker.
    const Vec3 hopperSize{kHopperHalfWidth * 2, kHopperHeight, kHopperDepth};
    GameObject& hopper = AddChild(root, "Hopper", {{0, kHopperHeight / 2, kHopperFront + kHopperDepth / 2}});
    hopper.Add<BoxCollider>(hopperSize);
    hopper.SetLayer(layer::kWall);
    AddModel(
        hopper, "Box",
        {{mesh::RoundedBox(hopperSize, 0.4f), kNavy, {}},
         {mesh::RoundedBox({hopperSize.x + 0.3f, 0.5f, hopperSize.z + 0.3f}, 0.2f), kGold, {0, kHopperHeight / 2, 0}}});
    AddModel(hopper, "Mouth", mesh::Cylinder(2.5f, 0.1f, 0), look::Flat(Color::Hex(0x0D0A2A)),
             {{0, -0.1f, -kHopperDepth / 2 - 0.02f}, {90, 0, 0}});
    AddModel(hopper, "Rim", mesh::Torus(2.55f, 0.3f), kGold, {{0, -0.1f, -kHopperDepth / 2 - 0.05f}, {90, 0, 0}});

    // The carriage's origin is the barrel's foot, 4.2 up, so its parts hang below it. The wheels,
    // of radius 1.6, are centred 1.6 above the floor and just touch it.
    GameObject& carriage = AddChild(root, "Carriage", {kBarrelFoot});
    for (const float side : {-1.f, 1.f})
        AddModel(carriage, "Wheel",
                 {{mesh::Cylinder(1.6f, 0.6f, 0.15f), kBrown, {}, {0, 0, 90}},
                  {mesh::Cylinder(0.5f, 0.7f, 0.1f), kGold, {}, {0, 0, 90}}},
                 {{side * 2.2f, -kHopperHeight + 1.6f, 0}});
    AddModel(carriage, "Axle", mesh::Cylinder(0.3f, 4.4f), kSilver, {{0, -kHopperHeight + 1.6f, 0}, {0, 0, 90}});
    AddModel(carriage, "Stand", mesh::RoundedBox({2.6f, kHopperHeight - 1, 2.4f}, 0.3f), kNavy,
             {{0, -kHopperHeight / 2 + 0.2f, 0}});
}

/// The barrel, which kicks back as it shoots; its object holds the merging clip.
GameObject& AddBarrel(GameObject& root) {
    // The object's origin is the foot and its z axis runs along the bore, so the parts are placed
    // by their distance up the barrel. The tube ends at 4.75, and the bore's disc shows just past
    // that.
    GameObject& barrel = AddChild(root, "Barrel", {kBarrelFoot, {-kBarrelPitch, 0, 0}});
    AddModel(barrel, "Tube",
             {{mesh::Cylinder(1.3f, 5.5f, 0.3f), kInk, {0, 0, 2}, {90, 0, 0}},
              {mesh::Torus(1.3f, 0.32f), kGold, {0, 0, 4.7f}, {90, 0, 0}},
              {mesh::Sphere(1.45f), kInk, {0, 0, -0.6f}}});
    AddModel(barrel, "Bore", mesh::Cylinder(0.95f, 0.1f, 0), look::Flat(Color::Hex(0x0D0A2A)),
             {{0, 0, 4.76f}, {90, 0, 0}});
    return barrel;
}

/// The glass tray on the hopper that shows the swallowed balls, and the point of the cannon ball among them.
void AddTray(CannonRoad& cannon, GameObject& root) {
    GameObject& tray = AddChild(root, "Tray", {{0, kTrayHeight, kTrayZ}});
    AddModel(tray, "Glass", mesh::RoundedBox({kDisplayBalls * 1.1f + 0.6f, 1.3f, 1.5f}, 0.4f), look::Glass(kSky, 0.3f));
    for (int i = 0; i < kDisplayBalls; ++i) {
        // Centres the row on the tray: five points at -2.2, -1.1, 0, 1.1 and 2.2.
        const float x = (float(i) - float(kDisplayBalls - 1) / 2) * 1.1f;
        cannon.ballPoints.emplace_back(AddChild(tray, "BallPoint", {{x, 0, 0}}).transform);
    }
    // The middle point is both a display point and the cannon ball's holder, so the merging clip
    // has to leave it out when it gathers the others.
    cannon.animatedCannonBall = cannon.ballPoints[kDisplayBalls / 2];
    GameObject& ball = AddModel(cannon.animatedCannonBall->gameObject, "CannonBall", mesh::Sphere(0.9f),
                                look::Glossy(kRed, Pattern::Stars, kYellow, kWhite))
                           .gameObject;
    AddTrail(ball, kOrange, 1.4f, 0.4f);
    cannon.cannonBall = ball.transform;
    // The ball starts hidden, and the merging clip moves and scales only its holder, so showing it
    // is a separate step.
    ball.SetActive(false);
}

/// Every ball of the tray rolls into the middle, the cannon ball swells, climbs into the barrel, and the barrel kicks.
void AddMergeClip(CannonRoad& cannon, GameObject& root, GameObject& barrel) {
    // The animator sits on the root because its clip moves both the tray's points and the barrel.
    // It reads the points' places as they are now, so the tray must be built first.
    auto& animator = root.Add<Animator>();
    animator.AddState("Idle", 1);
    AnimationClip& clip = animator.AddState(CannonRoad::MERGE_HASH, 1.2f);
    for (const auto& point : cannon.ballPoints) {
        if (point == cannon.animatedCannonBall) continue;
        // The keys are in the tray's space, where zero is the middle point. The balls arrive at
        // 0.45 seconds and are down to a fifth of their size by 0.5, as the cannon ball swells
        // over them.
        clip.Position(*point, {{0, point->LocalPosition()}, {0.45f, {}, Ease::InQuad}});
        clip.UniformScale(*point, {{0.3f, 1}, {0.5f, 0.2f}});
    }
    Transform& holder = *cannon.animatedCannonBall;
    // The tray is not rotated, so taking away its position turns the muzzle into the tray's space.
    // Going 1.2 back down the bore then leaves the ball inside the tube, at about (0, 1.3, 7).
    const Vec3 inBarrel = kMuzzle - Vec3{0, kTrayHeight, kTrayZ} - Euler(-kBarrelPitch, 0, 0) * kForward * 1.2f;
    // The ball waits until 0.5 seconds and is in the barrel at 0.95, the moment the kick starts.
    // The barrel jumps back 0.8 in 0.07 seconds and eases home by the end of the state, so
    // changing one of these times means moving the others.
    clip.Position(holder, {{0.5f, {}}, {0.95f, inBarrel, Ease::InOutQuad}})
        .UniformScale(holder, {{0.3f, 0.6f}, {0.55f, 1.15f, Ease::OutBack}})
        .Position(barrel.transform, {{0.95f, kBarrelFoot},
                                     {1.02f, kBarrelFoot - Euler(-kBarrelPitch, 0, 0) * kForward * 0.8f},
                                     {1.2f, kBarrelFoot}});
    cannon.cannonAnimator = animator;
    // While the animator is off, the barrel and the points keep the places they were built with.
    // It must be enabled before the merge can play.
    animator.SetEnabled(false);
}

void AddChasm(GameObject& root) {
    const float span = kChasmEnd - kChasmStart;
    AddModel(root, "Water", mesh::Plane({kRoadWidth + 6, span}), look::Surface(kBlue, Pattern::Waves, kSky, 4, kWhite),
             {{0, -4, (kChasmStart + kChasmEnd) / 2}});
    // Each cliff is 1 deep and shifted half of that away from the water, so its face lines up with
    // the floor's end. Its top, at -0.1, stays under the road's surface.
    for (const float z : {kChasmStart, kChasmEnd})
        AddModel(root, "Cliff", mesh::RoundedBox({kRoadWidth + 1, 4, 1}, 0.2f), kBrown,
                 {{0, -2.1f, z + (z == kChasmStart ? -0.5f : 0.5f)}});
    // Balls that the burst blows back stop here, and never roll out over the water.
    GameObject& kerb = AddChild(root, "Kerb", {{0, 0.7f, kChasmEnd + 0.4f}});
    MakeObstacle(kerb.Add<BoxCollider>(Vec3{kRoadWidth, 1.4f, 0.8f}));
    AddModel(kerb, "Look", mesh::RoundedBox({kRoadWidth, 1.4f, 0.8f}, 0.3f),
             look::Surface(kWhite, Pattern::Hazard, kRed, 1.5f));
}

// The barrel and the tray must exist before the merging clip, which animates both.
void BuildCannonRoad(GameObject& root) {
    auto& cannon = root.Add<CannonRoad>();
    cannon.pullForce = 1500;
    // Only this near floor, up to the chasm, is handed to the cannon. The landing is a separate
    // floor, laid from its own origin at 40 for the remaining 30, and nothing is laid between
    // them.
    cannon.floorPiece = AddRoadFloor(root.AddChild("Floor"), RoadCurve::Straight({0, 0, kChasmStart}));
    AddRoadFloor(AddChild(root, "Landing", {{0, 0, kChasmEnd}}), RoadCurve::Straight({0, 0, kLength - kChasmEnd}));
    for (const float side : {-1.f, 1.f}) AddGuide(root, side);
    AddCannonBody(root);
    GameObject& barrel = AddBarrel(root);
    AddTray(cannon, root);
    AddMergeClip(cannon, root, barrel);
    AddChasm(root);

    // Covers z from 8 to 16, ending at the hopper's front: a ball sets it off when it is already
    // between the guides. It is on the root, beside the cannon's component.
    auto& trigger = root.Add<BoxCollider>(Vec3{kRoadWidth, 4, kHopperFront - 8}, Vec3{0, 2, (kHopperFront + 8) / 2});
    trigger.isTrigger = true;
    // This point is inside the solid hopper, 1.5 behind its front face.
    cannon.insidePoint = AddChild(root, "Inside", {{0, 1, kHopperFront + 1.5f}}).transform;
    // High and far enough on that the landing stands clear of the HUD's top band.
    cannon.cameraPoint = AddChild(root, "CameraPoint", {{0, 8, kHopperFront + 2}}).transform;
    cannon.targetMovePoint = AddChild(root, "Target", {{0, 0, kLanding}}).transform;
    Material ring = look::Decal(kRed.WithAlpha(0.85f), Pattern::Ring);
    ring.order = -2;
    // The two decals share a material and lie 0.01 apart in height, so that the small one shows on
    // the large one without flickering.
    AddModel(root, "Bullseye", mesh::Quad(Vec2{7}), ring, {{0, 0.03f, kLanding}, {90, 0, 0}});
    AddModel(root, "Dot", mesh::Quad(Vec2{2.4f}), ring, {{0, 0.04f, kLanding}, {90, 0, 0}});
}

}  // namespace

void AddCannonRoadItems() {
    using enum RoadTurnType;
    // The number must match `widePrefab` below. The registered path runs straight through all 70,
    // across the chasm too, though there is no floor there.
    AddRoadItem(62, "road-cannon", BuildCannonRoad);
    AddRoadPieceKind(
        {.name = "cannon", .types = {LeftCannonRoad, ForwardCannonRoad, RightCannonRoad}, .widePrefab = 62},
        RoadCurve::Straight({0, 0, kLength}));
}

}  // namespace vorrkal
