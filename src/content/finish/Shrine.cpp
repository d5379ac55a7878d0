/*
 * Builds the end of a stage: a round terrace carrying a chest, a portal, two heaps of treasure and
 * a sun of rays, with trigger boxes around it. AddShrine makes the root and its
 * RewardShrineController first; the helpers then hang their objects on the terrace and store them
 * in the controller's fields. What stands on the terrace is placed from its middle, while the
 * triggers and the camera point are placed from the root. AddChestModel can also be called alone
 * and gives a chest without animation.
 */
#include "content/finish/Shrine.h"

#include "content/finish/FinishModels.h"
#include "content/items/ZoneKit.h"
#include "foundation/events/GameEvents.h"
#include "roads/shrine/RewardShrineController.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr float kMiddleZ = 6, kFloorY = -0.45f;
// Body, lid and hinge are measured from this size. The bands at x = 2.7 and the coin heap use
// fixed numbers, so check those by hand when it changes.
constexpr Vec3 kChestSize{8, 3.4f, 5};
constexpr Color kChestWood = Color::Hex(0xC8452F);

Pieces Terrace() {
    Pieces parts{{mesh::Cylinder(9.6f, 2, 0.4f), kPurple, kUp * -1.5f},
                 {mesh::Cylinder(8.8f, 1, 0.25f), kCream, kUp * -0.5f},
                 {mesh::Torus(8.7f, 0.25f), kGold},
                 {mesh::Cylinder(6.2f, 0.1f), Lighter(kPurple, 0.55f)},
                 {mesh::Lathe({{0, -10}, {4, -7}, {8.8f, -2.4f}}), Darker(kPurple)}};
    for (const float degrees : {-100.f, -55.f, 55.f, 100.f}) {
        const Vec3 foot = AngleAxis(degrees, kUp) * kForward * 7.8f;
        // The pair at 55 degrees stands behind the middle and is 7 high; the pair at 100 degrees
        // is nearer the camera and stays at 4, so that it hides less.
        const float height = std::abs(degrees) < 90 ? 7 : 4;
        parts.push_back({mesh::Cylinder(0.6f, height), kWhite, foot + kUp * (height / 2)});
        for (const float y : {0.3f, height}) parts.push_back({mesh::Cylinder(0.9f, 0.6f, 0.2f), kGold, foot + kUp * y});
        parts.push_back(
            {mesh::Lathe({{0, 0}, {0.9f, 1}, {0, 2.2f}}, 6), degrees < 0 ? kSky : kPink, foot + kUp * (height + 0.3f)});
    }
    return parts;
}

// The count also seeds the generator, so a heap looks the same on each run, and two heaps of equal
// count would scatter alike.
void AddCoinHeap(Pieces& parts, Vec3 at, Vec3 size, int count) {
    RandomGenerator random(count);
    parts.push_back({mesh::Sphere(1), kGold, at, {}, size});
    for (int i = 0; i < count; ++i) {
        const Vec3 out = random.OnUnitSphere();
        // Taking the height as positive folds the lower half of the sphere upwards, so no coin is
        // buried. For size {3.3, 1.1, 1.8}, a direction of (0.6, -0.8, 0) lands at (1.98, 0.88, 0)
        // from the heap's centre.
        const Vec3 place = at + WithY(out, std::abs(out.y)) * size,
                   tilt{random.Range(-40.f, 40.f), 0, random.Range(-40.f, 40.f)};
        // One piece in nine is a gem. Nine is odd, so the gems alternate in colour: 0 is pink, 9
        // is sky, 18 is pink.
        if (i % 9 == 0) {
            parts.push_back({mesh::Lathe({{0, -0.4f}, {0.5f, 0.2f}, {0.3f, 0.45f}, {0, 0.45f}}, 6),
                             i % 2 ? kSky : kPink, place + kUp * 0.2f, tilt});
        } else {
            parts.push_back({mesh::Lathe({{0.45f, -0.07f}, {0.45f, 0.07f}, {0, 0.07f}}, 12),
                             Lighter(kYellow, 0.15f * float(i % 3)), place, tilt});
        }
    }
}

