/*
 * Builds the hazards that lie on the road and registers them as items, together with a road piece
 * flanked by lava. Most follow one pattern: a trigger collider, a logic component that acts on
 * balls, meshes put together from pieces, and a cue that adds sound and particles. The lava items
 * share their surface, flames and scorch effect, and the fish and spike traps run on the same
 * component under different looks. Where a cue's result is tested, the matching animation plays
 * only if the cue did, which keeps sound and movement together. Handlers that capture everything
 * by reference rely on each captured name being a reference already, not a local value of the
 * builder.
 */
#include "content/items/BreakableItems.h"
#include "content/items/ZoneKit.h"
#include "content/road/RoadPieces.h"
#include "level/items/hazards/FeatureHiddenWall.h"
#include "level/items/hazards/FishTrap.h"
#include "level/items/hazards/JelloManager.h"
#include "level/items/hazards/Lava.h"
#include "level/items/hazards/SpeedAdjuster.h"
#include "level/items/hazards/SwampManager.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr Color kMolten = Color::Hex(0xE8321A), kRock = Color::Hex(0x4A3858);

Material LavaLook(bool isCartoon) {
    // The cartoon variant differs only in its pattern and the pattern's scale; the colours, unlit
    // shading and scrolling are shared.
    Material lava = look::Surface(kMolten, isCartoon ? Pattern::Waves : Pattern::Lava, kOrange, isCartoon ? 3 : 6,
                                  Color::Hex(0xFFEE55));
    lava.shading = Shading::Unlit;
    lava.scroll = {0, 0.25f};
    return lava;
}

/// Low stones all along a closed outline.
Pieces Stones(const std::vector<Vec2>& outline, Color color) {
    Pieces stones;
    for (size_t i = 0; i < outline.size(); ++i) {
        // The modulo joins the last point back to the first, which closes the ring.
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // At least one stone for each edge, however short. An edge 3 long gets 4 stones, at 0,
        // 0.75, 1.5 and 2.25; its end point is left to the next edge, so corners are not doubled.
        const int count = std::max(1, RoundToInt(glm::length(to - from) / 0.75f));
        for (int k = 0; k < count; ++k) {
            const Vec2 at = Lerp(from, to, float(k) / float(count));
            const float odd = Repeat(float(stones.size()) * 0.618f, 1);
            stones.push_back({mesh::Lathe({{0.5f, -0.1f}, {0.46f, 0.16f}, {0.26f, 0.34f}, {0, 0.38f}}, 6),
                              Lighter(color, 0.2f * odd),
                              {at.x, 0, at.y},
                              {0, 360 * odd, 0},
                              Vec3{0.75f + 0.5f * odd}});
        }
    }
    return stones;
}

/// A lava surface with its shore and its flames.
MeshRenderer& AddLavaSurface(GameObject& parent, const std::vector<Vec2>& outline, Vec2 size, bool isCartoon) {
    AddModel(parent, "Shore", Stones(outline, kRock));
    ParticleSettings flames = fx::Fire();
    flames.box = {size.x * 0.8f, 0, size.y * 0.8f};
    // Grows with the area, so large surfaces do not look sparse: a pool of 5 by 8 gets 34, and a
    // vent 3.2 across about 19.
    flames.rate = 14 + size.x * size.y * 0.5f;
    flames.size = {0.6f, 1.2f};
    flames.life = {0.5f, 0.8f};
    AddParticles(parent, "Flames", flames);
    return AddModel(parent, "Lava", mesh::Combine({Slab(outline, 0.06f)}), LavaLook(isCartoon));
}

std::vector<ParticleSettings> Scorch() { return {fx::Burst({kOrange, kYellow, kMolten}, 10), Dust(kRock)}; }

