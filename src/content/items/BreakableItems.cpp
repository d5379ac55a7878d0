/*
 * Builds the vase and the crate, each in two forms that share their looks. The physical form gets
 * shards with colliders and rigid bodies, to be thrown by an explosion; the animated form gets
 * bare transforms, which a FractureObstacleAnimation holds. VaseShards and CrateShards describe
 * the pieces once for both forms, and AddVase and AddCrate build the whole item and hook sound and
 * effect to OnStopBehaviour. The shards are made along with the item and stay inactive, so that
 * breaking it only has to switch them on.
 */
#include "content/items/BreakableItems.h"

#include "content/items/ZoneKit.h"
#include "level/items/breakables/VaseObstacle.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr int kVaseBalls = 10;
constexpr float kCrateSide = 2.4f;
constexpr Color kWood = Color::Hex(0xF0B265), kDarkWood = Color::Hex(0xC0763A);

/// The trim of a crate's frame and its corner caps: the two kinds of crate differ in these alone.
struct CrateTrim {
    Color frame, caps;
};
constexpr CrateTrim kPlainCrate{kDarkWood, kSilver}, kFlyingCrate{Color::Hex(0x3E7BE0), kGold};

/// What an item falls apart into: copies of one mesh, hidden until then.
struct Shards {
    MeshPtr shape;
    // The collider's box for blown shards. It is given apart from the mesh, so the two have to be
    // kept in step by hand; flying shards do not use it.
    Vec3 size;
    std::vector<std::pair<Color, Placement>> places;
};

// The result keeps the order of `places`. Each shard is switched off by itself, so activating the
// parent alone does not show it.
std::vector<Ref<Transform>> AddShards(GameObject& parent, const Shards& shards) {
    std::vector<Ref<Transform>> pieces;
    for (const auto& [color, at] : shards.places) {
        pieces.emplace_back(AddModel(parent, "Shard", shards.shape, color, at).transform);
        pieces.back()->gameObject.SetActive(false);
    }
    return pieces;
}

// Radius and lift are the same for all callers, while the force differs: 10 for the vase, 5 for
// the crate.
BlownPieces AddBlownShards(GameObject& parent, const Shards& shards, float force) {
    BlownPieces blown{.explosionForce = force, .explosionRadius = 12, .upwardsModifier = 0.8f};
    for (const auto& piece : AddShards(parent, shards)) {
        piece->gameObject.SetLayer(layer::kStickman);
        piece->gameObject.Add<BoxCollider>(shards.size);
        blown.rigidbodies.emplace_back(piece->gameObject.Add<Rigidbody>(BodySettings{.drag = 0.3f}));
    }
    return blown;
}

// Returns the component because a crate needs its OnStopBehaviour; the vase ignores the result,
// having a signal of its own.
FractureObstacleAnimation& AddFlyingShards(GameObject& root, const Shards& shards) {
    auto& fracture = root.Add<FractureObstacleAnimation>();
    fracture.explosionForce = 2.2f;
    fracture.transforms = AddShards(root, shards);
    return fracture;
}

Shards VaseShards() {
    // The outline spans 1.25 by 1.15, so a collider of 1 by 1 leaves the tips of a shard outside.
    Shards shards{mesh::Extrude({{-0.6f, -0.4f}, {-0.4f, 0.5f}, {0.3f, 0.6f}, {0.65f, -0.1f}, {0.1f, -0.55f}}, 0.2f),
                  {1, 1, 0.2f}};
    Around(6, [&](Quat turn, float degrees) {
        shards.places.push_back({kTeal, {turn * Vec3{0, 0.9f, 1.3f}, {20, degrees, degrees}}});
        shards.places.push_back(
            {degrees < 180 ? kGold : kTeal, {turn * Vec3{0.6f, 2, 1.1f}, {-25, degrees + 30, degrees}}});
    });
    return shards;
}

