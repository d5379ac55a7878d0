// The special balls that explode or change: the bomb, the toxic and the frozen ball with the effects they give, the
// placed waiting ball, the secret ball and the finish bonus ball.
#include "content/items/BurstItems.h"
#include "content/items/ItemKit.h"
#include "level/data/EffectContainer.h"
#include "level/items/bursts/MultiplierBall.h"
#include "level/items/bursts/SpecialBall.h"
#include "level/items/explosions/CloneBall.h"
#include "level/items/explosions/ExplosionObject.h"
#include "level/items/explosions/FinishBonusBall.h"
#include "level/items/explosions/SecretBall.h"
#include "services/remote/ConfigVars.h"
#include "session/balls/BallBatch.h"

namespace vorrkal {
namespace {

using namespace theme;
using Pieces = std::vector<mesh::Piece>;

constexpr float kBombRadius = 1.1f;
// Flat things lie this far above the ground, so that the two surfaces do not flicker through each
// other.
constexpr float kGroundLift = 0.03f;
/// The ring of the blast radius is this wide at a scale of 1, which the rule sets to the radius × 0.2.
constexpr float kAreaDiameter = 10;

/// What a kind of exploding ball looks like, and what it does to the balls it reaches.
struct BombLook {
    // The recipes fill these fields by position, so a change of order here has to be made in each
    // of them too.
    Color body, accent, glow;
    Pattern pattern;
    Pieces extras;  ///< Around the centre of the bomb.
};

Pieces FuseAndCap() {
    // The cap's underside is at 0.9, below the ball's surface at that distance from the axis,
    // about 1.03, so no gap shows under its rim.
    return {{mesh::Cylinder(0.38f, 0.3f), kInk, {0, kBombRadius - 0.05f, 0}},
            {mesh::Cylinder(0.09f, 0.55f), kCream, {0.12f, kBombRadius + 0.35f, 0}, {0, 0, -20}}};
}

Pieces Bubbles() {
    Pieces bubbles;
    for (int i = 0; i < 5; ++i) {
        // Each centre is about 1.08 from the bomb's centre, just inside the surface at 1.1, so
        // roughly half of the bubble stands out. The start at 20 degrees turns the ring of five
        // off the axes.
        const Vec3 out = AngleAxis(72.f * float(i) + 20, kUp) * kForward * 0.75f;
        bubbles.push_back({mesh::Sphere(0.2f + 0.04f * float(i % 3)), Color::Hex(0xB6FF5C), out + kUp * 0.78f});
    }
    return bubbles;
}

Pieces IceSpikes() {
    Pieces spikes;
    for (int i = 0; i < 8; ++i) {
        // The first angle leans the spike away from straight up and the second turns it round the
        // ball. Even spikes lean 70 degrees and odd ones 35, which makes two staggered rings of
        // four.
        const Vec3 tilt{i % 2 ? 35.f : 70.f, 45.f * float(i), 0};
        // The same tilt places the spike and turns it, so that it points straight out from the
        // centre. It starts at 1.0, inside the ball's surface.
        spikes.push_back({mesh::Cone(0.22f, 0.9f), kWhite, Euler(tilt) * kUp * (kBombRadius - 0.1f), tilt});
    }
    return spikes;
}

/// A ring on the ground, pulsing out to the blast radius.
ParticleSystem& AddBlastArea(GameObject& root, Color color) {
    // A blast radius of 4 gives a scale of 0.8 and so a ring 8 across, twice the radius. Each ring
    // grows from 70% to its full size, and fades in and out so that it neither appears nor
    // vanishes suddenly.
    ParticleSystem& area = AddParticles(root, "Area",
                                        {.shape = ParticleShape::Ring,
                                         .rate = 1.1f,
                                         .life = {1.4f},
                                         .size = {kAreaDiameter},
                                         .speed = {0},
                                         .colors = {color},
                                         .colorOverLife = {{color.WithAlpha(0), color, color.WithAlpha(0)}},
                                         .sizeOverLife = {{0, 0.7f}, {1, 1}},
                                         .liesFlat = true,
                                         .followsObject = true},
                                        {kUp * kGroundLift});
    // A steady outline at the full diameter. As a child of the particles' object it takes the same
    // scale, so the two always agree.
    AddModel(area.gameObject, "Edge", mesh::Plane(Vec2{kAreaDiameter}),
             look::Decal(color.WithAlpha(0.55f), Pattern::Ring));
    return area;
}

/// Bobs while it waits, and swells before it goes off.
void AnimateBomb(ExplosionObject& item, Transform& model) {
    constexpr float kSwell = 0.4f;
    Animator& animator = *(item.bombAnimator = model.gameObject.Add<Animator>());
    // The first and last keys are equal, so the loop has no jump.
    animator.AddState("Idle", 1.2f)
        .Scale(model, {{0, Vec3{1}}, {0.6f, {1.08f, 0.94f, 1.08f}, Ease::InOutSine}, {1.2f, Vec3{1}, Ease::InOutSine}})
        .Loop();
    // InBack dips a little below the starting size before it swells, like a breath drawn in.
    animator.AddState("Explode", kSwell).Scale(model, {{0, Vec3{1}}, {kSwell, Vec3{1.45f}, Ease::InBack}});
    animator.AddTransition({.from = "Idle", .to = "Explode", .trigger = ExplosionObject::kExplosionTrigger});
    // This has to be the real length of the "Explode" clip, which is why both use kSwell. The
    // wanted 0.3 seconds against 0.4 asks for a clip a third faster.
    item.animOriginalDuration = kSwell;
    item.animWantedDuration = 0.3f;
}

// Fills the fields that the three exploding balls share, so a recipe only has to add its own
// component and choose a look. The item must already be on its root.
void DressBomb(ExplosionObject& item, BombLook look) {
    GameObject& root = item.gameObject;
    root.Add<Rigidbody>(BodySettings{.isKinematic = true});
    // The ball, its shadow and its collider hang from this object, while the blast area and the
    // explosion hang from the root. Switching the bomb off therefore does not take the explosion
    // with it.
    GameObject& bomb = *(item.bombObject = root.AddChild("Bomb"));
    // The origin is at the ball's centre, so the ball rests on the ground and the clips scale it
    // about its middle.
    GameObject& model = AddChild(bomb, "Model", {kUp * kBombRadius});
    AddModel(model, "Ball", mesh::Sphere(kBombRadius),
             look::Glossy(look.body, look.pattern, look.accent, look.glow, 1.2f));
    if (!look.extras.empty()) AddModel(model, "Extras", mesh::Combine(look.extras), kWhite);
    AddParticles(model, "Sparkle", fx::Sparkle(look.glow, kBombRadius + 0.3f));
    AddShadow(bomb, Vec2{kBombRadius * 2.6f}, kUp * kGroundLift);
    item.bombCollider = bomb.Add<SphereCollider>(kBombRadius, kUp * kBombRadius);
    AnimateBomb(item, model.transform);
    item.explosionAreaParticle = AddBlastArea(root, look.glow);
    item.explosionParticle = AddEffect(root,
                                       {fx::Flash(look.glow, 9), fx::Shockwave(look.glow, 12),
                                        fx::Puff(Lighter(look.body, 0.3f), 14), fx::Sparks(look.glow, 24)},
                                       {kUp * kBombRadius});
    item.onExplosion.Subscribe(item, [] { PlaySound(&SFXPlayer::burstClip); });
}

void BuildBombBall(GameObject& root) {
    DressBomb(root.Add<BombBall>(), {Color::Hex(0x3A3F5C), kRed, kOrange, Pattern::Stripes, FuseAndCap()});
}

void BuildToxicBall(GameObject& root) {
    DressBomb(root.Add<ToxicBall>(), {Color::Hex(0x3FAE2A), Color::Hex(0xB6FF5C), kGreen, Pattern::Spots, Bubbles()});
}

void BuildFrozenBall(GameObject& root) {
    DressBomb(root.Add<FrozenBall>(), {Color::Hex(0xBFEFFF), kWhite, kSky, Pattern::Facets, IceSpikes()});
}

/// Follows the ball it is attached to.
Template Aura(std::string name, ParticleSettings settings) {
    // Overrides whatever the preset says. The settings are then copied into the recipe, which runs
    // after this function has returned.
    settings.followsObject = true;
    return Template(std::move(name), [settings](GameObject& root) { root.Add<ParticleSystem>(settings); });
}

void FillEffects() {
    // Assigning the whole list replaces what was there, so a second call adds no duplicates.
    // Fields left out keep their defaults: only BombBall sets no speed limit, and only FrozenBall
    // does not ask to be removed when the effect ends.
    EffectContainer::Instance().effectDatas = {
        {.effectName = "BombBall",
         .effectMat = MakeMaterial(look::Glossy(Color::Hex(0x3A3F5C), Pattern::Lava, kOrange, kYellow)),
         .effectParticle = Aura("BombBallAura", fx::Fire()),
         .effectScaleDownDuration = 0.6f,
         .effectTargetScale = 0,
         .effectScaleDownEase = Ease::InBack,
         .effectRemoveOnEffectEnded = true},
        {.effectName = "ToxicBall",
         .effectMat = MakeMaterial(look::Glossy(kGreen, Pattern::Spots, Color::Hex(0xB6FF5C), kInk)),
         .effectParticle = Aura("ToxicBallAura", fx::Sparkle(Color::Hex(0xB6FF5C), 0.6f)),
         .effectScaleDownDuration = 1.6f,
         .effectTargetScale = 0.2f,
         .effectSpeedLimitValue = 6,
         .effectSpeedLimitDuration = 0.5f,
         .effectScaleDownEase = Ease::InQuad,
         .effectRemoveOnEffectEnded = true,
         .effectSlowDownBall = true},
        {.effectName = "FrozenBall",
         .effectMat = MakeMaterial(look::Glossy(Color::Hex(0xBFEFFF), Pattern::Facets, kWhite, kSky)),
         .effectParticle = Aura("FrozenBallAura", fx::Sparkle(kWhite, 0.6f)),
         .effectScaleDownDuration = 0.8f,
         .effectTargetScale = 0.75f,
         .effectSpeedLimitValue = 3,
         .effectSpeedLimitDuration = 0.6f,
         .effectScaleDownEase = Ease::OutBack,
         .effectSlowDownBall = true},
    };
}

/// A waiting ball on a glowing pad; its origin is at the height of a ball's centre.
void BuildCloneBall(GameObject& root) {
    root.Add<CloneBall>();
    root.Add<SphereCollider>(1.6f).isTrigger = true;
    // The root is a ball's radius above the road, so the pad goes down by that much, less the
    // small lift.
    AddModel(root, "Pad", mesh::Plane(Vec2{2.2f}), look::Decal(kYellow.WithAlpha(0.8f), Pattern::Ring),
             {kUp * (kGroundLift - Ball::kRadius)});
    AddParticles(root, "Sparkle", fx::Sparkle(kYellow, 0.9f));
}

constexpr float kSecretRadius = 1.2f;

/// A purple ball with a question mark, and the three items it can turn into hidden inside.
void BuildSecretBall(GameObject& root) {
    auto& secret = root.Add<SecretBall>();
    // Much wider than the ball of 1.2, so the trigger is entered before the ball itself is
    // reached.
    root.Add<SphereCollider>(3.2f, kUp * kSecretRadius).isTrigger = true;
    GameObject& disguise = root.AddChild("Disguise");
    AddModel(disguise, "Ball", mesh::Sphere(kSecretRadius), look::Glossy(kPurple, Pattern::Galaxy, kPink, kWhite),
             {kUp * kSecretRadius});
    WorldText& mark = kit::AddWorldLabel(disguise, "?", 2.2f, {0, kSecretRadius * 2 + 1, 0});
    mark.facesCamera = true;
    AddParticles(disguise, "Sparkle", fx::Sparkle(kPink, kSecretRadius + 0.4f), {kUp * kSecretRadius});
    AddShadow(disguise, Vec2{kSecretRadius * 2.6f}, kUp * kGroundLift);
    // All that is visible of the disguise hangs from one object, so one entry is enough.
    secret.disableModels = {disguise};

    // The recipe runs first and the finished child is then switched off, so it is complete when
    // something switches it on. The recipe has to put its component on the very object it is
    // given, since that is where the Get calls below look.
    const auto hidden = [&root](const char* name, Vec3 at, const Recipe& recipe) -> GameObject& {
        GameObject& child = AddChild(root, name, {at});
        recipe(child);
        child.SetActive(false);
        return child;
    };
    secret.cloneBall = hidden("CloneBall", kUp * Ball::kRadius, BuildCloneBall).Get<CloneBall>();
    secret.specialBall = hidden("SpecialBall", kUp * Ball::kRadius, BuildSpecialBall).Get<SpecialBall>();
    // This one stays at the root's origin, while the two above are lifted because their recipes
    // put the origin at a ball's centre.
    secret.multiplierBall = hidden("MultiplierBall", {}, BuildMultiplierBall).Get<MultiplierBall>();
}

float BonusMultiplier() { return ConfigVars::Instance().booster_finishBonusBall_multiplier; }

/// A big golden ball that shows how many balls it holds; dormant, a ghost of it.
void BuildFinishBonusBall(GameObject& root) {
    constexpr float kRadius = 1.5f;
    auto& bonus = root.Add<FinishBonusBall>();
    GameObject& live = *(bonus.interactableObject = root.AddChild("Live"));
    AddModel(live, "Ball", mesh::Sphere(kRadius), look::Glossy(kGold, Pattern::Stars, kWhite, kOrange),
             {kUp * kRadius});
    AddModel(live, "Halo", mesh::Torus(kRadius + 0.4f, 0.12f), look::Glossy(kYellow), {kUp * kRadius, {90, 0, 0}});
    AddParticles(live, "Sparkle", fx::Sparkle(kYellow, kRadius + 0.5f), {kUp * kRadius});
    AddShadow(live, Vec2{kRadius * 2.6f}, kUp * kGroundLift);
    // The tag gets a function and not a number, so the multiplier is read from the configuration
    // whenever the tag asks, not when the item is built.
    AddCountTag(live, kRadius * 2 + 1.6f, [] { return BurstSize::OfUpgrade(BonusMultiplier()).balls; });
    // Both forms are built here and neither is switched off; the component holds them as its two
    // states.
    GameObject& faded = *(bonus.uninteractableObject = root.AddChild("Faded"));
    AddModel(faded, "Ball", mesh::Sphere(kRadius), look::Glass(kGold, 0.3f), {kUp * kRadius});
    // It sits on the root, outside both forms, so swapping them leaves it in place. It reaches 0.3
    // beyond the ball.
    auto& trigger = root.Add<SphereCollider>(kRadius + 0.3f, kUp * kRadius);
    trigger.isTrigger = true;
    bonus.collider = trigger;
    bonus.onBurst.Subscribe(bonus, [&root] {
        LeaveEffect(root, {fx::Burst({kGold, kYellow, kWhite}, 26), fx::Stars(kYellow, 12), fx::Flash(kWhite, 6)},
                    {kUp * kRadius});
        PlaySound(&SFXPlayer::fanfareClip);
    });
}

}  // namespace

void AddExplosionItems() {
    FillEffects();
    AddItem(380, "bomb-ball", BuildBombBall, {.feature = "bomb_ball"});
    AddItem(381, "toxic-ball", BuildToxicBall, {.feature = "toxic_ball"});
    AddItem(382, "frozen-ball", BuildFrozenBall, {.feature = "frozen_ball"});
    // The height matches the recipe, which draws its pad a ball's radius below the origin. The
    // other items here stand on the ground and keep the default of 0.
    AddItem(383, "clone-ball", BuildCloneBall, {.feature = "clone_ball", .height = Ball::kRadius});
    AddItem(384, "secret-ball", BuildSecretBall, {.feature = "secret_ball"});
    AddItem(385, "finish-bonus-ball", BuildFinishBonusBall, {.feature = "finish_bonus_ball"});
}

}  // namespace vorrkal
