/*
 * Builds the pinball finish in three parts. `AddPinballBoard` makes the fixed board under the
 * finish's pinball content and hands its pieces to `PinballFinishManager`; `AddPinballItems`
 * registers builders for the things that stand on the board; `InstallPinballBoards` loads the
 * board data. An item builder adds its game component, colliders and model, then subscribes looks
 * and sounds to the component's events. State that such a handler must remember, such as the last
 * sound's time or the crack stage, lives in shared pointers captured by the handler, so it lasts
 * as long as the subscription.
 */
#include "content/finish/PinballBoard.h"

#include "content/balls/BallTemplates.h"
#include "content/finish/Shrine.h"
#include "content/items/ItemKit.h"
#include "content/road/RoadPieces.h"
#include "engine/animation/Animator.h"
#include "level/data/BoardFile.h"
#include "level/floor/RailLine.h"
#include "roads/finish/Finish.h"
#include "roads/finish/PinballBoardElements.h"
#include "roads/finish/PinballFinishManager.h"
#include "roads/finish/PinballLockedFeature.h"
#include "session/balls/Ball.h"
#include "session/levels/LevelLoader.h"

namespace vorrkal {
namespace {

using namespace theme;
using Pieces = std::vector<mesh::Piece>;

/// The board runs from the arch along +Z; the road's path goes on over it for `kLength`.
constexpr float kHalfWidth = 10, kLength = 60, kMouth = kRoadWidth / 2;
// The lid is 0.4 thick, so at 3.2 its underside lies at 3, level with the top of the walls, and
// leaves no slit for a ball.
constexpr float kWallHeight = 3, kLidHeight = 3.2f;
constexpr int kBurstPoints = 7;
// In seconds, which allows about 14 plays a second.
constexpr float kSoundGap = 0.07f;

constexpr Color kFelt = Color::Hex(0x2B2F7A), kFeltLines = Color::Hex(0x3C46A8);

/// Plays a clip, but not again within a moment: a swarm hits things many times a frame.
std::function<void()> ThrottledSound(AudioClip SFXPlayer::*clip) {
    // The time sits behind a shared pointer because a `std::function` may be copied, and the
    // copies must share one clock. Each call of `ThrottledSound` makes its own clock, so one item
    // doesn't silence another. Starting at -1 lets a hit at time 0 sound.
    return [clip, last = std::make_shared<double>(-1)] {
        // A refused hit leaves the time alone, so the gap counts from the last sound played. With
        // hits every 0.02 s, those at 0 and 0.08 sound and the three between them don't.
        if (Time::Now() - *last < kSoundGap) return;
        *last = Time::Now();
        PlaySound(clip);
    };
}

// The mesh is swept along a path put through the points, while the collider gets the points
// themselves. Both must come from the same list, or balls would bounce off something other than
// the visible rail. The outline is raised by half its height to stand on the felt.
void AddRail(GameObject& board, const std::vector<Vec3>& points, Color color) {
    std::vector<mesh::PathPose> poses = mesh::PathThrough(points);
    const MeshPtr rail = mesh::Sweep(mesh::RoundedRectOutline({0.8f, kWallHeight}, 0.35f, {0, kWallHeight / 2}), poses);
    GameObject& model = AddModel(board, "Rail", rail, look::Glossy(color, Pattern::Bands, kWhite, {}, 0.5f)).gameObject;
    RailLine::AddCollider(model, points);
}

void AddFloor(GameObject& board) {
    // Two longer than the board and centred on it, so the felt runs from z -1 to 61 and passes
    // under the rails at both ends.
    const MeshPtr felt = mesh::Plane({kHalfWidth * 2, kLength + 2});
    const Material lanes = look::Surface(kFelt, Pattern::Lanes, kFeltLines, 6, kSky);
    GameObject& floor = AddModel(board, "Felt", felt, lanes, {{0, 0.01f, kLength / 2}}).gameObject;
    AddFloorCollider(floor, *felt);
    // The side rails start at the edges of the road, open out to the full width by z = 6 and close
    // in again over the last 4. The back rail reaches 0.5 past them on each side, which seals the
    // corners.
    AddRail(board, {{-kMouth, 0, 0}, {-kHalfWidth, 0, 6}, {-kHalfWidth, 0, kLength - 4}, {-6, 0, kLength}}, kPurple);
    AddRail(board, {{kMouth, 0, 0}, {kHalfWidth, 0, 6}, {kHalfWidth, 0, kLength - 4}, {6, 0, kLength}}, kPurple);
    AddRail(board, {{-6.5f, 0, kLength}, {6.5f, 0, kLength}}, kPink);
}

/// A clear lid, so that no ball leaves the board upwards.
GameObject& AddLid(GameObject& board) {
    GameObject& lid = AddChild(board, "Lid", {{0, kLidHeight, kLength / 2}});
    lid.Add<BoxCollider>(Vec3{kHalfWidth * 2, 0.4f, kLength + 2});
    lid.SetLayer(layer::kWall);
    return lid;
}

// The pivot and the model are separate objects: the animation writes the model's position, which
// leaves the pivot free for the manager to turn. The states take their names from the manager's
// constants, so the two can't drift apart.
Animator& AddCannon(PinballFinishManager& manager, GameObject& board) {
    GameObject& pivot = AddChild(board, "CanonPivot", {{0, 0, 5}});
    manager.canonPivot = pivot.transform;
    GameObject& cannon = AddModel(pivot, "Canon",
                                  {{mesh::Cylinder(1.6f, 0.8f, 0.3f), kNavy, kUp * 0.4f},
                                   {mesh::Cylinder(0.9f, 3.4f, 0.2f), kGold, {0, 1.3f, -0.9f}, {-90, 0, 0}},
                                   {mesh::Torus(0.95f, 0.22f), kRed, {0, 1.3f, -2.6f}, {90, 0, 0}}})
                             .gameObject;
    auto& animator = cannon.Add<Animator>();
    animator.AddState(PinballFinishManager::IDLE, 1);
    // The recoil peaks at 0.06 s and is back at rest at 0.24 s, so the loop repeats without a
    // jump.
    animator.AddState(PinballFinishManager::SHOOT, 0.24f)
        .Position(cannon.transform, {{0, {}}, {0.06f, {0, 0, 0.5f}}, {0.24f, {}}})
        .Loop();
    return animator;
}

void AddAimBall(PinballFinishManager& manager, GameObject& board) {
    // Static, so the template is made once and shared by later boards. The ball is placed one
    // radius up, which makes it touch the felt, and 1 ahead of the cannon's pivot.
    static const Template aim = BallTemplate("PinballAimBall", look::Glossy(kYellow, Pattern::Stars, kWhite, kRed));
    GameObject& ball = aim.Instantiate({0, Ball::kRadius, 6}, {}, &board.transform);
    manager.aimBall = ball.Get<Ball>();
}

// The finger hangs under the hint and goes when the hint is hidden. The countdown hangs on the
// board instead, so it can show without the hint.
void AddTapHint(PinballFinishManager& manager, GameObject& board) {
    GameObject& hint = AddChild(board, "TapHint", {{0, 1.5f, 10}});
    WorldText& tap = kit::AddWorldLabel(hint, "TAP TO SHOOT!", 2.4f);
    tap.facesCamera = true;
    GameObject& hand = AddModel(hint, "Finger", {{mesh::Capsule(0.45f, 2), kCream, {0, -2.2f, 0}}}).gameObject;
    hint.Add<Animator>()
        .AddState("Tap", 0.8f)
        .Position(hand.transform, {{0, {}}, {0.4f, {0, -0.6f, 0}}, {0.8f, {}}})
        .Loop();
    manager.inputTutorialContent = hint;
    WorldText& countdown = kit::AddWorldLabel(board, "5", 4, {0, 2, 6.5f});
    countdown.facesCamera = true;
    countdown.color = kYellow;
    manager.countdownText = countdown;
}

// The shade lies at 0.2, above the felt, and the ring at 1, above the shade, so the ring isn't
// dimmed by it.
void AddHighlights(PinballFinishManager& manager, GameObject& board) {
    manager.tutorialHighlightObj =
        AddModel(board, "Highlight", mesh::Torus(7, 0.5f), look::Flat(kYellow), {{0, 1, 30}}).transform;
    // A veil, not a popup's backdrop: the lanes and the dome must still read through it while the first shot is shown.
    manager.tutorialHighlightBG = AddModel(board, "HighlightShade", mesh::Plane({kHalfWidth * 2, kLength}),
                                           look::Flat(kDim.WithAlpha(0.3f)), {{0, 0.2f, 30}})
                                      .gameObject;
}

void AddBurstPoints(PinballFinishManager& manager, GameObject& board) {
    for (int i = 0; i < kBurstPoints; ++i) {
        // Centres the row on the board: seven points 2.4 apart run from x -7.2 to 7.2, with i = 3
        // in the middle.
        const float x = (float(i) - float(kBurstPoints - 1) / 2) * 2.4f;
        GameObject& point = AddChild(board, "BurstPoint", {{x, Ball::kRadius, 2.5f}});
        AddModel(point, "Mark", mesh::Cylinder(0.7f, 0.1f), look::Flat(Lighter(kSky, 0.3f)), {{0, -0.45f, 0}});
        manager.burstPoints.emplace_back(point.transform);
    }
}

// The board's items. Each stands on the felt at its origin.

Animator& AddFlagAnimator(GameObject& object, Transform& part, const char* hit, Vec3 squash) {
    // The animator sits on `object` but scales only `part`, so a collider on `object` keeps its
    // shape during the squash. A hit shows at once because the fade is 0. `isTriggered` has to go
    // back to 0 before the state returns to "Idle".
    auto& animator = object.Add<Animator>();
    animator.AddState("Idle", 1);
    animator.AddState(hit, 0.3f).Scale(part, {{0, Vec3{1}}, {0.08f, squash}, {0.3f, Vec3{1}, Ease::OutBack}});
    animator.AddTransition({.from = "Idle", .to = hit, .parameter = "isTriggered", .value = 1, .fadeSeconds = 0});
    animator.AddTransition({.from = hit, .to = "Idle", .parameter = "isTriggered", .value = 0});
    return animator;
}

/// Four crack lines over the dome, one more for each quarter of its hit points lost.
std::vector<Ref<GameObject>> AddCracks(GameObject& dome, float radius) {
    std::vector<Ref<GameObject>> stages;
    // The fixed seed gives the same cracks on each dome.
    RandomGenerator random(7);
    for (int stage = 0; stage < 4; ++stage) {
        Pieces lines;
        // On the side that faces the camera, which looks along +Z.
        const float around = glm::radians(-54.f + 36.f * float(stage)), rise = glm::radians(25.f);
        // The cracks start 25 degrees up, at -54, -18, 18 and 54 degrees around the front.
        Vec3 at = Vec3{std::sin(around) * std::cos(rise), std::sin(rise), -std::cos(around) * std::cos(rise)} * radius;
        for (int i = 0; i < 6; ++i) {
            // Each step adds a random push and a steady upward one, then scales the result back to
            // `radius`. The joints thus stay on the sphere while the line climbs.
            const Vec3 next = Normalized(at + random.OnUnitSphere() * 1.4f + kUp * 0.8f) * radius;
            const Vec3 mid = (at + next) / 2.f;
            lines.push_back(
                {mesh::Box({0.35f, 0.35f, Length(next - at)}), kInk, mid, ToEuler(LookRotation(next - at))});
            at = next;
        }
        GameObject& crack = AddModel(dome, "Crack", lines).gameObject;
        // The cracks are children of the dome, so they take on its flattened shape and vanish with
        // it; the caller shows them stage by stage.
        crack.SetActive(false);
        stages.emplace_back(crack);
    }
    return stages;
}

void BuildDome(GameObject& root) {
    constexpr float kRadius = 5;
    auto& dome = root.Add<PinballFinishLockedDome>();
    // The trigger reaches 5.3 and the solid base only 4.2, so a ball touches the dome before
    // anything stops it. The solid collider has its own child object, which keeps it apart from
    // the trigger on the root.
    root.Add<SphereCollider>(kRadius + 0.3f).isTrigger = true;
    MakeObstacle(root.AddChild("Base").Add<CapsuleCollider>(kRadius - 0.8f, 2));
    AddModel(root, "Plinth",
             {{mesh::Cylinder(kRadius + 0.6f, 0.6f, 0.2f), kGold, kUp * 0.3f},
              {mesh::Torus(kRadius + 0.2f, 0.3f), kPink, kUp * 0.7f}});
    const ChestModel chest = AddChestModel(root, {{0, 0.6f, 0}, {0, 180, 0}, Vec3{0.45f}});
    auto& animator = chest.chest.Add<Animator>();
    animator.AddState("Idle", 1);
    animator.AddState("ChestOpen", 0.6f).Rotation(chest.lid, {{0, {}}, {0.6f, {110, 0, 0}, Ease::OutBack}});
    dome.chest = animator;

    Material glass = look::Glass(kSky, 0.35f);
    MeshRenderer& shell = AddModel(root, "Dome", mesh::Sphere(kRadius), glass, {{0, 0.6f, 0}, {}, {1, 0.85f, 1}});
    dome.domeRenderer = shell.transform;
    const auto cracks = AddCracks(shell.gameObject, kRadius * 1.01f);
    dome.breakFx = AddEffect(root, {fx::Sparks(kSky, 10)}, {kUp * 3.f});
    // These effects hang on the root, not on the shell, so they go on playing once the shell is
    // switched off.
    ParticleSystem& shatter = AddEffect(root, {fx::Debris({kSky, kWhite}, 40), fx::Flash(kWhite, 12)}, {kUp * 3.f});
    ParticleSystem& coins = AddEffect(root, {fx::Coins(30), fx::Confetti(60)}, {kUp * 2.f});

    WorldText& hp = kit::AddWorldLabel(root, "0", 3, {0, 7.5f, 0});
    hp.facesCamera = true;
    dome.hpText = hp;

    const auto hit = ThrottledSound(&SFXPlayer::impactClip);
    dome.onTouched.Subscribe(dome, hit);
    // Shared rather than local, because the handler runs long after this function has returned and
    // must remember the last stage between calls.
    auto shown = std::make_shared<int>(0);
    dome.onCracked.Subscribe(dome, [&dome, &shell, cracks, shown, &shatter, &coins](float value) {
        // A stage takes 0.125: 0.3 gives int(2.4) = 2 and shows the first two cracks. From 0.5 up
        // the stage is held at 4, the number of cracks; without that, 0.9 would give 7.
        const int stage = value >= 0.5f ? 4 : int(value / 0.125f);
        for (int i = 0; i < 4; ++i) cracks[i]->SetActive(i < stage);
        // Sounds only when the stage rises. Storing the stage even when it falls lets a restored
        // dome crack audibly again.
        if (stage > *shown) PlaySound(&SFXPlayer::shatterClip);
        *shown = stage;
        const bool isBroken = dome.IsDead() && value >= 0.9f;
        // The shell is switched off below, after this test, so the burst plays once on breaking
        // and not with later values. A value under 0.9 brings the shell back.
        if (isBroken && shell.gameObject.IsActive()) {
            shatter.Play();
            coins.Play();
            PlaySound(&SFXPlayer::fanfareClip);
        }
        shell.gameObject.SetActive(!isBroken);
    });
    dome.onBroken.Subscribe(dome, [] { PlaySound(&SFXPlayer::chainBreakClip); });
}

/// A padlocked block: balls that touch it are swallowed, and it opens at no hit points.
void BuildLock(GameObject& root) {
    auto& lock = root.Add<PinballFinishLockedFeature>();
    // Extends 0.3 past the solid block at the front, back and sides, so a ball is noticed just
    // before it would bounce off.
    root.Add<BoxCollider>(Vec3{4.6f, 3, 2.6f}, kUp * 1.5f).isTrigger = true;
    MakeObstacle(root.AddChild("Block").Add<BoxCollider>(Vec3{4, 2.4f, 2}, kUp * 1.2f));
    AddModel(root, "Model",
             {{mesh::RoundedBox({4, 2.4f, 2}, 0.4f), kGrey, kUp * 1.2f},
              {mesh::Torus(0.6f, 0.18f), kSilver, {0, 2.6f, -0.9f}},
              {mesh::RoundedBox({1.6f, 1.3f, 0.4f}, 0.2f), kGold, {0, 1.6f, -1.1f}},
              {mesh::Cylinder(0.18f, 0.5f), kInk, {0, 1.6f, -1.3f}, {90, 0, 0}}});
    WorldText& hp = kit::AddWorldLabel(root, "0", 2, {0, 4, 0});
    hp.facesCamera = true;
    lock.hpText = hp;
}

/// A gate that swings up out of the way; what it guards rides on it until then.
void BuildLockDoor(GameObject& root) {
    auto& door = root.Add<PinballFinishLockedAnimator>();
    // The touch box stays on the root and keeps its place, while the solid box and the model ride
    // on the leaf. Once the leaf has moved away, nothing solid is left in the opening.
    door.touchCollider = root.Add<BoxCollider>(Vec3{7, 3, 1.6f}, kUp * 1.5f);
    door.touchCollider->isTrigger = true;
    GameObject& leaf = AddChild(root, "Leaf", {});
    MakeObstacle(leaf.AddChild("Solid").Add<BoxCollider>(Vec3{6.4f, 2.6f, 1}, kUp * 1.3f));
    AddModel(leaf, "Model",
             {{mesh::RoundedBox({6.4f, 2.6f, 1}, 0.3f), kOrange, kUp * 1.3f},
              {mesh::RoundedBox({6.6f, 0.4f, 1.2f}, 0.15f), kYellow, kUp * 2.5f},
              {mesh::Extrude(mesh::StarOutline(0.8f, 0.4f), 0.3f), kWhite, {0, 1.3f, -0.6f}}});
    door.animatedTransform = leaf.transform;
    auto& animator = root.Add<Animator>();
    animator.AddState("Closed", 1);
    // The leaf sinks by 2.8, just more than the 2.7 its top bar reaches, so it ends wholly below
    // the felt. No transition added here leads to this state, so `isTriggered` alone doesn't open
    // the gate; it only nudges it.
    animator.AddState("Openning", 0.6f)
        .Position(leaf.transform, {{0, {}}, {0.6f, {0, -2.8f, 0}, Ease::InBack}})
        .Visible(leaf, 0, 0.6f);
    animator.AddState("Nudge", 0.3f).Rotation(leaf.transform, {{0, {}}, {0.1f, {-8, 0, 0}}, {0.3f, {}}});
    animator.AddTransition({.from = "Closed", .to = "Nudge", .parameter = "isTriggered", .value = 1, .fadeSeconds = 0});
    animator.AddTransition({.from = "Nudge", .to = "Closed", .parameter = "isTriggered", .value = 0});
    door.animator = animator;
    door.unlockFx = AddEffect(root, {fx::Stars(kYellow, 16), fx::Flash(kWhite, 8)}, {kUp * 2.f}, false).gameObject;
    door.hitFx = AddEffect(root, {fx::Sparks(kOrange, 6)}, {kUp});
    WorldText& hp = kit::AddWorldLabel(root, "0", 2, {0, 4.2f, 0});
    hp.facesCamera = true;
    door.hpText = hp;
}

void BuildWall(GameObject& root) {
    auto& wall = root.Add<WallMultiplierLevelEnd>();
    GameObject& body = AddChild(root, "Body", {});
    // On the root, not on the body, because the hit animation stretches the body and would
    // otherwise change what the balls bump into. The label is on the body and squashes with it.
    BoxCollider& solid = root.Add<BoxCollider>(Vec3{4, 2.2f, 1}, kUp * 1.1f);
    MakeObstacle(solid);
    AddModel(body, "Model",
             {{mesh::RoundedBox({4, 2.2f, 1}, 0.35f), kTeal, kUp * 1.1f},
              {mesh::RoundedBox({3.4f, 1.5f, 1.1f}, 0.3f), kWhite, kUp * 1.1f}});
    WorldText& label = kit::AddWorldLabel(body, "+0", 1.6f, {0, 2.9f, 0});
    label.facesCamera = true;
    label.color = kTeal;
    wall.wallText = label;
    wall.multiplyParticle = AddEffect(root, {fx::Stars(kTeal, 6)}, {kUp * 1.5f});
    wall.animator = AddFlagAnimator(root, body.transform, "Hit", {1.15f, 0.85f, 1.2f});
    wall.onCloneRaised.Subscribe(wall, ThrottledSound(&SFXPlayer::gateClip));
}

void AddBumperLook(GameObject& root, Transform& model, Color color, Subject<float>& flash) {
    MeshRenderer& cap = AddModel(model.gameObject, "Cap", mesh::Cylinder(1.25f, 0.5f, 0.2f), color, {kUp * 1.3f});
    // The cap gets a material of its own, so a flash lights this bumper and no other. The handler
    // holds it through a shared pointer.
    MaterialPtr lit = MakeMaterial(look::Plastic(color));
    cap.materials.at(0) = lit;
    flash.Subscribe(root, [lit, color](float brightness) {
        // Works from the base colour, not from the current one, so flashes don't add up: 1.3
        // brightens, and 1 restores the colour exactly.
        lit->color = color * Color{brightness, brightness, brightness, 1};
    });
}

void BuildBumper(GameObject& root) {
    auto& bumper = root.Add<BumperTrapLevelEnd>();
    MakeObstacle(root.Add<CapsuleCollider>(1.2f, 6));
    // The collider is on the root and the visible parts are under `model`, which is what the
    // component receives, so scaling the model leaves the collider as it is.
    GameObject& model = AddModel(root, "Model",
                                 {{mesh::Cylinder(1.3f, 0.3f, 0.1f), kNavy, kUp * 0.15f},
                                  {mesh::Cylinder(0.9f, 1.1f), kWhite, kUp * 0.7f},
                                  {mesh::Torus(1.05f, 0.25f), kYellow, kUp * 0.6f}})
                            .gameObject;
    bumper.model = model.transform;
    AddBumperLook(root, model.transform, kPink, bumper.onFlash);
    bumper.onFlash.Subscribe(bumper, [bump = ThrottledSound(&SFXPlayer::bumpClip)](float brightness) {
        // An exact match: 1.2 or 0.99 passes in silence, so the sound depends on the flash sending
        // precisely 1.
        if (brightness == 1) bump();
    });
}

void BuildAnimatedBumper(GameObject& root) {
    auto& bumper = root.Add<AnimatedBumperTrapLevelEnd>();
    MakeObstacle(root.Add<CapsuleCollider>(1.2f, 6));
    GameObject& model = AddModel(root, "Model",
                                 {{mesh::Cylinder(1.3f, 0.3f, 0.1f), kInk, kUp * 0.15f},
                                  {mesh::Lathe({{0, 0}, {1.2f, 0.3f}, {1.3f, 1.2f}, {0.6f, 2}, {0, 2.1f}}), kGreen},
                                  {mesh::Sphere(0.5f), kYellow, kUp * 2.1f}})
                            .gameObject;
    auto& animator = root.Add<Animator>();
    // A full turn at even speed ends where it began, so the loop has no visible seam.
    animator.AddState("Idle", 2).Rotation(model.transform, {{0, {}}, {2, {0, 360, 0}, Ease::Linear}}).Loop();
    animator.AddState("Bump", 0.35f)
        .Scale(model.transform, {{0, Vec3{1}}, {0.1f, {1.3f, 0.7f, 1.3f}}, {0.35f, Vec3{1}, Ease::OutBack}});
    // Names no starting state and no fade, so a hit shows at once and isn't tied to "Idle".
    animator.AddTransition({.to = "Bump", .trigger = "Bump", .fadeSeconds = 0});
    animator.AddTransition({.from = "Bump", .to = "Idle"});
    bumper.animator = animator;
    AddEffect(root, {fx::Sparkle(kGreen, 1.2f)}, {kUp * 2.f}, false);
}

/// A flipper: an arm about a post that swings out and back for ever.
void BuildFlipper(GameObject& root) {
    AddModel(root, "Post", {{mesh::Cylinder(0.7f, 1.6f, 0.2f), kRed, kUp * 0.8f}});
    GameObject& arm = AddChild(root, "Arm", {});
    // The blade is 4.8 long and its centre lies 2.4 from the arm, so one end sits on the axis.
    // Turning the arm then swings the blade about the post instead of about its own middle.
    GameObject& blade = AddChild(arm, "Blade", {{0, 0.7f, 2.4f}});
    MakeObstacle(blade.Add<BoxCollider>(Vec3{0.9f, 1.4f, 4.8f}));
    // On the blade, where the hits on its collider arrive.
    auto& flipper = blade.Add<PinballAnimatedPusher>();
    AddModel(blade, "Model",
             {{mesh::RoundedBox({0.9f, 1.2f, 4.8f}, 0.4f), kWhite},
              {mesh::RoundedBox({1, 0.3f, 4.9f}, 0.12f), kRed, kUp * 0.45f}});
    flipper.animatedPart = arm.transform;
    // A swing of 80 degrees: out in 0.18 s, at about 444 degrees a second, and back in 0.45 s, at
    // about 178. The quick stroke throws the balls and the slow one resets the arm.
    flipper.defaultY = -40;
    flipper.targetY = 40;
    flipper.upDuration = 0.18f;
    flipper.downDuration = 0.45f;
    flipper.waitOnLoopDuration = 0.9f;
}

/// A kicker slab that shoves balls away and glows.
void BuildPusherWall(GameObject& root) {
    auto& pusher = root.Add<PusherWall>();
    MakeObstacle(root.Add<BoxCollider>(Vec3{6, 1.8f, 0.8f}, kUp * 0.9f));
    MeshRenderer& slab = AddModel(root, "Slab", mesh::RoundedBox({6, 1.8f, 0.8f}, 0.3f), kPurple, {kUp * 0.9f});
    // A separate material for each slab, so that one glowing pusher doesn't light the others.
    MaterialPtr lit = MakeMaterial(look::Plastic(kPurple));
    slab.materials.at(0) = lit;
    AddModel(root, "Stripes", mesh::Box({5.6f, 0.25f, 0.85f}), kYellow, {kUp * 1.2f});
    pusher.onPushed.Subscribe(pusher, [lit, &pusher, bump = ThrottledSound(&SFXPlayer::bumpClip)] {
        bump();
        // The glow starts anew with each push, even when the sound is held back by its gap. It
        // fades from 1.3 to 1 and so ends on the plain purple.
        tween::Value<float>(pusher, 1.3f, 1, 0.25f, [lit](float glow) {
            lit->color = kPurple * Color{glow, glow, glow, 1};
        }).SetEase(Ease::OutQuad);
    });
}

/// A glass pipe that takes a ball over the board and drops it out ahead.
void BuildTube(GameObject& root) {
    auto& tube = root.Add<PinballTube>();
    // The same points shape the visible pipe and mark the ball's route, so the two agree. At
    // height 4 the route passes over the lid, whose top is at 3.4, and it comes down to 0.6 at the
    // exit, 16 ahead of the mouth.
    const std::vector<Vec3> points{{0, 0.6f, 0}, {0, 4, 4}, {0, 4, 12}, {0, 0.6f, 16}};
    for (const Vec3 point : points) tube.tubePath.emplace_back(AddChild(root, "Point", {point}).transform);
    tube.moveDuration = 0.9f;
    tube.throwPower = 25;
    AddModel(root, "Pipe", mesh::Sweep(mesh::CircleOutline(1), mesh::PathThrough(points)), look::Glass(kGreen, 0.45f));
    AddModel(root, "Rims",
             {{mesh::Torus(1.1f, 0.25f), kGreen, points.front(), {90, 0, 0}},
              {mesh::Torus(1.1f, 0.25f), kGreen, points.back(), {90, 0, 0}}});
    // Covers z -1 to 0, just before the first point, and passes what it catches to the tube
    // through its own component.
    BoxCollider& mouth = AddTriggerBox(root, "Mouth", {2, 2, 1}, {{0, 1, -0.5f}});
    mouth.gameObject.Add<PinballTubeTrigger>().pinballTube = tube;
}

}  // namespace

// Needs `PinBallContent` to be set already. The manager is added first because the helpers write
// their objects straight into its fields.
void AddPinballBoard(Finish& finish) {
    GameObject& board = *finish.PinBallContent;
    auto& manager = board.Add<PinballFinishManager>();
    board.Add<PinballSpawnedBalls>();
    finish.pinballFinishManager = manager;
    AddFloor(board);
    manager.topColliders = AddLid(board);
    manager.canon = AddCannon(manager, board);
    AddAimBall(manager, board);
    AddBurstPoints(manager, board);
    AddTapHint(manager, board);
    AddHighlights(manager, board);
    // Fills the road's width from z 1 to 2, behind the cannon and the burst points, so balls on
    // the board can't roll back out.
    manager.closeEntranceCollider = AddSolidBox(board, "CloseEntrance", {kRoadWidth, 4, 1}, {{0, 2, 1.5f}}).gameObject;
    // From 44 up and tilted 58 degrees down, the middle of the view meets the felt at about z =
    // 21.5, since 44 / tan 58 is 27.5 and the camera stands at -6.
    manager.pinBallCameraPoint = AddChild(board, "CameraPoint", {{0, 44, -6}, {58, 0, 0}}).transform;
}

// The numbers carry on from 80 and 81, which the finishes take in `AddFinishItems`, and must stay
// distinct from them. One set of options serves all nine items.
void AddPinballItems() {
    const ItemOptions board{.feature = "pinball", .moves = false};
    AddItem(82, "pinball-dome", BuildDome, board);
    AddItem(83, "pinball-lock", BuildLock, board);
    AddItem(84, "pinball-lock-door", BuildLockDoor, board);
    AddItem(85, "pinball-wall", BuildWall, board);
    AddItem(86, "pinball-bumper", BuildBumper, board);
    AddItem(87, "pinball-bumper-animated", BuildAnimatedBumper, board);
    AddItem(88, "pinball-flipper", BuildFlipper, board);
    AddItem(89, "pinball-pusher", BuildPusherWall, board);
    AddItem(90, "pinball-tube", BuildTube, board);
}

// Replaces the loader's whole set of boards, so calling it again reloads them rather than adding
// to them.
void InstallPinballBoards() { LevelLoader::Instance().PinballFinishDatas = ReadBoardFolder("finish/boards"); }

}  // namespace vorrkal