/// A ball burns once its centre, and not its edge, is over the lava.
void AddLavaEntry(GameObject& parent, Vec2 size) {
    // The scale takes half a unit off each side, so a pool of 5 by 8 has a trigger of 4 by 7. Size
    // must match the outline that is drawn, as nothing here ties the two together.
    auto& entry = AddTriggerBox(parent, "Entry", {1, 2, 1}, {.scale = {size.x - 1, 1, size.y - 1}});
    parent.Add<Lava>().enterCollider = entry;
    AddEntryCue(entry, parent, &SFXPlayer::sizzleClip, Scorch());
}

void BuildLavaPool(GameObject& root, bool isCartoon) {
    // Feeds the trigger, the outline and the flames alike, so that what burns matches what is
    // seen.
    constexpr Vec2 kSize{5, 8};
    AddLavaEntry(root, kSize);
    auto& item = root.Add<LavaItem>();
    item.color.colorValue = kMolten;
    item.lavaRenderer = AddLavaSurface(root, PuddleOutline(kSize), kSize, isCartoon);
}

void BuildLavaVent(GameObject& root) {
    constexpr Vec2 kSize{3.2f};
    AddLavaSurface(root, mesh::CircleOutline(kSize.x / 2), kSize, false);
    ParticleSettings fountain = fx::Fire();
    fountain.rate = 40;
    fountain.size = {1, 1.9f};
    fountain.speed = {3, 5};
    AddParticles(root, "Fountain", fountain);
    // The corners of this square lie about 1.41 from the centre, inside the drawn circle of radius
    // 1.6, so the trigger does not reach past the visible lava.
    auto& entry = AddTriggerBox(root, "Entry", {2, 3, 2});
    root.Add<LavaObstacle>().enterCollider = entry;
    AddEntryCue(entry, root, &SFXPlayer::sizzleClip, Scorch());
}

// The floor, the middle of the channels and the registered road piece all use this end point. The
// channels' own length of 18 is separate and leaves 1 unit free at either end; change them
// together.
constexpr Vec3 kLavaRoadEnd{0, 0, 20};

/// A causeway between two channels of lava.
void BuildLavaRoad(GameObject& root) {
    constexpr Vec2 kSize{3, 18};
    AddRoadFloor(root, RoadCurve::Straight(kLavaRoadEnd));
    // Both channels hang under this one object, so the component needs just a single reference to
    // handle them together.
    GameObject& strip = root.AddChild("LavaStrip");
    root.Add<LavaRoadPoolable>().lavaObject = strip;
    for (const float side : {-1.f, 1.f}) {
        // In x, half the road less half the channel puts the channel's outer edge exactly on the
        // road's edge. The depth comes from the component's own constant, so the two cannot drift
        // apart.
        const Vec3 middle{side * (kRoadWidth - kSize.x) / 2, -LavaRoadPoolable::kNewLavaHeight, kLavaRoadEnd.z / 2};
        GameObject& channel = AddChild(strip, "Channel", {middle});
        const auto outline = mesh::RoundedRectOutline(kSize, 0.8f);
        AddLavaSurface(channel, outline, kSize, false);
        AddModel(channel, "Bed", {Slab(outline, 0.4f, kRock)}, {kUp * -0.42f});
        AddLavaEntry(channel, kSize);
    }
}

constexpr float kFishRadius = 1.9f;
constexpr Color kFish = Color::Hex(0xF2334D), kThroat = Color::Hex(0x5A1030);

void AddTeeth(Pieces& jaw, float y, bool pointDown) {
    // Covers the half circle towards -z, opposite the hinge. The upper jaw gets 6 teeth from 105
    // to 255 degrees and the lower 7 from 90 to 270, so each upper tooth falls midway between two
    // lower ones.
    for (float degrees = pointDown ? 105 : 90; degrees <= 270; degrees += 30)
        jaw.push_back({mesh::Cone(0.3f, 0.8f),
                       kWhite,
                       AngleAxis(degrees, kUp) * Vec3{0, y, kFishRadius - 0.32f},
                       {pointDown ? 180 : 0, 0, 0}});
}

