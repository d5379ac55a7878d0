/*
 * Builds the items that burst into balls: the multiplier ball, the special ball, two gift boxes, a
 * chest and a golem. Each builder puts the level component on the root and then fills its fields
 * with the models, animators, colliders and effects it works with, so the component finds them
 * ready. The three boxes differ in look, opening time and count, and DressBox does the rest for
 * them. Moving parts sit on child objects, so that an animation leaves colliders or tags on the
 * root alone. Count tags take functions instead of numbers, so they can follow changing values.
 */
#include "content/items/BurstItems.h"

#include "content/items/ItemKit.h"
#include "content/skins/SkinShapes.h"
#include "level/items/bursts/GiftBox.h"
#include "level/items/bursts/MultiplierBall.h"
#include "level/items/bursts/SpecialBall.h"
#include "level/items/bursts/WalkingGolem.h"
#include "session/effects/CameraBillboard.h"

namespace vorrkal {
namespace {

using namespace theme;
using Pieces = std::vector<mesh::Piece>;

// Keeps a shadow just off the ground; in the same plane the two would flicker.
constexpr float kGroundLift = 0.03f;

std::vector<ParticleSettings> BigPop(Color color) {
    return {fx::Burst({color, kYellow, kWhite}, 22), fx::Stars(kYellow, 10), fx::Flash(kWhite, 5)};
}

}  // namespace

void BuildMultiplierBall(GameObject& root) {
    auto& item = root.Add<MultiplierBall>();
    root.Add<Rigidbody>(BodySettings{.isKinematic = true});
    item.ballCount = 10;
    // The first row's blue is also the colour the ball is built with below, so keep the two alike.
    item.multipliers = {{Ease::InOutSine, 1, 0.6f, 0.35f, 2.4f, kBlue},
                        {Ease::InOutSine, 2, 0.6f, 0.15f, 3.2f, kPurple},
                        {Ease::InOutSine, 3, 0.6f, 0.45f, 4, kRed}};
    GameObject& model = root.AddChild("Model");
    item.modelParent = model.transform;
    item.ballRenderer =
        AddModel(model, "Ball", mesh::Sphere(), look::Glossy(kBlue, Pattern::Stars, kWhite, kYellow), {kUp / 2.f});
    // This animator sits on the ball itself, so collider and shadow, which hang on the model, do
    // not turn. The keys are in degrees and linear, so 0 to 360 is one full turn and the loop has
    // no visible seam.
    auto& turning = item.ballRenderer->gameObject.Add<Animator>();
    turning.AddState("Turn", 6)
        .Rotation(item.ballRenderer->transform, {{0, {}}, {6, {0, 360, 0}, Ease::Linear}})
        .Loop();
    // Upright at the height of the balls, which would wedge under a sphere.
    model.Add<CapsuleCollider>(0.46f, 2.f);
    AddShadow(model, Vec2{1.35f}, kUp * 0.01f);

    // Spawn point, tag and effect hang on the root, so moving or scaling `modelParent` does not
    // affect them.
    item.spawnPoint = root.AddChild("SpawnPoint").transform;
    item.multiplierText = kit::AddWorldLabel(AddChild(root, "Tag", {{0, 1.7f, 0}}), "", 2.3f);
    item.billboards = {item.multiplierText->gameObject.Add<CameraBillboard>()};
    item.nukeEffect = AddEffect(root, BigPop(kPurple), {}, false).gameObject;
    item.nukeEffect->SetActive(false);
    item.onBurst.Subscribe(item, [] { PlaySound(&SFXPlayer::burstClip); });
}

namespace {

MeshPtr CrownMesh() {
    Pieces parts{{mesh::Cylinder(0.55f, 0.35f, 0.08f), kRed}};
    // Five points, 72 degrees apart, on a circle of 0.42 inside the band's radius of 0.55, each
    // topped with a white bead.
    for (int i = 0; i < 5; ++i) {
        const Vec3 out = AngleAxis(72.f * float(i), kUp) * kForward * 0.42f;
        parts.push_back({mesh::Cone(0.2f, 0.55f), kRed, out + kUp * 0.4f});
        parts.push_back({mesh::Sphere(0.12f), kWhite, out + kUp * 0.7f});
    }
    return mesh::Combine(parts);
}

/// In the order of `SpecialBall::skins`, all in gold.
void AddSpecialBallSkins(SpecialBall& item, GameObject& figure) {
    constexpr float kScale = 2.6f;
    const MaterialPtr gold = MakeMaterial(look::Glossy(kGold));
    auto& smiley = AddModel(figure, "Smiley", mesh::Sphere(), look::Glossy(kGold, Pattern::Face, kInk, kOrange),
                            {.scale = Vec3{kScale}});
    smiley.facesCamera = true;
    // The crown inherits the smiley's scale of 2.6, so 1 / 2.6 brings it back to its own size. Its
    // offset is scaled as well: 0.46 becomes about 1.2 above the centre.
    AddModel(smiley.gameObject, "Crown", CrownMesh(), kWhite, {{0, 0.46f, 0}, {}, Vec3{1 / kScale}});
    item.skins[0] = smiley.gameObject;
    // Index 0 is the smiley, so the wheel goes to 1 and the car to 2. Reordering the names would
    // change which skin an index means.
    for (size_t i = 1; const char* shape : {"wheel", "car"}) {
        auto& model = AddModel(figure, shape, SkinShape(shape), gold, {.scale = Vec3{kScale}});
        model.materials = {gold, gold, MakeMaterial(look::Plastic(kWhite))};
        item.skins[i++] = model.gameObject;
    }
    // All skins start hidden, so nothing is seen until one is switched on. The loop dereferences
    // each entry, so all have to be filled before it.
    for (const auto& skin : item.skins) skin->SetActive(false);
}

}  // namespace

void BuildSpecialBall(GameObject& root) {
    auto& item = root.Add<SpecialBall>();
    item.patrol = AddPatrol(root, SpecialBall::kPatrolSpeed);
    GameObject& figure = root.AddChild("Figure");
    AddSpecialBallSkins(item, figure);
    // Rising with OutQuad and falling with InQuad slows the figure at the top as gravity would. It
    // moves the figure between 0.75 and 1.25, while the collider and the tag on the root stay
    // level.
    root.Add<Animator>()
        .AddState("Hop", 0.6f)
        .Position(figure.transform,
                  {{0, kUp * 0.75f}, {0.3f, kUp * 1.25f, Ease::OutQuad}, {0.6f, kUp * 0.75f, Ease::InQuad}})
        .Loop();
    // The catalogue places this item a ball's radius above the ground, so the shadow goes down by
    // that radius to lie on the road again.
    AddShadow(root, Vec2{3}, kUp * (kGroundLift - Ball::kRadius));
    AddParticles(root, "Sparkle", fx::Sparkle(kYellow, 1.6f), {kUp});
    AddCountTag(root, 4.7f, [] { return SpecialBall::Size().balls; });

    // Frozen on all axes and without gravity, the body cannot be pushed by a collision; the drag
    // values matter only once the constraints are lifted.
    item.body = root.Add<Rigidbody>(
        BodySettings{.drag = 1, .angularDrag = 20, .useGravity = false, .constraints = Constraints::FreezeAll});
    root.Add<SphereCollider>(1.25f);
    root.SetLayer(Ball::BALL_LAYER);
    item.onBurst.Subscribe(item, [&root] {
        LeaveEffect(root, BigPop(kOrange), {kUp, {}, Vec3{1.3f}});
        PlaySound(&SFXPlayer::burstClip);
    });
}

namespace {

/// The lid's origin is its hinge, at the top of the base's far side.
struct BoxLook {
    // Besides the mesh, this sets the shadow, the collider's footprint, the lid's hinge and the
    // heights of tag and confetti.
    Vec3 baseSize;
    MeshPtr base, lid;
    bool isHinged = false;  ///< Or else the lid flies off.
};

/// Balls that show once the lid is off.
void AddContents(Pieces& base, Vec3 size) {
    // A dark plate on top of the base makes it look hollow. The balls belong to the base mesh and
    // are therefore in the closed box too, covered by the lid.
    base.push_back({mesh::Box({size.x - 0.5f, 0.04f, size.z - 0.5f}), kInk, {0, size.y, 0}});
    constexpr Color kColors[] = {kYellow, kBlue, kGreen, kPink};
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the whole-number division the row: i = 3 gives x =
        // 0.5 and z = 0.45.
        const Vec3 place{float(i % 2) - 0.5f, size.y - 0.05f, (float(i / 2) - 0.5f) * 0.9f};
        base.push_back({mesh::Sphere(0.48f), kColors[i], place});
    }
}

BoxLook PresentLook(Color paper, Color ribbon, bool isRound) {
    constexpr Vec3 kSize{2.8f, 2, 2.8f};
    // `grown` widens the shape in total, not per side, so that the lid at 0.35 overhangs the base
    // by 0.175 all round. The round form reads only the X size.
    const auto body = [&](float grown, float height) {
        return isRound ? mesh::Cylinder((kSize.x + grown) / 2, height, 0.15f)
                       : mesh::RoundedBox({kSize.x + grown, height, kSize.z + grown}, 0.18f);
    };
    const Vec3 middle{0, 0.25f, -kSize.z / 2};
    Pieces base{{body(0, kSize.y), paper, kUp * (kSize.y / 2)}};
    Pieces lid{{body(0.35f, 0.65f), Lighter(paper, 0.15f), middle},
               {mesh::Sphere(0.36f), ribbon, middle + kUp * 0.55f}};
    // Turning the same ribbon by 90 degrees makes the cross, which fits because the box is as wide
    // as it is deep.
    for (const float turn : {0.f, 90.f}) {
        base.push_back({mesh::RoundedBox({0.6f, kSize.y - 0.05f, kSize.z + 0.1f}, 0.05f),
                        ribbon,
                        kUp * (kSize.y / 2 - 0.03f),
                        {0, turn, 0}});
        // The lid's ribbon stands 0.04 above the lid and 0.05 beyond its sides, so the surfaces do
        // not coincide.
        lid.push_back({mesh::RoundedBox({0.6f, 0.73f, kSize.z + 0.45f}, 0.1f), ribbon, middle, {0, turn, 0}});
    }
    for (const float side : {-1.f, 1.f})
        lid.push_back({mesh::Torus(0.48f, 0.2f),
                       ribbon,
                       middle + Vec3{side * 0.7f, 0.85f, 0},
                       {65, 0, side * 20},
                       {1.25f, 1.5f, 0.9f}});
    // The contents' plate is square, so a round box needs a smaller one. With 2.3 its side is 1.8
    // and its corners lie 1.27 from the middle, within the radius of 1.4; with 2.8 they would
    // reach 1.63 and poke through.
    AddContents(base, isRound ? Vec3{2.3f, kSize.y, 2.3f} : kSize);
    return {kSize, mesh::Combine(base), mesh::Combine(lid)};
}

BoxLook ChestLook() {
    constexpr Vec3 kSize{3.5f, 1.6f, 2.4f};
    // A half ellipse of thirteen points whose height is 0.85 of its radius: the lid's 1.2 gives
    // 1.02. The bands use a radius 0.09 larger to lie over the wood.
    const auto vault = [](float radius, float length) {
        std::vector<Vec2> arch;
        for (int i = 0; i <= 12; ++i)
            arch.push_back(Vec2(AngleAxis(180 - 15.f * float(i), kForward) * kRight) * Vec2{radius, radius * 0.85f});
        return mesh::Extrude(arch, length);
    };
    const Vec3 middle{0, 0, -kSize.z / 2};
    Pieces base{{mesh::RoundedBox(kSize), kBrown, kUp * (kSize.y / 2)},
                {mesh::RoundedBox({kSize.x + 0.16f, 0.3f, kSize.z + 0.16f}, 0.1f), kGold, kUp * (kSize.y - 0.16f)}};
    Pieces lid{{vault(kSize.z / 2, kSize.x), Lighter(kBrown, 0.12f), middle, {0, 90, 0}},
               {mesh::RoundedBox({0.85f, 1, 0.3f}, 0.14f), kGold, {0, -0.05f, -kSize.z - 0.1f}},
               {mesh::RoundedBox({0.2f, 0.45f, 0.34f}, 0.1f), kInk, {0, -0.08f, -kSize.z - 0.11f}}};
    for (const float x : {-1.25f, 1.25f}) {
        base.push_back(
            {mesh::RoundedBox({0.45f, kSize.y - 0.05f, kSize.z + 0.14f}, 0.08f), kGold, {x, kSize.y / 2 - 0.03f, 0}});
        lid.push_back({vault(kSize.z / 2 + 0.09f, 0.45f), kGold, middle + kRight * x, {0, 90, 0}});
    }
    AddContents(base, kSize);
    return {kSize, mesh::Combine(base), mesh::Combine(lid), true};
}

/// Returns the lid.
Transform& AddBoxModel(GameObject& parent, const BoxLook& look) {
    AddModel(parent, "Base", look.base, kWhite);
    AddShadow(parent, Vec2{look.baseSize.x, look.baseSize.z} * 1.7f, kUp * kGroundLift);
    // Lid meshes are built backwards from their hinge by half the depth, so placing the hinge at
    // the far edge centres the lid over the base.
    return AddModel(parent, "Lid", look.lid, kWhite, {{0, look.baseSize.y, look.baseSize.z / 2}}).transform;
}

/// It fidgets while closed. Once open, it stands for `openSeconds` and then shrinks out of the swarm's way.
void AnimateBox(BallBox& box, Transform& closed, Transform& lid, bool isHinged, float openSeconds) {
    // `openChest` must be set before this is called, as the Open clip animates its transform.
    // `closed` and `lid` belong to different models: the first to the closed box, the second to
    // the open one.
    Animator& animator = *(box.animator = box.gameObject.Add<Animator>());
    animator.AddState("Idle", 1.6f)
        .Scale(closed, {{0.8f, Vec3{1}},
                        {1, {1.1f, 0.86f, 1.1f}},
                        {1.15f, {0.94f, 1.14f, 0.94f}},
                        {1.6f, Vec3{1}, Ease::OutBounce}})
        .Rotation(closed, {{1, {}}, {1.15f, {0, 7, 0}}, {1.3f, {0, -7, 0}}, {1.5f, {}}})
        .Loop();
    const float end = openSeconds + 0.3f;
    // The open box starts squashed, springs to full size by 0.35, holds until `openSeconds` and is
    // gone 0.3 later: 1.9 gives a clip of 2.2. Keep `openSeconds` above 0.35, or the keys fall out
    // of order.
    AnimationClip& open = animator.AddState("Open", end)
                              .Scale(box.openChest->transform, {{0, {1.25f, 0.7f, 1.25f}},
                                                                {0.35f, Vec3{1}, Ease::OutBack},
                                                                {openSeconds, Vec3{1}},
                                                                {end, Vec3{0}, Ease::InBack}});
    open.Rotation(lid, {{0, {}}, {0.4f, isHinged ? Vec3{115, 0, 0} : Vec3{70, 0, 50}, Ease::OutBack}});
    if (!isHinged) {
        // The flight starts from where the lid stands at build time, so the lid has to be in place
        // already. It shrinks to nothing by 0.7, soon after the flight ends at 0.6.
        open.Position(lid, {{0, lid.LocalPosition()}, {0.6f, lid.LocalPosition() + Vec3{-2, 5, 1}, Ease::OutQuad}})
            .UniformScale(lid, {{0.4f, 1}, {0.7f, 0}});
    }
    // There is no fade because the two clips move different objects. No transition leads back, so
    // a box opens once.
    animator.AddTransition({.from = "Idle", .to = "Open", .trigger = "Open", .fadeSeconds = 0});
}

void DressBox(BallBox& box, const BoxLook& look, float openSeconds, std::function<int()> count) {
    GameObject& root = box.gameObject;
    root.Add<Rigidbody>(BodySettings{.isKinematic = true});
    // Collider, sparkle and tag hang on the closed box, so switching it off removes them together
    // while the root lives on.
    box.idleChest = root.AddChild("Closed");
    // The new balls follow the road at the ball that opened the box, so it must stay near; at rest it would end the
    // throw.
    box.idleChest->Add<BoxCollider>(WithY(look.baseSize, 3), kUp).material = {.bounciness = 0.15f,
                                                                              .bounceCombine = Combine::Minimum};
    GameObject& closed = box.idleChest->AddChild("Model");
    AddBoxModel(closed, look);
    AddParticles(*box.idleChest, "Sparkle", fx::Sparkle(kYellow, 2), {kUp * 2.f});
    AddCountTag(*box.idleChest, look.baseSize.y + 3.3f, std::move(count));

    box.openChest = root.AddChild("Open");
    // The open box gets a second model of its own, made from the same meshes. It is built and
    // animated first and hidden afterwards.
    AnimateBox(box, closed.transform, AddBoxModel(*box.openChest, look), look.isHinged, openSeconds);
    box.openChest->SetActive(false);
    // The confetti hangs on the root, so the change from closed to open box does not cut it off.
    box.confetti = AddEffect(root, {fx::Confetti(), fx::Flash(kYellow, 7)}, {kUp * look.baseSize.y});
    box.onOpened.Subscribe(box, [] { PlaySound(&SFXPlayer::unboxClip); });
}

// Handed over as a function, so the tag can ask again for the current number.
int TwiceTheUpgrade() { return BurstSize::OfUpgrade(2).balls; }

void BuildGiftBox(GameObject& root) {
    DressBox(root.Add<GiftBox>(), PresentLook(kRed, kYellow, false), 1.9f, [] { return GiftBox::kBallCount; });
}

void BuildNewGiftBox(GameObject& root) {
    DressBox(root.Add<NewGiftBox>(), PresentLook(kPurple, kTeal, true), 1.1f, TwiceTheUpgrade);
}

void BuildChest(GameObject& root) { DressBox(root.Add<ChestBox>(), ChestLook(), 1, TwiceTheUpgrade); }

constexpr Color kStone = Color::Hex(0x8E97C4), kDarkStone = Color::Hex(0x666FA6);

/// It looks along +Z, with a gem on both sides so that it shows whichever way it walks.
MeshPtr GolemTrunkMesh() {
    // The gem is a single block 1.75 deep in a trunk 1.5 deep, so it sticks out 0.125 at the front
    // and at the back.
    Pieces parts{{mesh::RoundedBox({2.2f, 1.8f, 1.5f}, 0.5f), kStone, {0, 1.9f, 0}},
                 {mesh::RoundedBox({1.6f, 1.3f, 1.4f}, 0.4f), Lighter(kStone, 0.15f), {0, 3.3f, 0.15f}},
                 {mesh::RoundedBox({1.45f, 0.4f, 1.25f}, 0.2f), kGreen, {0, 3.9f, 0.05f}},
                 {mesh::RoundedBox({0.6f, 0.12f, 0.1f}, 0.05f), kInk, {0, 2.95f, 0.84f}},
                 {mesh::RoundedBox({0.75f, 0.75f, 1.75f}, 0.12f), kOrange, {0, 1.95f, 0}, {0, 0, 45}}};
    for (const float side : {-1.f, 1.f}) {
        parts.push_back({mesh::Sphere(0.27f), kWhite, {side * 0.36f, 3.42f, 0.76f}});
        parts.push_back({mesh::Sphere(0.14f), kInk, {side * 0.34f, 3.46f, 0.95f}});
    }
    return mesh::Combine(parts);
}

void AddGolemFigure(Animator& animator) {
    const GolemBody body = AddGolemBody(animator.gameObject);
    // Both clip references are held while states are added, so the animator must keep its clips in
    // place.
    AnimationClip& idle = animator.AddState("Idle", 1.6f).Loop();
    AnimationClip& run = animator.AddState("Run", 0.8f).Loop();
    // Idle turns the trunk about 180 degrees, so the golem faces -Z and sways 10 degrees to either
    // side; Run has it look along +Z and rock.
    idle.Rotation(*body.trunk, {{0, {0, 170, 0}}, {0.8f, {0, 190, 0}}, {1.6f, {0, 170, 0}}});
    run.Rotation(*body.trunk, {{0, {0, 0, -5}}, {0.4f, {0, 0, 5}}, {0.8f, {0, 0, -5}}});
    const auto swing = [&](Transform& limb, float degrees) {
        // The first and last keys are equal, so the stride loops without a jump.
        run.Rotation(limb, {{0, kRight * degrees}, {0.4f, kRight * -degrees}, {0.8f, kRight * degrees}});
    };
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.f : 1.f;
        // The signs are opposite, so an arm swings against the leg on its own side: on the left
        // the arm starts at -35 and the leg at 30.
        swing(*body.arms[i], side * 35);
        swing(*body.legs[i], side * -30);
        idle.Rotation(*body.arms[i],
                      {{0, kForward * side * 6.f}, {0.8f, kForward * side * 24.f}, {1.6f, kForward * side * 6.f}});
    }
    animator.AddTransition({.from = "Idle", .to = "Run", .parameter = "isRunning"});
}

}  // namespace

