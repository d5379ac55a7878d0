/*
 * Builds the props of a road: trigger lines, a turning paddle, bricks, barriers and posts. Solid
 * props go through `MakeProp`, which makes them bounce balls and knock on hard hits, while the
 * lines let balls pass and only report them. `AddPropItems` must run before a barrier is built,
 * since it fills the shared list of wall materials from which `BuildBarrier` takes the first.
 */
#include "content/items/ItemKit.h"
#include "level/data/MaterialContainer.h"
#include "level/items/props/DOAnimationSetter.h"
#include "level/items/props/OptimizationColliderCustomData.h"
#include "level/items/props/ResizableObstacle.h"
#include "level/items/props/RoadWallObject.h"
#include "level/triggers/BehaviourTrigger.h"
#include "level/triggers/ForceStopTrigger.h"
#include "level/triggers/JumpTrigger.h"

namespace vorrkal {
namespace {

using namespace theme;
using Pieces = std::vector<mesh::Piece>;

/// Higher than the models, so that no ball rides over one on a slope.
constexpr float kSolidHeight = 3;

/// Unseen, across the whole road.
template <class Trigger>
Trigger& AddTripwire(GameObject& root) {
    // 6 high around a centre at 2, so it reaches from 1 below the road to 5 above it and balls in
    // the air cross it too.
    root.Add<BoxCollider>(Vec3{kRoadWidth, 6, 1}, kUp * 2.f).isTrigger = true;
    return root.Add<Trigger>();
}

/// A tripwire with a strip on the road, which turns grey once it has fired.
template <class Trigger>
void BuildLine(GameObject& root, Color color, Pattern pattern, const std::string& word) {
    Material paint = look::Surface(color, pattern, kWhite, 1.6f);
    auto& strip = AddModel(root, "Strip", mesh::RoundedBox({kRoadWidth, 0.1f, 2.4f}, 0.05f), paint);
    auto& plate = AddModel(root, "Plate", mesh::RoundedBox({5.6f, 0.14f, 4.4f}, 0.07f), look::Matte(color));
    // Drawn out along the road, like any road marking, to be read from afar.
    kit::AddWorldLabel(AddChild(root, "Word", {kUp * 0.1f, {90, 0, 0}, {1, 1.9f, 1}}), word, 2);
    ParticleSettings sparks = fx::Burst({color, kWhite}, 30);
    sparks.box = {kRoadWidth, 0, 1};
    auto& effect = AddEffect(root, {sparks});
    // The callback keeps references to parts of `root`, so they must not be destroyed while the
    // trigger can still fire.
    AddTripwire<Trigger>(root).onFired.Subscribe(root, [&strip, &plate, &effect] {
        strip.color = plate.color = kGrey;
        effect.Play();
        PlaySound(&SFXPlayer::switchClip);
    });
}

/// A solid that knocks when a ball hits it hard.
void MakeProp(Collider& collider) {
    constexpr float kAudibleSpeed = 12;
    MakeObstacle(collider);
    collider.CollisionEntered().Subscribe(collider, [](const Collision& hit) {
        // A ball that merely leans on the solid or rolls along it stays below the limit and makes
        // no sound.
        if (Length(hit.relativeVelocity) > kAudibleSpeed) SFXPlayer::Instance()->PlayWoodImpact();
    });
}

void BuildPaddle(GameObject& root) {
    constexpr float kLength = 7;
    AddModel(root, "Foot", mesh::Cylinder(1.2f, 0.2f, 0.08f), kNavy);
    Pieces parts{{mesh::RoundedBox({kLength, 1.1f, 0.7f}, 0.33f), kOrange, kUp * 0.7f},
                 {mesh::Cylinder(0.7f, 1.6f, 0.25f), kWhite, kUp * 0.8f},
                 {mesh::Sphere(0.42f), kRed, kUp * 1.6f}};
    for (const float x : {-2.7f, -1.7f, 1.7f, 2.7f})
        parts.push_back({mesh::RoundedBox({0.45f, 1.16f, 0.76f}, 0.2f), kWhite, {x, 0.7f, 0}});
    GameObject& arm = AddModel(root, "Arm", parts).gameObject;
    // Kinematic, so the tween alone moves the arm and balls bounce off without pushing it back.
    arm.Add<Rigidbody>(BodySettings{.isKinematic = true});
    MakeProp(arm.Add<BoxCollider>(Vec3{kLength, kSolidHeight, 0.7f}, kUp));
    auto& animation = arm.Add<TweenAnimation>();
    // Without `Beyond360` a turn to 360 would count as no turn at all. Linear and endless, it goes
    // round at a steady 90 degrees a second.
    animation.settings = {.animationType = TweenAnimationType::LocalRotate,
                          .rotateMode = RotateMode::Beyond360,
                          .duration = 4,
                          .loopCount = -1,
                          .ease = Ease::Linear,
                          .endValueV3 = {0, 360, 0}};
    root.Add<DOAnimationSetter>().animation = animation;
}

/// A toy brick with a stud for each unit and a half.
void BuildBlock(GameObject& root, float weight, Color color) {
    constexpr float kHeight = 1.3f, kDepth = 1.5f;
    auto& block = root.Add<ResizableObstacle>();
    block.minSize = 3;
    block.maxSize = 6;
    block.blendShapeWeight = weight;
    // Read only once the sizes and the weight are set, as the model, the studs and the shadow are
    // laid out from it.
    const float width = block.Width();
    Pieces parts{{mesh::RoundedBox({width, kHeight, kDepth}), color, kUp * (kHeight / 2)}};
    // The row of studs is centred: a width of 4.5 puts them at -1.5, 0 and 1.5, and a width of 3
    // at -0.75 and 0.75.
    for (float x = (kDepth - width) / 2; x < width / 2; x += kDepth)
        parts.push_back({mesh::Cylinder(0.45f, 0.6f, 0.1f), Lighter(color, 0.15f), {x, kHeight, 0}});
    block.model = AddModel(root, "Model", parts);
    AddShadow(root, {width * 1.5f, 3}, kUp * 0.03f);
    block.collider = AddSolidBox(root, "Solid", {1, kSolidHeight, kDepth}, {kUp});
    MakeProp(*block.collider);
}

/// In the order of `ObjectMaterial`.
std::vector<Material> BarrierLooks() {
    // The position in the list decides which material a look belongs to, so one added in the
    // middle shifts those that follow.
    return {look::Glossy(Color::Hex(0xE5AE6B), Pattern::Wood, kBrown, {}, 0.4f),
            look::Glossy(kYellow, Pattern::Hazard, kNavy, {}, 0.6f),
            look::Glossy(kPurple, Pattern::Galaxy, kPink, kWhite, 0.5f),
            look::Glossy(kRed, Pattern::Bands, kSilver, {}, 0.3f),
            look::Glass(kGreen, 0.8f),
            look::Glossy(kGrey, Pattern::Facets, kSilver, kNavy, 0.7f),
            look::Glossy(kNavy, Pattern::Facets, kBlue, kInk, 0.7f),
            look::Surface(kRed, Pattern::Tiles, kBronze, 0.8f, kCream),
            look::Glossy(kBrown, Pattern::Wood, Darker(kBrown), {}, 0.6f),
            look::Glossy(kBlue, Pattern::Camo, kGreen, kWhite, 0.5f),
            look::Plastic(kBlue),
            look::Plastic(kOrange),
            look::Plastic(kPurple),
            look::Plastic(kRed),
            look::Plastic(kGreen),
            look::Glass(kSky, 0.55f),
            look::Glossy(kWhite, Pattern::Rainbow, {}, {}, 0.1f)};
}

void BuildBarrier(GameObject& root) {
    constexpr Vec3 kSize{1, 1.5f, 10};
    const MaterialPtr wood = MaterialContainer::Instance().RoadWallMaterials.at(0);
    root.Add<RoadWallObject>().objectRenderer =
        AddModel(root, "Model", mesh::RoundedBox(kSize, 0.3f), wood, {kUp * 0.7f});
    // A model apart from the beam, so that the ends stay navy when the wall is given another
    // material.
    Pieces ends;
    for (const float z : {-4.6f, 4.6f}) ends.push_back({mesh::Cylinder(0.58f, 1.9f, 0.3f), kNavy, {0, 0.9f, z}});
    AddModel(root, "Ends", ends);
    // Lies along the road, 10.3 long against the beam's 10, so its rounded ends stick out by 0.15
    // each.
    MakeProp(root.AddChild("Solid").Add<CapsuleCollider>(0.55f, kSize.z + 0.3f, kUp * 0.5f, kForward));
}

/// Its alternatives: a round post, a diamond and a square.
void BuildPost(GameObject& root) {
    constexpr float kHeight = 1.8f;
    auto& choice = root.Add<OptimizationColliderCustomData>();
    // Each call appends to `choice.colliders`, so the order of the calls gives the index by which
    // an alternative is chosen. `slab` makes the cross-section, the same for body, band and cap.
    const auto add = [&](const char* name, Color color, float turn, auto slab) -> GameObject& {
        const Pieces parts{{slab(2, kHeight), color, kUp * (kHeight / 2)},
                           {slab(2.12f, 0.45f), kYellow, kUp * 0.75f},
                           {slab(1.2f, 0.45f), kYellow, kUp * kHeight}};
        GameObject& post = AddModel(root, name, parts, {.euler = kUp * turn}).gameObject;
        AddShadow(post, Vec2{3.6f}, kUp * 0.03f);
        return *choice.colliders.emplace_back(post);
    };
    const auto disc = [](float width, float height) { return mesh::Cylinder(width / 2, height, 0.2f); };
    const auto tile = [](float width, float height) { return mesh::RoundedBox({width, height, width}, 0.2f); };
    // A capsule's height includes its two round caps, here of radius 1. The extra 2 keeps its side
    // straight from -0.5 to 2.5, the same span as the boxes below.
    MakeProp(add("Round", kRed, 0, disc).Add<CapsuleCollider>(1.f, kSolidHeight + 2, kUp));
    // The box is added to the turned object itself, so it stands at 45 degrees like the model.
    MakeProp(add("Diamond", kTeal, 45, tile).Add<BoxCollider>(Vec3{2, kSolidHeight, 2}, kUp));
    MakeProp(add("Square", kPurple, 0, tile).Add<BoxCollider>(Vec3{2, kSolidHeight, 2}, kUp));
    // Comes last, when the three posts are in the list; index 0 is the round one.
    choice.SetActiveCollider(0);
}

}  // namespace

void AddPropItems() {
    // The looks are appended, so a second call would double the list.
    for (const Material& look : BarrierLooks())
        MaterialContainer::Instance().RoadWallMaterials.push_back(MakeMaterial(look));

    AddItem(140, "behaviour-trigger", AddTripwire<BehaviourTrigger>);
    AddItem(141, "switch-line",
            [](GameObject& root) { BuildLine<BehaviourTrigger>(root, kTeal, Pattern::Chevrons, "GO"); });
    AddItem(142, "stop-trigger", AddTripwire<ForceStopTrigger>);
    AddItem(143, "stop-line",
            [](GameObject& root) { BuildLine<ForceStopTrigger>(root, kRed, Pattern::Hazard, "STOP"); });
    AddItem(144, "jump-trigger", AddTripwire<JumpTrigger>);
    AddItem(150, "paddle", BuildPaddle);
    AddItem(151, "block-short", [](GameObject& root) { BuildBlock(root, 0, kYellow); });
    AddItem(152, "block", [](GameObject& root) { BuildBlock(root, 50, kOrange); });
    AddItem(153, "block-long", [](GameObject& root) { BuildBlock(root, 100, kRed); });
    AddItem(154, "barrier", BuildBarrier);
    AddItem(155, "post", BuildPost);
}

}  // namespace vorrkal