Pieces FishHead() {
    // The profile starts on the axis to close the underside, then follows a quarter ellipse from
    // (1.9, 0) up to (0, 1.6); turning it around the axis gives the dome.
    std::vector<Vec2> dome{{0, 0}};
    for (int degrees = 0; degrees <= 90; degrees += 15)
        dome.push_back(Vec2(AngleAxis(float(degrees), kForward) * kRight) * Vec2{kFishRadius, 1.6f});
    Pieces head{{mesh::Lathe(dome), kFish},
                {mesh::Cylinder(kFishRadius - 0.2f, 0.06f), kThroat},
                {mesh::Torus(kFishRadius - 0.05f, 0.17f), kOrange},
                {mesh::Extrude({{-0.9f, 0}, {0.5f, 1.3f}, {0.6f, 0.5f}, {1.3f, 0.6f}, {1.2f, -0.5f}}, 0.2f),
                 kPurple,
                 {0, 1.4f, 0.2f},
                 {0, -90, 0}}};
    // The pupils are set forward so that they poke through the eyeballs, reaching z = -1.83
    // against -1.75. The brows tilt by side, which makes them mirror images.
    for (const float side : {-1.f, 1.f}) {
        head.push_back({mesh::Sphere(0.55f), kWhite, {side * 0.8f, 1.05f, -1.2f}});
        head.push_back({mesh::Sphere(0.27f), kInk, {side * 0.74f, 1.08f, -1.56f}});
        head.push_back(
            {mesh::RoundedBox({1.15f, 0.26f, 0.5f}, 0.1f), kInk, {side * 0.76f, 1.48f, -1.4f}, {0, 0, side * 24}});
    }
    AddTeeth(head, -0.42f, true);
    return head;
}

Pieces FishPond() {
    // The slabs get higher from the outside in, 0.03 and then 0.06, so the water covers the middle
    // of the paler rim and their tops do not share a plane.
    Pieces parts{Slab(PuddleOutline({5.6f, 6.4f}), 0.03f, Lighter(kSky, 0.6f)),
                 Slab(PuddleOutline({5, 5.8f}), 0.06f, kBlue),
                 {mesh::Cylinder(kFishRadius, 0.2f), kThroat},
                 {mesh::Torus(kFishRadius, 0.24f), kOrange, kUp * 0.1f},
                 {mesh::Sphere(0.9f), kPink, kUp * 0.08f, {}, {0.9f, 0.2f, 1.2f}},
                 {mesh::Sphere(1.7f), kFish, {0, 0.1f, 1.6f}, {}, {1, 0.7f, 0.7f}}};
    // The second fin is the same mesh turned by 180 degrees, so no mirrored shape is needed.
    for (const float side : {-1.f, 1.f})
        parts.push_back({mesh::Extrude({{0, -0.4f}, {0, 0.4f}, {1.3f, 1}, {1, 0.2f}, {1.4f, -0.3f}}, 0.18f),
                         kPurple,
                         {side * 1.7f, 0.6f, 0.9f},
                         {0, 90 - side * 90, 15}});
    AddTeeth(parts, 0.45f, false);
    return parts;
}

