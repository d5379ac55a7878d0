// The golem's arena: a walled stretch of road where the golem stands between the player and the road ahead.
#include "content/items/BurstItems.h"
#include "content/items/ZoneKit.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Theme.h"
#include "level/floor/FloorPiece.h"
#include "roads/rooms/GolemBossRoad.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr float kArenaLength = 50;
constexpr float kEntryAt = 2, kParkAt = 8, kGolemAt = 34, kBlockAt = 42;
constexpr float kGolemScale = 1.4f;
constexpr float kBarWidth = 5, kBarHeight = 0.7f, kBarAt = 6.9f;
constexpr Color kStone = Color::Hex(0x8E97C4), kDarkStone = Color::Hex(0x666FA6), kRune = Color::Hex(0xFF7A3D);
/// The rails' stone look, as a level's settings would name it.
constexpr const char* kStoneRails = R"({"CornerMaterial": 11})";

/// The state machine: it breathes, stamps with both fists, flinches, and topples backwards.
void AddGolemClips(Animator& animator, const GolemBody& body) {
    Transform& trunk = *body.trunk;
    AnimationClip& idle = animator.AddState("Idle", 1.6f).Loop();
    idle.Rotation(trunk, {{0, {0, -6, 0}}, {0.8f, {0, 6, 0}}, {1.6f, {0, -6, 0}}});
    AnimationClip& attack = animator.AddState("Attack", 1.5f);
    attack.Rotation(trunk, {{0, {}}, {0.6f, {-12, 0, 0}}, {0.8f, {22, 0, 0}, Ease::InQuad}, {1.5f, {}}});
    attack.Position(trunk, {{0, {}}, {0.6f, {0, 0.4f, 0}}, {0.8f, {}, Ease::InQuad}, {1.5f, {}}});
    attack.Event(0.8f, "attack_explosion");
    AnimationClip& hit = animator.AddState("Hit", 0.5f);
    hit.Rotation(trunk, {{0, {}}, {0.1f, {-16, 0, 0}, Ease::OutQuad}, {0.5f, {}}});
    AnimationClip& death = animator.AddState("Death", 1.8f);
    death.Rotation(trunk, {{0, {}}, {0.4f, {-15, 0, 8}}, {1.2f, {-88, 0, 12}, Ease::InQuad}, {1.8f, {-88, 0, 12}}});
    death.Position(trunk, {{0, {}}, {1.2f, {0, -0.4f, -1}, Ease::InQuad}, {1.8f, {0, -0.4f, -1}}});
    death.Event(1.2f, "death_explosion");
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.f : 1.f;
        Transform& arm = *body.arms[i];
        idle.Rotation(arm, {{0, kForward * side * 6.f}, {0.8f, kForward * side * 20.f}, {1.6f, kForward * side * 6.f}});
        attack.Rotation(arm, {{0, {}}, {0.6f, {-165, 0, 0}}, {0.8f, {-45, 0, 0}, Ease::InQuad}, {1.5f, {}}});
        hit.Rotation(arm, {{0, {}}, {0.1f, kForward * side * 35.f}, {0.5f, {}}});
        death.Rotation(arm, {{0, {}}, {0.4f, {-120, 0, side * 30}}, {1.8f, {-150, 0, side * 40}}});
    }
}

/// Health over the golem's head: a bar that empties from the right, and the count on it.
void AddHealthBar(GameObject& golem, GolemBoss& boss) {
    GameObject& bar = AddChild(golem, "HealthBar", {{0, kBarAt, 0}});
    AddModel(bar, "Frame", mesh::RoundedBox({kBarWidth + 0.3f, kBarHeight + 0.3f, 0.2f}, 0.15f), kInk);
    GameObject& fill = AddChild(bar, "Fill", {{-kBarWidth / 2, 0, -0.12f}});
    AddModel(fill, "Bar", mesh::RoundedBox({kBarWidth, kBarHeight, 0.1f}, 0.1f), look::Flat(kRed),
             {{kBarWidth / 2, 0, 0}});
    boss.healthBarFill = fill.transform;
    boss.healthText = kit::AddWorldLabel(bar, "", 1.4f, {0, 0, -0.3f});
    boss.healthTextGradient.colors = {kWhite, kYellow, kOrange};
}

void BuildGolem(GameObject& arena, GolemBossRoad& road) {
    GameObject& golem = AddChild(arena, "Golem", {{0, 0, kGolemAt}});
    auto& boss = golem.Add<GolemBoss>();
    road.golemBoss = boss;
    // Its reach spans the road, so that no ball slips past it to the block.
    golem.Add<BoxCollider>(Vec3{kRoadWidth, 6, 3}, kUp * 3.f).isTrigger = true;
    boss.maxHealth = 20;
    boss.ballCount = 30;
    boss.explosionRadius = 7;
    boss.explosionLayers = layer::kBalls;

    GameObject& figure = AddChild(golem, "Figure", {{}, {0, 180, 0}, Vec3{kGolemScale}});
    boss.animator = figure.Add<Animator>();
    AddGolemClips(*boss.animator, AddGolemBody(figure));
    AddShadow(golem, Vec2{6.5f}, kUp * 0.03f);
    AddHealthBar(golem, boss);

    boss.explosions.emplace_back(AddEffect(
        golem,
        {fx::Shockwave(kRune, 2 * boss.explosionRadius), fx::Debris({kStone, kDarkStone}, 24), fx::Puff(kSilver, 8)},
        {{0, 0.2f, -1.5f}}));
    boss.deathExplosion = AddEffect(golem,
                                    {fx::Debris({kStone, kDarkStone, kGreen}, 40), fx::Flash(kWhite, 8),
                                     fx::Puff(kSilver, 14), fx::Stars(kYellow, 14)},
                                    {{0, 2.5f, 0}, {}, Vec3{2}});
    boss.ballHitParticle = PooledEffect("GolemHitFX", {fx::Debris({kStone, kDarkStone}, 8), fx::Sparks(kYellow, 8)});
    boss.ballsForceDirection = AddChild(arena, "RewardPoint", {{0, Ball::kRadius, kBlockAt + 2.5f}}).transform;
}