// Arms and legs are children of the trunk and follow its sway. Index 0 is the -X side and 1 the +X
// side, which the signs in AddGolemFigure rely on. The pointers are good for as long as the model
// exists.
GolemBody AddGolemBody(GameObject& parent) {
    GolemBody body;
    GameObject& trunk = AddModel(parent, "Trunk", GolemTrunkMesh(), kWhite).gameObject;
    body.trunk = &trunk.transform;
    // Arm and leg meshes hang down from their origin, so that a rotation swings them from shoulder
    // or hip. The leg is 1.2 long and its hip is at 1.2, so the foot just meets the ground.
    const MeshPtr arm = mesh::Combine({{mesh::RoundedBox({0.7f, 1.3f, 0.7f}, 0.3f), kDarkStone, {0, -0.4f, 0}},
                                       {mesh::RoundedBox(Vec3{1}, 0.35f), kStone, {0, -1.3f, 0}},
                                       {mesh::RoundedBox({0.9f, 0.45f, 0.9f}, 0.22f), kGreen, {0, 0.2f, 0}}});
    const MeshPtr leg = mesh::Combine({{mesh::RoundedBox({0.8f, 1.2f, 0.95f}, 0.28f), kDarkStone, {0, -0.6f, 0.05f}}});
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.f : 1.f;
        body.arms[i] = &AddModel(trunk, "Arm", arm, kWhite, {{side * 1.45f, 2.5f, 0}}).transform;
        body.legs[i] = &AddModel(trunk, "Leg", leg, kWhite, {{side * 0.55f, 1.2f, 0}}).transform;
    }
    return body;
}