void BuildFishTrap(GameObject& root) {
    root.Add<SphereCollider>(0.9f, kUp * 0.5f).isTrigger = true;
    AddModel(root, "Pond", FishPond());
    // The hinge sits at the back rim of the mouth, and the head is shifted by the same radius the
    // other way. It therefore rests centred over the pond yet swings about its rear edge.
    Transform& hinge = AddChild(root, "Hinge", {{0, 0.75f, kFishRadius}}).transform;
    AddModel(hinge.gameObject, "Head", FishHead(), {kForward * -kFishRadius});
    auto& animator = root.Add<Animator>();
    animator.AddState("Lurk", 1.2f).Rotation(hinge, {{0, {30, 0, 0}}, {0.6f, {18, 0, 0}}, {1.2f, {30, 0, 0}}}).Loop();
    // The jaw slams from 20 to -3 degrees in 0.07 seconds, then opens to 30 by the end. That is
    // also the first key of Lurk, so the transition back does not jump.
    animator.AddState("Snap", 0.3f).Rotation(hinge, {{0, {20, 0, 0}}, {0.07f, {-3, 0, 0}}, {0.3f, {30, 0, 0}}});
    animator.AddTransition({.from = "Snap", .to = "Lurk"});
    Cue& cue = AddCue(root, &SFXPlayer::chompClip, {fx::Burst({kSky, kWhite, kBlue})});
    // When the cue declines to play, the bite is skipped as well, so a running snap is not
    // restarted without its sound.
    root.Add<FishTrap>().onBallTaken.Subscribe(root, [&] {
        if (cue.Play(root.transform.Position())) animator.Play("Snap");
    });
}

void BuildSpikeTrap(GameObject& root) {
    root.Add<SphereCollider>(1.3f, kUp * 0.5f).isTrigger = true;
    AddModel(root, "Plate", mesh::Combine({Slab(mesh::CircleOutline(2.2f), 0.08f)}),
             look::Surface(kYellow, Pattern::Hazard, kInk, 1.5f));
    Pieces drum{{mesh::Cylinder(0.95f, 2.2f, 0.3f), kRed, kUp * 1.1f},
                {mesh::Torus(0.95f, 0.12f), kInk, kUp * 1.1f},
                {mesh::Cone(0.5f, 1.2f), kSilver, kUp * 2.75f}};
    // Two rings of six spikes. The upper ring is turned by 30 degrees, half the step between
    // spikes, so the rows are staggered; the same angle is added to the cone's own yaw to keep it
    // pointing outwards.
    Around(6, [&](Quat turn, float degrees) {
        drum.push_back({mesh::Cone(0.36f, 1.1f), kSilver, turn * Vec3{0, 0.55f, 1.4f}, {90, degrees, 0}});
        drum.push_back(
            {mesh::Cone(0.36f, 1.1f), kSilver, turn * Euler(0, 30, 0) * Vec3{0, 1.65f, 1.4f}, {90, degrees + 30, 0}});
    });
    KeepTurning(AddModel(root, "Drum", drum).gameObject, kUp, 1.3f);
    auto& trap = root.Add<FishTrap>();
    trap.TouchedVfx = AddEffect(root, {fx::Debris({kRed, kWhite, kYellow}, 6), fx::Sparks(kOrange, 6)});
    Cue& cue = AddCue(root, &SFXPlayer::shatterClip);
    trap.onBallTaken.Subscribe(cue, [&cue] { cue.Play({}); });
}

constexpr Color kBrick = Color::Hex(0xE8604A);

Pieces Bricks() {
    constexpr float kLength = 1.5f, kHeight = 0.85f;
    // The mortar: thinner than the bricks, 1 against 1.25, so it shows only in the gaps between
    // them.
    Pieces bricks{{mesh::Box({kLength * 4 - 0.2f, kHeight * 4 - 0.15f, 1}), kCream, kUp * (kHeight * 2 - 0.05f)}};
    for (int row = 0; row < 4; ++row) {
        // Odd rows hold one brick more and start half a brick earlier; clamping to -2 and 2 cuts
        // the overhang. Row 1 thus runs from -2 to -1.5, then three whole bricks, then 1.5 to 2.
        // Positions count in bricks until they are multiplied by kLength.
        for (int i = 0; i < 4 + row % 2; ++i) {
            const float start = float(i) - 2 - 0.5f * float(row % 2), from = std::max(start, -2.f),
                        to = std::min(start + 1, 2.f);
            bricks.push_back({mesh::RoundedBox({(to - from) * kLength - 0.08f, kHeight - 0.08f, 1.25f}, 0.12f),
                              Lighter(kBrick, 0.09f * float((i + row * 2) % 3)),
                              {(from + to) / 2 * kLength, (float(row) + 0.5f) * kHeight, 0}});
        }
    }
    bricks.push_back({mesh::RoundedBox({3.5f, 2.2f, 0.4f}, 0.2f), kWhite, {0, 1.8f, -0.7f}});
    // Smaller but thicker than the white board behind it, so it leaves a white border and its
    // front, at z = -0.95, stands clear. The health label goes at -1.02, just ahead of that.
    bricks.push_back({mesh::RoundedBox({3.1f, 1.8f, 0.5f}, 0.2f), kNavy, {0, 1.8f, -0.7f}});
    return bricks;
}

