// The targets that walk a loop of way points: the stickmen, who fall limp, and the monster that eats balls.
#include "content/art/Figure.h"
#include "content/items/ZoneKit.h"
#include "level/items/patrol/MonsterBall.h"
#include "level/items/patrol/Stickman.h"

namespace vorrkal {
namespace {

using namespace theme;
using Keys = std::vector<std::pair<float, FigurePose>>;

// A shadow at exactly the road's height would flicker against it, so shadows are raised by this
// much.
constexpr float kGroundLift = 0.03f;
/// On the hips of a figure that weighs about 13 in all: it is knocked flat and a few units back.
constexpr float kFallPush = 90;

/// One step of a run, left leg forward; the next is the same, swapped.
Keys RunKeys(float seconds) {
    FigurePose left = FigurePose().Arms({40, 0, -6}, {-80, 0, 0}).Legs({30, 0, 0}, {75, 0, 0});
    // `Arms` and `Legs` pose both sides, so the left side, index 0, is overridden after them. The
    // right leg keeps its thigh at 30 and its knee at 75, trailing behind.
    left.lift = -0.22f;
    left.chest = {12, 0, 0};
    left.shoulders[0] = {-45, 0, -6};
    left.thighs[0] = {-42, 0, 0};
    left.knees[0] = {18, 0, 0};
    FigurePose passing = FigurePose().Arms({0, 0, -6}, {-80, 0, 0});
    passing.chest = {12, 0, 0};
    passing.thighs = {Vec3{-5, 0, 0}, Vec3{10, 0, 0}};
    passing.knees = {Vec3{10, 0, 0}, Vec3{95, 0, 0}};
    const float q = seconds / 4;
    // Quarter steps: for 0.7 seconds the keys fall on 0, 0.175, 0.35, 0.525 and 0.7. The last pose
    // equals the first, which lets the clip loop without a jump; the other clips here keep to the
    // same rule.
    return {{0, left}, {q, passing}, {2 * q, left.Swapped()}, {3 * q, passing.Swapped()}, {seconds, left}};
}

Keys Idle1Keys() {
    FigurePose out = FigurePose().Arms({0, 0, -8}, {-8, 0, 0});
    FigurePose in = FigurePose().Arms({0, 0, -13}, {-14, 0, 0});
    in.chest = {-3, 0, 0};
    in.head = {-6, 8, 0};
    in.lift = 0.02f;
    return {{0, out}, {1.2f, in}, {2.4f, out}};
}

/// Hands on the hips, looking about.
Keys Idle2Keys() {
    FigurePose pose = FigurePose().Arms({0, 0, -45}, {0, 0, 100});
    pose.hips = {0, 0, 4};
    pose.chest = {0, 0, -5};
    pose.thighs = {Vec3{0, 0, -4}, Vec3{0, 0, 8}};
    FigurePose left = pose, right = pose;
    left.head = {0, -35, 0};
    right.head = {-8, 35, 0};
    // Each look is keyed twice, 0.8 seconds apart, so that the head rests there before it turns
    // on.
    return {{0, pose}, {0.8f, left}, {1.6f, left}, {2.4f, right}, {3.2f, right}, {4, pose}};
}

Keys WavyDanceKeys() {
    FigurePose sway = FigurePose().Arms({0, 0, -150}, {0, 0, -30}).Legs({-8, 0, 0}, {16, 0, 0});
    sway.hips = {0, 0, 9};
    sway.chest = {0, 0, -14};
    sway.head = {0, 0, -10};
    sway.lift = -0.12f;
    FigurePose up = FigurePose().Arms({0, 0, -165}, {0, 0, 30});
    return {{0, sway}, {0.4f, up}, {0.8f, sway.Swapped()}, {1.2f, up}, {1.6f, sway}};
}

Keys FootDanceKeys() {
    FigurePose kick = FigurePose().Arms({30, 0, -10}, {-95, 0, 0});
    kick.shoulders[1] = {-35, 0, 10};
    kick.thighs[0] = {-75, 0, 0};
    kick.knees[0] = {40, 0, 0};
    kick.lift = 0.12f;
    FigurePose bounce = FigurePose().Arms({0, 0, -10}, {-95, 0, 0}).Legs({-12, 0, 0}, {28, 0, 0});
    bounce.lift = -0.16f;
    return {{0, kick}, {0.25f, bounce}, {0.5f, kick.Swapped()}, {0.75f, bounce}, {1, kick}};
}

/// On its left side, its head on its hand, its top knee drawn up.
Keys LayingSideKeys() {
    FigurePose pose;
    pose.hips = {0, 0, 90};
    // Works out at -1.3. The pose on its back subtracts the same 2.05 and gets -1.69, so it lies
    // lower.
    pose.lift = 0.75f - 2.05f;
    pose.head = {0, 0, 15};
    pose.shoulders = {Vec3{0, 0, -150}, Vec3{-25, 0, 10}};
    pose.elbows = {Vec3{0, 0, -120}, Vec3{-20, 0, 0}};
    pose.thighs = {Vec3{-10, 0, 0}, Vec3{-55, 0, -6}};
    pose.knees = {Vec3{20, 0, 0}, Vec3{70, 0, 0}};
    FigurePose breath = pose;
    breath.chest = {-4, 0, 0};
    return {{0, pose}, {1.5f, breath}, {3, pose}};
}

Keys LayingStraightKeys() {
    FigurePose pose = FigurePose().Arms({0, 0, -12}, {0, 0, 0}).Legs({0, 0, -5}, {0, 0, 0});
    pose.hips = {-90, 90, 0};  // On its back, across the road.
    pose.lift = 0.36f - 2.05f;
    FigurePose breath = pose;
    breath.chest = {-3, 0, 0};
    breath.head = {-6, 0, 0};
    return {{0, pose}, {1.5f, breath}, {3, pose}};
}

Keys ZombieWalkKeys() {
    FigurePose shuffle = FigurePose().Arms({-80, 0, -18}, {-12, 0, 0});
    shuffle.chest = {14, 0, 6};
    shuffle.head = {14, 0, 18};
    shuffle.hips = {0, 10, 0};
    shuffle.thighs = {Vec3{-22, 0, 0}, Vec3{14, 0, 0}};
    shuffle.knees = {Vec3{8, 0, 0}, Vec3{24, 0, 0}};
    shuffle.lift = -0.06f;
    // Copied to keep the lean of the chest, head and hips. Sides that are written out one by one
    // need opposite signs of z, as in -22 and 14 for the shoulders.
    FigurePose drag = shuffle;
    drag.lift = 0;
    drag.thighs = {Vec3{-4, 0, 0}, Vec3{-4, 0, 0}};
    drag.shoulders = {Vec3{-72, 0, -22}, Vec3{-95, 0, 14}};
    return {{0, shuffle}, {0.5f, drag}, {1, shuffle.Swapped()}, {1.5f, drag.Swapped()}, {2, shuffle}};
}

Keys ZombieJumpKeys() {
    FigurePose crouch = FigurePose().Arms({-90, 0, -3}, {0, 0, 0}).Legs({-42, 0, -3}, {80, 0, 0});
    crouch.chest = {24, 0, 0};
    crouch.hips = {0, 0, 0};
    crouch.lift = -0.42f;
    FigurePose air = FigurePose().Arms({-100, 0, -3}, {0, 0, 0}).Legs({-6, 0, -2}, {12, 0, 0});
    air.lift = 0.8f;
    air.head = {-10, 0, 0};
    FigurePose land = crouch;
    land.lift = -0.2f;
    land.thighs = {Vec3{-20, 0, -3}, Vec3{-20, 0, 3}};
    land.knees = {Vec3{40, 0, 0}, Vec3{40, 0, 0}};
    // The last two keys are equal, which leaves the figure crouched for 0.2 seconds before the
    // next jump.
    return {{0, crouch}, {0.3f, air}, {0.6f, land}, {0.8f, crouch}, {1, crouch}};
}

/// The figure, its walk and the trigger that it stands in, as both stickmen have them.
Figure AddStickman(StickmanBase& stickman, GameObject& root, Color color) {
    // The stickman component must already be on `root`, since its fields are filled in here. The
    // animator gets no states yet; each builder adds its own clips afterwards.
    const Figure figure = AddFigure(root, color);
    stickman.ragdoll = figure.ragdoll;
    stickman.renderers = figure.renderers;
    stickman.explosionForce = kFallPush;
    stickman.animator = root.Add<Animator>();
    stickman.patrol = AddPatrol(root, StickmanBase::kRunSpeed);
    // 4.4 high around a centre at 2.2, so the capsule stands with its foot on the ground. As a
    // trigger it reports a ball without turning it away.
    auto& standing = root.Add<CapsuleCollider>(0.9f, 4.4f, kUp * 2.2f);
    standing.isTrigger = true;
    stickman.baseCollider = standing;
    MeshRenderer& shadow = AddShadow(root, {2.2f, 1.6f}, kUp * kGroundLift);
    // The shadow hangs on the root and would stay behind when the body is thrown, so it goes at
    // the fall. The references are used long after this function returns, so both objects must
    // live as long as the subscription.
    stickman.onFall.Subscribe(stickman, [&root, &shadow] {
        shadow.gameObject.SetActive(false);
        LeaveEffect(root, {fx::Stars(kYellow, 8)}, {kUp * 2.5f});
    });
    return figure;
}

void BuildStickman(GameObject& root) {
    auto& stickman = root.Add<Stickman>();
    const Figure figure = AddStickman(stickman, root, kBlue);
    AddMotion(*stickman.animator, figure, "Running", 0.7f, RunKeys(0.7f)).Loop();
}

void BuildAnimatedStickman(GameObject& root) {
    auto& stickman = root.Add<AnimatedStickman>();
    const Figure figure = AddStickman(stickman, root, kOrange);
    stickman.configurableTransforms = figure.ragdoll->Parts();
    Animator& animator = *stickman.animator;
    // The position in this table is the number compared with `animValue`, so it has to follow the
    // order of `StickmanAnimType`: `FootDance`, at index 4, is chosen by the value 4.
    const std::pair<const char*, Keys> clips[] = {
        {"Run", RunKeys(0.7f)},
        {"Idle1", Idle1Keys()},
        {"Idle2", Idle2Keys()},
        {"WavyDance", WavyDanceKeys()},
        {"FootDance", FootDanceKeys()},
        {"LayingSidePose", LayingSideKeys()},
        {"LayingStraightPose", LayingStraightKeys()},
        {"ZombieWalk", ZombieWalkKeys()},
        {"ZombieJump", ZombieJumpKeys()},
    };
    // Catches a missing or surplus clip, but not two that have changed places.
    static_assert(std::size(clips) == size_t(StickmanAnimType::Count));
    for (int type = 0; type < int(std::size(clips)); ++type) {
        const auto& [name, keys] = clips[type];
        // The time of the last key is the length of the clip: 1 second for `ZombieJump`, 3 for the
        // lying poses.
        AddMotion(animator, figure, name, keys.back().first, keys).Loop();
        animator.AddTransition({.to = name, .trigger = "animTrigger", .parameter = "animValue", .value = type});
    }
}

/// A round, furry monster with a wide mouth, which bites at each ball and shuts its mouth once it is full.
void AddMonsterLooks(MonsterBall& monster, GameObject& body) {
    // Body and mouth are separate objects, as the animator scales them apart. `Idle` breathes,
    // `Eat` is a single bite that leads back to `Idle`, and `Full` is entered by the stop event.
    constexpr Color kMouth = Color::Hex(0x5A1030);
    AddModel(body, "Fur", mesh::Sphere(2), look::Glossy(kPurple, Pattern::Spots, Color::Hex(0xB77DFF), kPink, 1.2f));
    Pieces face;
    // The eyes and horns stand above its crown, so that it is known from behind as well.
    for (const float x : {-0.7f, 0.7f}) {
        face.push_back({mesh::Sphere(0.58f), kWhite, {x, 1.62f, 1.05f}});
        face.push_back({mesh::Sphere(0.27f), kInk, {x * 1.05f, 1.7f, 1.56f}});
        // The horns lean outwards: at x = 0.7 the turn about z is -31.5 degrees, and the other
        // side gets the opposite.
        face.push_back({mesh::Cone(0.34f, 1.1f), kYellow, {x * 1.45f, 1.5f, -0.35f}, {0, 0, -x * 45}});
        face.push_back({mesh::RoundedBox({0.8f, 0.5f, 1.1f}, 0.22f), kOrange, {x * 1.1f, -1.85f, 0.5f}});
    }
    face.push_back({mesh::Sphere(0.45f), kPink, {0, -0.7f, -1.95f}});
    AddModel(body, "Face", face);
    GameObject& mouth = AddChild(body, "Mouth", {{0, -0.35f, 1.6f}});
    Pieces jaws{{mesh::Sphere(1), kMouth, {}, {}, {1.15f, 0.6f, 0.5f}}};
    for (const float x : {-0.5f, 0.f, 0.5f})
        jaws.push_back({mesh::Cone(0.16f, 0.35f), kWhite, {x, 0.42f, 0.32f}, {180, 0, 0}});
    AddModel(mouth, "Jaws", jaws);

    Animator& animator = body.Add<Animator>();
    monster.animator = animator;
    animator.AddState("Idle", 1.2f)
        .Loop()
        .Scale(body.transform, {{0, Vec3{1}}, {0.6f, {1.05f, 0.95f, 1.05f}}, {1.2f, Vec3{1}}});
    // The mouth is widest at 0.1 seconds and snaps down to a fifth of its height at 0.28, the
    // moment of the event, so the sound falls on the closing jaws. Both tracks end at a scale of
    // 1, where `Idle` begins.
    animator.AddState("Eat", 0.4f)
        .Scale(mouth.transform, {{0, Vec3{1}}, {0.1f, {1.35f, 1.6f, 1}}, {0.28f, {1.2f, 0.2f, 1}}, {0.4f, Vec3{1}}})
        .Scale(body.transform, {{0, Vec3{1}}, {0.28f, {1.1f, 0.92f, 1.1f}}, {0.4f, Vec3{1}}})
        .Event(0.28f, "Gulp");
    // The name of the event is ignored, so another event added to this animator would play the
    // same sound.
    animator.onEvent.Subscribe(monster, [](const std::string&) { PlaySound(&SFXPlayer::chompClip); });
    // Two equal keys hold the mouth at 0.15 of its height, while the body keeps pulsing around a
    // fatter shape.
    animator.AddState("Full", 1.6f)
        .Loop()
        .Scale(mouth.transform, {{0, {1, 0.15f, 1}}, {1.6f, {1, 0.15f, 1}}})
        .Scale(body.transform, {{0, {1.1f, 0.95f, 1.1f}}, {0.8f, {1.14f, 0.92f, 1.14f}}, {1.6f, {1.1f, 0.95f, 1.1f}}});
    animator.AddTransition({.to = "Eat", .trigger = "_EatTrigger", .fadeSeconds = 0.05f});
    animator.AddTransition({.from = "Eat", .to = "Idle"});
    monster.OnStopBehaviour.Subscribe(monster, [&animator] { animator.CrossFade("Full", 0.2f); });
}

void BuildMonsterBall(GameObject& root) {
    auto& monster = root.Add<MonsterBall>();
    // `monster.speed` divides here, so it acts as a time: a value equal to `kDefaultDuration`
    // gives `kDefaultSpeed`, and twice that gives half the pace. It must not be zero.
    monster.patrol = AddPatrol(root, MonsterBall::kDefaultSpeed * MonsterBall::kDefaultDuration / monster.speed);
    // Reaches 0.2 beyond the fur, which has a radius of 2 about the same centre, so a ball is
    // noticed just before it touches.
    auto& mouth = root.Add<SphereCollider>(2.2f, kUp * 2.f);
    mouth.isTrigger = true;
    monster.monsterCollider = mouth;
    // The body stands at 2 with its mouth at -0.35, hence 1.65. The points hang on the root rather
    // than on the body, whose breathing would otherwise shift them.
    monster.mouthTransform = AddChild(root, "MouthPoint", {{0, 1.65f, 1.6f}}).transform;
    monster.mouthFrontTransform = AddChild(root, "MouthFront", {{0, 1.65f, 3.2f}}).transform;
    AddMonsterLooks(monster, AddChild(root, "Body", {kUp * 2.f}));
    AddShadow(root, Vec2{4.4f}, kUp * kGroundLift);
}

}  // namespace

void AddPatrolItems() {
    AddItem(370, "stickman", BuildStickman, {.feature = "stickman"});
    AddItem(371, "stickman-animated", BuildAnimatedStickman, {.feature = "stickman"});
    AddItem(372, "monster-ball", BuildMonsterBall, {.feature = "monster_ball"});
}

}  // namespace vorrkal