namespace {

void BuildGolem(GameObject& root) {
    auto& golem = root.Add<WalkingGolem>();
    golem.patrol = AddPatrol(root, WalkingGolem::kWalkSpeed);
    golem.patrol->staysUpright = false;
    // A trigger 6 high around y = 1 runs from -2 to 4, so low balls are met as well as high ones.
    golem.baseCollider = root.Add<CapsuleCollider>(1.5f, 6.f, kUp);
    golem.baseCollider->isTrigger = true;
    golem.spawnPoint = AddChild(root, "SpawnPoint", {kUp * Ball::kRadius}).transform;
    golem.explosionEffect =
        AddEffect(root, {fx::Debris({kStone, kDarkStone, kGreen}, 22), fx::Puff(kSilver, 5), fx::Stars(kYellow)},
                  {kUp * 1.8f, {}, Vec3{1.6f}});

    // The clips move parts below this figure, while patrol and trigger work on the root, so
    // walking and swaying do not disturb each other.
    GameObject& figure = root.AddChild("Figure");
    golem.animator = figure.Add<Animator>();
    AddGolemFigure(*golem.animator);
    AddShadow(figure, Vec2{4.4f}, kUp * kGroundLift);
    AddCountTag(figure, 5.7f, [&golem] { return golem.spawnAmount; });
}

}  // namespace

void AddBurstItems() {
    AddItem(130, "multiplier-ball", BuildMultiplierBall, {.feature = "multiplier_ball"});
    // The height must match the shadow's offset in BuildSpecialBall, which takes off the same
    // radius.
    AddItem(131, "special-ball", BuildSpecialBall, {.feature = "special_ball", .height = Ball::kRadius});
    AddItem(132, "gift-box", BuildGiftBox, {.feature = "gift_box"});
    AddItem(133, "round-gift-box", BuildNewGiftBox, {.feature = "gift_box"});
    AddItem(134, "chest", BuildChest, {.feature = "chest_box"});
    AddItem(135, "golem", BuildGolem, {.feature = "walking_golem"});
}

}  // namespace vorrkal