void BuildBrickWall(GameObject& root, float health, int hiddenBalls) {
    auto& wall = root.Add<FeatureHiddenWall>();
    wall.Health = health;
    wall.Collider = AddTriggerBox(root, "Face", {5.6f, 4, 1}, {kUp});
    // The shadow, the number and the hint are all children of this object, so they move, scale and
    // disappear with the bricks.
    GameObject& content = AddModel(root, "Wall", Bricks()).gameObject;
    wall.Content = content;
    AddShadow(content, {8.5f, 3.4f}, kUp * 0.03f);
    wall.HealthText = kit::AddWorldLabel(content, "", 1.8f, {0, 1.85f, -1.02f});
    GameObject& hint = AddChild(content, "Hint", {{0, 4.7f, 0}});
    hint.Add<SpriteRenderer>(Texture::FromSvg("icons/gift.svg"), Vec2{2.2f}).facesCamera = true;
    KeepBreathing(hint, Vec3{1.15f}, 1);

    // A child of the root and not of the bricks, so that hiding the wall does not hide the vase.
    // It is switched off before the vase is built into it.
    wall.Feature = AddChild(root, "Feature", {kForward * 3.5f});
    wall.Feature->SetActive(false);
    BuildAnimatedVase(*wall.Feature, hiddenBalls);

    Cue& hit = AddCue(root, &SFXPlayer::impactClip, {fx::Debris({kBrick, kCream}, 5)});
    // Played at a point in front of the wall, 1 unit up, and following the root if that is turned
    // or moved.
    wall.onDamaged.Subscribe(wall, [&] {
        if (hit.Play(root.transform.TransformPoint({0, 1, -1}))) Bump(content.transform, 1.08f);
    });
    wall.onOpened.Subscribe(wall, [&root] {
        PlaySound(&SFXPlayer::burstClip);
        LeaveEffect(root, {fx::Debris({kBrick, Lighter(kBrick), kCream}, 26), Dust(kCream)},
                    {kUp * 1.5f, {}, Vec3{1.7f}});
    });
}

void AddReeds(Pieces& parts, Vec3 at) {
    for (const float lean : {-16.f, 3.f, 20.f}) {
        // The direction of the stalk, shortened as it leans: 20 degrees gives a factor of 0.75, so
        // that stalk's centre is 0.6 along instead of 0.8 and the reed ends lower. Stalk and head
        // use the same vector, which keeps the head on its stalk.
        const Vec3 up = Euler(0, 0, lean) * kUp * (1 - std::abs(lean) / 80);
        parts.push_back({mesh::Cylinder(0.07f, 2), kGreen, at + up * 0.8f, {0, 0, lean}});
        parts.push_back({mesh::Capsule(0.19f, 0.85f), Darker(kBrown), at + up * 1.9f, {0, 0, lean}});
    }
}