Pieces ChestBody() {
    Pieces parts{{mesh::RoundedBox(kChestSize, 0.3f), kChestWood, kUp * (kChestSize.y / 2)},
                 {mesh::RoundedBox({1.7f, 1.9f, 0.5f}, 0.25f), kGold, {0, kChestSize.y - 1, -kChestSize.z / 2 - 0.15f}},
                 {mesh::Capsule(0.24f, 0.95f), kInk, {0, kChestSize.y - 1.1f, -kChestSize.z / 2 - 0.25f}}};
    for (const float y : {0.25f, kChestSize.y - 0.15f})
        parts.push_back({mesh::RoundedBox({kChestSize.x + 0.3f, 0.5f, kChestSize.z + 0.3f}, 0.2f), kGold, kUp * y});
    for (const float x : {-2.7f, 2.7f})
        parts.push_back(
            {mesh::RoundedBox({0.8f, kChestSize.y, kChestSize.z + 0.24f}), kGold, {x, kChestSize.y / 2, 0}});
    AddCoinHeap(parts, kUp * kChestSize.y, {3.3f, 1.1f, 1.8f}, 70);
    return parts;
}

/// From its hinge, which is at the back.
Pieces ChestLid() {
    // Thirteen points from 180 down to 0 degrees make a half ellipse with radii 2.5 and 2.1.
    // `grown` widens both, so the gold bands at 0.14 stand out from the wood. The turn by 90
    // degrees lays the extrusion along X, and the shift by half the depth puts the hinge at the
    // origin.
    const auto vault = [](float grown, float width, float x, Color color) -> mesh::Piece {
        std::vector<Vec2> arch;
        for (int degrees = 180; degrees >= 0; degrees -= 15)
            arch.push_back(Vec2(AngleAxis(float(degrees), kForward) * kRight) * (Vec2{kChestSize.z / 2, 2.1f} + grown));
        return {mesh::Extrude(arch, width), color, {x, 0, -kChestSize.z / 2}, {0, 90, 0}};
    };
    return {vault(0, kChestSize.x, 0, kChestWood),
            vault(0.14f, 0.8f, -2.7f, kGold),
            vault(0.14f, 0.8f, 2.7f, kGold),
            {mesh::RoundedBox({kChestSize.x + 0.3f, 0.4f, kChestSize.z + 0.3f}, 0.18f),
             kGold,
             {0, 0.2f, -kChestSize.z / 2}},
            {mesh::RoundedBox({kChestSize.x - 0.8f, 0.2f, kChestSize.z - 0.8f}, 0.1f),
             kPurple,
             {0, 0.05f, -kChestSize.z / 2}},
            {mesh::Extrude(mesh::StarOutline(1, 0.5f), 0.4f), kYellow, {0, 1.45f, 0.55f - kChestSize.z}, {40, 0, 0}}};
}

Animator& AnimateChest(GameObject& chest, Transform& lid) {
    auto& animator = chest.Add<Animator>();
    animator.AddState("Idle", 1.4f)
        .Rotation(lid, {{0.8f, {}}, {0.95f, {7, 0, 0}}, {1.1f, {}}, {1.22f, {4, 0, 0}}, {1.34f, {}}})
        .Loop();
    // The shaking about Z ends at 0.66, after the squash has begun at 0.55, and the lid swings
    // from 0.85. No transition leads here from Idle, so the holder of the animator has to start
    // this state.
    animator.AddState("Open", 1.2f)
        .Rotation(
            chest.transform,
            {{0, {}}, {0.12f, {0, 0, 5}}, {0.26f, {0, 0, -6}}, {0.4f, {0, 0, 7}}, {0.54f, {0, 0, -5}}, {0.66f, {}}})
        .Scale(chest.transform,
               {{0.55f, Vec3{1}}, {0.8f, {1.15f, 0.75f, 1.1f}}, {0.98f, {0.92f, 1.2f, 0.95f}}, {1.2f, Vec3{1}}})
        .Rotation(lid, {{0.85f, {}}, {1.2f, {100, 0, 0}, Ease::OutBack}})
        .Event(0.9f, "Opened");
    // The handler does not look at which event came, so a second event on either clip would play
    // this sound too.
    animator.onEvent.Subscribe(chest, [] { PlaySound(&SFXPlayer::unboxClip); });
    return animator;
}

}  // namespace

ChestModel AddChestModel(GameObject& parent, const Placement& at) {
    GameObject& chest = AddModel(parent, "Chest", ChestBody(), at).gameObject;
    // The hinge sits at the top of the back edge, (0, 3.5, 2.5), with 0.1 of clearance. As a child
    // of the chest, the lid follows its shaking and squashing.
    auto& lid = AddModel(chest, "Lid", ChestLid(), {{0, kChestSize.y + 0.1f, kChestSize.z / 2}});
    return {chest, lid.transform};
}