// The profile lists radius and height from the foot up. Its last point, {0, 2.8}, lies below the
// rim at 2.9 and closes the mouth as a shallow dish. The white rings follow the profile, so they
// must move with it: at height 1.98 the wall's radius is about 1.42, the same as the ring's.
Pieces VaseModel() {
    Pieces parts{{mesh::Lathe({{0, 0},
                               {0.9f, 0},
                               {0.85f, 0.2f},
                               {1.25f, 0.6f},
                               {1.52f, 1.1f},
                               {1.58f, 1.55f},
                               {1.42f, 2},
                               {1.1f, 2.35f},
                               {0.95f, 2.6f},
                               {1.1f, 2.9f},
                               {0, 2.8f}}),
                  kTeal},
                 {mesh::Torus(1.12f, 0.2f), kGold, kUp * 2.92f},
                 {mesh::Torus(0.9f, 0.16f), kGold, kUp * 0.14f},
                 {mesh::Torus(1.42f, 0.08f), kWhite, kUp * 1.98f},
                 {mesh::Torus(1.43f, 0.08f), kWhite, kUp * 0.92f}};
    for (const float x : {-1.4f, 1.4f}) parts.push_back({mesh::Torus(0.48f, 0.14f), kGold, {x, 2.25f, 0}, {90, 0, 0}});
    Around(10, [&](Quat turn, float degrees) {
        parts.push_back(
            {mesh::RoundedBox({0.48f, 0.48f, 0.14f}, 0.06f), kYellow, turn * Vec3{0, 1.45f, 1.55f}, {0, degrees, 45}});
    });
    return parts;
}

VaseObstacle& AddVase(GameObject& root, int ballCount) {
    auto& vase = root.Add<VaseObstacle>();
    vase.spawnAmount = ballCount;
    vase.col = root.Add<SphereCollider>(1.5f, kUp * 0.8f);
    vase.col->isTrigger = true;
    // Model, balls, shadow and count tag all hang below this one object, so switching it off
    // removes the intact vase and leaves root and shards alone.
    GameObject& whole = root.AddChild("Whole");
    vase.originalObject = whole;
    GameObject& model = AddModel(whole, "Vase", mesh::Combine(VaseModel()), look::Glossy(kWhite)).gameObject;
    // Breathing is put on the model, which takes the balls along, while shadow and tag keep still.
    KeepBreathing(model, {1.05f, 0.96f, 1.05f}, 1.1f);
    vase.insideBalls = AddModel(model, "Balls",
                                {{mesh::Sphere(), kRed, {-0.48f, 3.1f, -0.28f}},
                                 {mesh::Sphere(), kYellow, {0.48f, 3.1f, -0.28f}},
                                 {mesh::Sphere(), kBlue, {0, 3.1f, 0.52f}},
                                 {mesh::Sphere(), kPink, {0, 3.8f, 0}}})
                           .gameObject;
    AddShadow(whole, Vec2{4.4f}, kUp * 0.03f);
    // The tag reads the amount through the vase, so a later change of `spawnAmount` can show.
    AddCountTag(whole, 5.4f, [&vase] { return vase.spawnAmount; });
    vase.OnStopBehaviour.Subscribe(vase, [&root] {
        PlaySound(&SFXPlayer::shatterClip);
        LeaveEffect(root, {Dust(kWhite), fx::Stars(kYellow), fx::Shockwave(kTeal, 7)}, {kUp, {}, Vec3{1.3f}});
    });
    return vase;
}

void BuildVase(GameObject& root) {
    VaseObstacle& vase = AddVase(root, kVaseBalls);
    vase.brokenObject = root.AddChild("Broken");
    // The parent is inactive before the shards are added, so their bodies are never active while
    // being built. Later both the parent and the shards have to be switched on.
    vase.brokenObject->SetActive(false);
    vase.pieces = AddBlownShards(*vase.brokenObject, VaseShards(), 10);
}

Shards CrateShards(const CrateTrim& trim) {
    constexpr Vec3 kPlank{kCrateSide, 0.6f, 0.2f};
    // Three planks on each of four sides give twelve shards. They cover heights 0.2 to 2.3 with
    // gaps of 0.15. Comparing y with 1.25 is exact, because it comes from the same literal.
    Shards shards{mesh::RoundedBox(kPlank, 0.06f), kPlank};
    Around(4, [&](Quat turn, float degrees) {
        for (const float y : {0.5f, 1.25f, 2.f})
            shards.places.push_back(
                {y == 1.25f ? trim.frame : kWood, {turn * Vec3{0, y, kCrateSide / 2}, {0, degrees, 0}}});
    });
    return shards;
}