void BuildSwamp(GameObject& root) {
    constexpr Vec2 kSize{6.5f, 7};
    constexpr Color kMud = Color::Hex(0x7A5230), kSlime = Color::Hex(0x9A7A3C);
    // Half a unit smaller than the mud on each side, so touching the rim is not yet an entry.
    auto& entry = root.Add<BoxCollider>(Vec3{kSize.x - 1, 3, kSize.y - 1});
    entry.isTrigger = true;
    Material mud = look::Surface(kMud, Pattern::Waves, kSlime, 3, Lighter(kSlime, 0.25f));
    mud.scroll = {0, 0.06f};
    AddModel(root, "Mud", mesh::Combine({Slab(PuddleOutline(kSize), 0.07f)}), mud);
    // Larger than the mud but lower, 0.04 against 0.07, so only a grassy border of it remains
    // visible.
    Pieces shore{Slab(PuddleOutline(kSize + 0.7f), 0.04f, Color::Hex(0x5E9A34))};
    for (const Vec3 at : {Vec3{-3, 0, 2.6f}, {2.9f, 0, 2.9f}, {-3.1f, 0, -2.2f}}) AddReeds(shore, at);
    for (const Vec3 at : {Vec3{1.4f, 0.08f, 1.2f}, {-1.3f, 0.08f, -1.5f}})
        shore.push_back({mesh::Cylinder(0.6f, 0.08f), kGreen, at});
    AddModel(root, "Shore", shore);
    // With no speed the bubbles stay where they appear; they swell for 90 percent of their life
    // and then collapse, which reads as popping.
    AddParticles(root, "Bubbles",
                 {.shape = ParticleShape::Puff,
                  .rate = 7,
                  .life = {0.8f, 1.2f},
                  .size = {0.5f, 1},
                  .speed = {0},
                  .box = {4.5f, 0, 5},
                  .colors = {Lighter(kSlime, 0.2f)},
                  .sizeOverLife = {{0, 0}, {0.9f, 1}, {1, 0}}},
                 {kUp * 0.25f});
    // Small, on the puddle's far bank: seen over the mud as the swarm comes, and never in the swarm's middle, on either
    // side of the road.
    Transform& sign = AddSign(root, "warning", kYellow, {0, 0, kSize.y / 2 + 0.2f});
    sign.SetLocalScale(Vec3{0.7f});
    root.Add<SwampManager>().slipperySigns = {sign};
    AddEntryCue(entry, root, &SFXPlayer::splashClip, {fx::Burst({kMud, kSlime})});
}

void BuildJelly(GameObject& root) {
    auto& entry = root.Add<SphereCollider>(2.2f, kUp * 0.5f);
    entry.isTrigger = true;
    root.Add<JelloManager>().jelloParticle = PooledEffect("JellyFX", {fx::Burst({kGreen, Lighter(kGreen)}, 6)}, 0.7f);
    AddModel(root, "Plate", {{mesh::Cylinder(3, 0.14f), kWhite}, {mesh::Torus(3, 0.13f), kPink, kUp * 0.06f}});
    // Takes the bump on contact, while the pudding below it breathes all the time. On a single
    // transform the two would fight over the scale.
    GameObject& shaken = root.AddChild("Shaken");
    Pieces lobes;
    Around(9, [&](Quat turn, float degrees) {
        lobes.push_back({mesh::Capsule(0.85f, 2.6f), kWhite, turn * Vec3{0, 0.55f, 1.65f}, {-10, degrees, 0}});
        lobes.push_back({mesh::Capsule(0.6f, 2), kWhite, turn * Vec3{0, 1.85f, 0.95f}, {-10, degrees, 0}});
    });
    Material jelly = look::Glass(Color::Hex(0x3FE05A), 0.62f);
    jelly.emission = Color::Hex(0x0A2A08);
    // The lobes are merged into one mesh to share the one glass material, with the topping added
    // as a separate child so that it breathes along.
    GameObject& pudding = AddModel(shaken, "Jelly", mesh::Combine(lobes), jelly).gameObject;
    AddModel(pudding, "Topping",
             {{mesh::Sphere(0.9f), kWhite, kUp * 2.75f, {}, {1, 0.5f, 1}}, {mesh::Sphere(0.45f), kRed, kUp * 3.45f}});
    // Wider as it gets lower: 1.06 * 0.9 * 1.06 is about 1.01, so the volume seems to stay the
    // same.
    KeepBreathing(pudding, {1.06f, 0.9f, 1.06f}, 0.8f);
    Cue& cue = AddCue(root, &SFXPlayer::wobbleClip);
    OnBall(entry.TriggerEntered(), cue, [&](Ball&) {
        if (cue.Play({})) Bump(shaken.transform, 1.15f);
    });
}