namespace {

void AddChest(RewardShrineController& shrine, GameObject& terrace) {
    GameObject& model = terrace.AddChild("ChestShrine");
    shrine.shrineModel = model;
    AddShadow(model, {13, 9}, kUp * 0.1f);
    const ChestModel chest = AddChestModel(model);
    shrine.chestAnimator = AnimateChest(chest.chest, chest.lid);

    ParticleSettings fountain = fx::Coins(24);
    fountain.rate = 22;
    fountain.duration = 1.6f;
    fountain.box = {3, 0, 1};
    // The height of 4.5 is the top of the coin heap: the brim at 3.4 plus 1.1.
    for (const ParticleSettings& effect :
         {fountain, fx::Stars(kYellow, 14), fx::Flash(kWhite, 8), fx::Sparkle(kWhite, 2)})
        shrine.chestOpenParticles.emplace_back(AddParticles(model, "Opened", effect, {kUp * 4.5f, {}, Vec3{1.6f}}));
}

GameObject& AddTreasure(GameObject& terrace) {
    Pieces heaps;
    AddCoinHeap(heaps, {-5.2f, 0, -1.2f}, {1.5f, 1.1f, 1.6f}, 28);
    AddCoinHeap(heaps, {5.2f, 0, -0.6f}, {1.4f, 1.4f, 1.7f}, 30);
    return AddModel(terrace, "Treasure", heaps).gameObject;
}

void AddSun(RewardShrineController& shrine, GameObject& terrace) {
    Material rays = look::Decal(kWhite, Pattern::Rays);
    rays.scroll = {0.03f, 0};
    rays.fog = false;
    shrine.Sun = AddModel(terrace, "Sun", mesh::Combine({{mesh::Quad(Vec2{30}), Color::Hex(0xFFE766)}}), rays,
                          {{0, 5, 7}, {15, 0, 0}});
}

}  // namespace

GameObject& AddShrine(GameObject& parent) {
    GameObject& root = parent.AddChild("Shrine");
    auto& shrine = root.Add<RewardShrineController>();
    GameObject& terrace = AddModel(root, "Terrace", Terrace(), {{0, kFloorY, kMiddleZ}}).gameObject;
    AddChest(shrine, terrace);
    AddSun(shrine, terrace);
    GameObject& portal = AddVortexGate(AddChild(terrace, "Portal", {{0, 4, 1}, {}, Vec3{0.72f}}));
    shrine.Rewards = {portal, AddTreasure(terrace)};
    // It floats 1.6 in front of the portal. Seen from the root it is at (0, 4.25, 5.4), since the
    // terrace adds its own offset.
    shrine.portalTargetPoint = AddChild(terrace, "PortalTarget", {{0, 4.7f, -0.6f}}).transform;
    shrine.ballHitParticlePrefab = PooledEffect("PortalHitFX", {fx::Flash(kWhite, 9), fx::Stars(kYellow, 5)}, 0.8f);

    // Both boxes reach two units past each edge of the road, so that a ball at the side still
    // meets them. Their centres are 2.5 apart and they are 4 deep, so they overlap by 1.5, with
    // the portal's box entered first on the way along +Z.
    shrine.portalCollider = AddTriggerBox(root, "PortalTrigger", {kRoadWidth + 4, 10, 4}, {kForward * 1.5f});
    shrine.chestCollider = AddTriggerBox(root, "ChestTrigger", {kRoadWidth + 4, 10, 4}, {kForward * 4.f});
    AddEntryCue(*shrine.portalCollider, root, &SFXPlayer::whooshClip, {});
    // Tilted down by 20 degrees, the view falls about 6.9 over the 19 units to the terrace's
    // middle and so meets it at a height of about 4.1, near the portal.
    shrine.CameraPoint = AddChild(root, "CameraPoint", {{0, 11, -13}, {20, 0, 0}}).transform;

    ParticleSettings confetti = fx::OnDemand(fx::Confetti(130));
    confetti.box = {9, 0, 2};
    shrine.Confetti = AddParticles(terrace, "Confetti", confetti, {{0, 4, -2}, {}, Vec3{1.3f}});
    Bus().Subscribe<GameEvents::OnLevelEndShrineReached>(shrine, [] { PlaySound(&SFXPlayer::fanfareClip); });
    return root;
}

}  // namespace vorrkal