Pieces CrateModel(const CrateTrim& trim) {
    // Beams centred at 1.03 and 0.4 thick reach out to 1.23, just past the crate's half side of
    // 1.2, so the frame stands proud of the wood.
    constexpr float kEdge = kCrateSide / 2 - 0.17f, kMiddle = kCrateSide / 2;
    const MeshPtr beam = mesh::RoundedBox({kCrateSide, 0.4f, 0.4f}, 0.08f),
                  brace = mesh::RoundedBox({2.7f, 0.36f, 0.3f}, 0.06f);
    Pieces parts{{mesh::Box(Vec3{kCrateSide - 0.24f}), kWood, kUp * kMiddle},
                 {brace, trim.frame, kUp * (kMiddle + kEdge - 0.04f), {0, 45, 0}}};
    Around(4, [&](Quat turn, float degrees) {
        for (const float y : {-kEdge, kEdge})
            parts.push_back({beam, trim.frame, turn * Vec3{0, kMiddle + y, kEdge}, {0, degrees, 0}});
        // Each turn adds one upright, at one corner, so four turns fill the four corners without
        // doubling any.
        parts.push_back({beam, trim.frame, turn * Vec3{kEdge, kMiddle, kEdge}, {0, 0, 90}});
        parts.push_back({brace, trim.frame, turn * Vec3{0, kMiddle, kEdge}, {0, degrees, 45}});
        parts.push_back({mesh::RoundedBox(Vec3{0.52f}, 0.12f), trim.caps, turn * Vec3{kEdge, kMiddle + kEdge, kEdge}});
    });
    return parts;
}

/// It is light and slides, so that a ball goes on through it.
void AddCrate(GameObject& root, IBehaviourStopper& fracture, const CrateTrim& trim) {
    AddModel(root, "Crate", CrateModel(trim));
    AddShadow(root, Vec2{4.4f}, kUp * 0.03f);
    root.Add<BoxCollider>(Vec3{kCrateSide}, kUp * (kCrateSide / 2)).material = {.friction = 0,
                                                                                .bounceCombine = Combine::Multiply};
    // With Y and rotation frozen the crate can neither fall nor tip, only slide over the road; the
    // high drag soon stops it.
    root.Add<Rigidbody>(BodySettings{
        .mass = 0.3f, .drag = 6, .constraints = Constraints::FreezePositionY | Constraints::FreezeRotation});
    // The trim is captured by value, so the handler does not depend on the caller's object living
    // on.
    fracture.OnStopBehaviour.Subscribe(root, [&root, trim] {
        PlaySound(&SFXPlayer::impactClip);
        LeaveEffect(root, {Dust(kCream), fx::Debris({kWood, trim.frame}, 10)}, {kUp});
    });
}

void BuildCrate(GameObject& root) {
    auto& fracture = root.Add<FractureObstacle>();
    fracture.pieces = AddBlownShards(root, CrateShards(kPlainCrate), 5);
    AddCrate(root, fracture, kPlainCrate);
}

}  // namespace

void BuildAnimatedVase(GameObject& root, int ballCount) {
    AddVase(root, ballCount);
    AddFlyingShards(root, VaseShards());
}

void AddBreakableItems() {
    AddItem(310, "vase", BuildVase, {.feature = "vase"});
    AddItem(311, "vase-animated", [](GameObject& root) { BuildAnimatedVase(root, kVaseBalls); },
            {.feature = "vase", .fakePhysicsTwinOf = 310});
    AddItem(312, "crate", BuildCrate, {.feature = "breakable"});
    // The shards are added first, as arguments are evaluated before AddCrate runs; it needs the
    // fracture component to subscribe to.
    AddItem(313, "crate-animated",
            [](GameObject& root) { AddCrate(root, AddFlyingShards(root, CrateShards(kFlyingCrate)), kFlyingCrate); },
            {.feature = "breakable", .fakePhysicsTwinOf = 312});
}

}  // namespace vorrkal