/// A wall of stone with a glowing rune across the road behind the golem, solid until the golem falls.
void BuildRoadBlock(GameObject& arena, GolemBoss& boss) {
    GameObject& block = AddChild(arena, "RoadBlock", {{0, 0, kBlockAt}});
    auto& wall = AddSolidBox(block, "Wall", {kRoadWidth, 3, 1}, {{0, 1.5f, 0}});
    MakeObstacle(wall);
    AddModel(block, "Stones",
             {{mesh::RoundedBox({kRoadWidth, 2.2f, 1}, 0.3f), kDarkStone, {0, 1.1f, 0}},
              {mesh::RoundedBox({kRoadWidth * 0.9f, 0.9f, 1.1f}, 0.3f), kStone, {0, 2.55f, 0}},
              {mesh::RoundedBox({1.6f, 1.6f, 0.2f}, 0.2f), kRune, {0, 1.6f, -0.55f}, {0, 0, 45}}});
    AddParticles(block, "Glow", fx::Sparkle(kRune, 3), {{0, 1.6f, -0.8f}});
    boss.roadBlock = block.transform;
}

/// Stone pillars along both rails, and a ring of tiles round the golem, so that the arena reads as one place.
void AddArenaDressing(GameObject& arena) {
    std::vector<mesh::Piece> pillars;
    for (float z = 6; z < kArenaLength; z += 10) {
        for (const float side : {-1.f, 1.f}) {
            pillars.push_back(
                {mesh::RoundedBox({1.4f, 5, 1.4f}, 0.3f), kStone, {side * (kRoadWidth / 2 + 1.2f), 2.5f, z}});
            pillars.push_back(
                {mesh::RoundedBox({1.8f, 0.5f, 1.8f}, 0.2f), kDarkStone, {side * (kRoadWidth / 2 + 1.2f), 5.2f, z}});
        }
    }
    AddModel(arena, "Pillars", pillars);
    Material ring = look::Decal(kRune.WithAlpha(0.75f), Pattern::Ring);
    ring.order = -2;
    AddModel(arena, "Ring", mesh::Quad(Vec2{kRoadWidth - 0.5f}), ring, {{0, 0.03f, kGolemAt}, {90, 0, 0}});
    Material tee = look::Decal(kWhite.WithAlpha(0.9f), Pattern::Ring);
    tee.order = -2;
    AddModel(arena, "Tee", mesh::Quad(Vec2{3.4f}), tee, {{0, 0.03f, kParkAt}, {90, 0, 0}});
}

void BuildArena(GameObject& root) {
    auto& road = root.Add<GolemBossRoad>();
    road.floorPiece = AddRoadFloor(root.AddChild("Floor"), RoadCurve::Straight({0, 0, kArenaLength}));
    road.floorPiece->SetData(kStoneRails);
    road.enterCollider = AddTriggerBox(root, "Enter", {kRoadWidth, 3, 1.5f}, {{0, 1.5f, kEntryAt}});
    // A curtain of light at the entry, gone once the arena's throw is made.
    Material curtain = look::Decal(kRune.WithAlpha(0.35f), Pattern::Fade);
    road.speedTrigger =
        AddModel(root, "Curtain", mesh::Quad({kRoadWidth, 3}), curtain, {{0, 1.5f, kEntryAt}}).gameObject;
    road.revivePoint = AddChild(root, "RevivePoint", {{0, Ball::kRadius, kParkAt}}).transform;
    // Looking down steeply enough that the golem's bar and the arch beyond it stand clear of the HUD's top band.
    road.cameraPoint = AddChild(root, "CameraPoint", {{0, 5.5f, kParkAt + 2}, {-12, 0, 0}}).transform;
    road.boxCollider = AddTriggerBox(root, "Outline", {kRoadWidth, 6, kArenaLength - kEntryAt - 2},
                                     {{0, 3, (kArenaLength + kEntryAt) / 2}});
    BuildGolem(root, road);
    BuildRoadBlock(root, *road.golemBoss);
    AddArenaDressing(root);
}

}  // namespace

void AddGolemArenaItems() {
    using enum RoadTurnType;
    AddRoadItem(67, "road-golem-arena", BuildArena, "golem_boss");
    AddRoadPieceKind({.name = "golem-arena",
                      .types = {GolemBossRoadLeft, GolemBossRoadForward, GolemBossRoadRight},
                      .widePrefab = 67},
                     RoadCurve::Straight({0, 0, kArenaLength}));
}

}  // namespace vorrkal