void BuildSlowStrip(GameObject& root) {
    constexpr Vec2 kSize{kRoadWidth, 5};
    // Spans the full width of the road, but stops half a unit short of the painted strip at the
    // front and back.
    auto& entry = root.Add<BoxCollider>(Vec3{kSize.x, 3, kSize.y - 1});
    entry.isTrigger = true;
    root.Add<SpeedAdjuster>().settings = {SpeedAdjustType::LimitSpeed, 10, 12, 0.4f};
    Material arrows = look::Surface(kOrange, Pattern::Chevrons, Lighter(kYellow, 0.4f), 2.4f);
    arrows.scroll = {0, 0.4f};
    AddModel(root, "Border", {Slab(mesh::RoundedRectOutline(kSize + Vec2{0, 0.6f}, 0.1f), 0.03f, kWhite)});
    // The half turn also reverses the way the chevrons point and scroll across the road. Border,
    // arrows and label lie at 0.03, 0.06 and 0.12, so that they do not flicker through each other.
    AddModel(root, "Arrows", mesh::Plane(kSize), arrows, {kUp * 0.06f, {0, 180, 0}});
    kit::AddWorldLabel(root, "SLOW", 2.6f, kUp * 0.12f).transform.SetLocalEulerAngles({90, 0, 0});
    for (const float side : {-1.f, 1.f}) AddSign(root, "arrow_down", kOrange, {side * (kRoadWidth / 2 + 0.4f), 0, 0});
    AddEntryCue(entry, root, &SFXPlayer::splashClip, {Dust(kWhite)});
}

}  // namespace

void AddHazardItems() {
    using enum RoadTurnType;
    AddItem(60, "road-lava", BuildLavaRoad,
            {.feature = "lava", .type = RunnerLevelItemType::Road, .moves = false, .isPoolable = true});
    // Refers to the item above by its id, so the two numbers must change together.
    AddRoadPieceKind({.name = "lava", .types = {Left, Forward, Right}, .widePrefab = 60},
                     RoadCurve::Straight(kLavaRoadEnd));

    // clang-format off
    AddItem(320, "lava", [](GameObject& root) { BuildLavaPool(root, false); }, {.feature = "lava"});
    // Same builder as item 320, so the size and the trigger are identical and only the surface
    // differs; the twin is named by id.
    AddItem(321, "lava-cartoon", [](GameObject& root) { BuildLavaPool(root, true); }, {.feature = "lava", .cartoonTwinOf = 320});
    AddItem(322, "lava-vent", BuildLavaVent, {.feature = "lava"});
    AddItem(323, "fish-trap", BuildFishTrap, {.feature = "fish_trap"});
    AddItem(324, "spike-trap", BuildSpikeTrap, {.feature = "spike_trap"});
    // The arguments are the wall's health and the number of balls handed to the vase behind it;
    // the weak variant lowers both.
    AddItem(325, "brick-wall", [](GameObject& root) { BuildBrickWall(root, 10, 30); }, {.feature = "hidden_wall"});
    AddItem(326, "brick-wall-weak", [](GameObject& root) { BuildBrickWall(root, 3, 12); }, {.feature = "hidden_wall"});
    AddItem(327, "swamp", BuildSwamp, {.feature = "swamp"});
    AddItem(328, "jelly", BuildJelly, {.feature = "jello"});
    AddItem(329, "slow-strip", BuildSlowStrip);
    // clang-format on
}

}  // namespace vorrkal
