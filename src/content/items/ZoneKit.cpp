/*
 * Builds the parts that road items share: flat outlines, signs, looping animations, rate-limited
 * cues and a whole floor button. Helpers that take a parent attach their objects to it and hand
 * back what the caller still has to wire up. For an entry cue, control runs from the trigger
 * through OnBall to Cue::Play, where the rate limit sits. PooledEffect builds nothing itself and
 * returns a recipe to run later.
 */
#include "content/items/ZoneKit.h"

#include "level/triggers/BallTrigger.h"
#include "session/balls/Ball.h"
#include "session/effects/PoolingSystem.h"

namespace vorrkal {

using namespace theme;

// The extra 0.1 of thickness is sunk below the road. For height 0.3 the slab is 0.4 thick and
// centred at 0.1, so it runs from -0.1 to 0.3.
mesh::Piece Slab(const std::vector<Vec2>& outline, float height, Color color) {
    return {mesh::Extrude(outline, height + 0.1f), color, kUp * (height / 2 - 0.05f), {90, 0, 0}};
}

std::vector<Vec2> PuddleOutline(Vec2 size) {
    constexpr int kCorners = 48;
    std::vector<Vec2> outline;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = 2 * kPi * float(i) / kCorners;
        // Whole multiples of the angle make the last corner meet the first without a step. Reach
        // stays between 0.925 and 1.155, so an outline can overshoot half of `size` by up to about
        // 15 percent.
        const float reach = 1.04f - 0.08f * std::cos(4 * angle) + 0.035f * std::sin(7 * angle + 1);
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * size * (reach / 2));
    }
    return outline;
}

void Around(int count, const std::function<void(Quat, float)>& place) {
    for (int i = 0; i < count; ++i) {
        // Dividing by `count` leaves out the full turn, which would repeat the first place: 8
        // gives 0, 45 and so on to 315. A count of zero calls nothing.
        const float degrees = 360 * float(i) / float(count);
        place(AngleAxis(degrees, kUp), degrees);
    }
}

Transform& AddSign(GameObject& parent, const std::string& icon, Color color, Vec3 position) {
    constexpr Vec3 kFace{0, 3.1f, -0.2f}, kLean{-72, 0, 0};
    GameObject& sign = AddModel(parent, "Sign",
                                {{mesh::Cylinder(0.14f, 3), kWhite, {0, 1.5f, 0.1f}},
                                 {mesh::Cylinder(0.45f, 0.3f, 0.12f), kNavy, {0, 0.15f, 0.1f}},
                                 {mesh::Cylinder(1.1f, 0.2f), kWhite, kFace, kLean},
                                 {mesh::Torus(1.12f, 0.2f), color, kFace, kLean}},
                                {position})
                           .gameObject;
    // The disc's axis is its local Y and the sprite faces along Z, so 18 is the lean of -72 plus
    // 90. Change both together or the icon tilts out of the sign's face.
    AddChild(sign, "Icon", {kFace + Vec3{0, 0.05f, -0.16f}, {18, 0, 0}})
        .Add<SpriteRenderer>(Texture::FromSvg("icons/" + icon + ".svg"), Vec2{1.6f});
    return sign.transform;
}

void KeepTurning(GameObject& part, Vec3 axis, float secondsPerTurn) {
    part.Add<Animator>()
        .AddState("Turn", secondsPerTurn)
        .Rotation(part.transform, {{0, {}}, {secondsPerTurn, axis * 360.f, Ease::Linear}})
        .Loop();
}

void KeepBreathing(GameObject& part, Vec3 swollen, float seconds) {
    part.Add<Animator>()
        .AddState("Breathe", seconds)
        .Scale(part.transform, {{0, Vec3{1}}, {seconds / 2, swollen}, {seconds, Vec3{1}}})
        .Loop();
}

bool Cue::Play(Vec3 position) {
    constexpr double kLeastSecondsBetween = 0.13;
    // A refused call leaves `lastPlayed` alone, so a steady stream of balls still plays about
    // every 0.13 seconds. The initial -1 lets a cue play even at time zero.
    if (Time::Now() < lastPlayed + kLeastSecondsBetween) return false;
    lastPlayed = Time::Now();
    PlaySound(clip);
    if (!effect) return true;
    effect->transform.SetPosition(position);
    effect->Play();
    return true;
}

Cue& AddCue(GameObject& parent, AudioClip SFXPlayer::*clip, std::vector<ParticleSettings> layers) {
    auto& cue = parent.Add<Cue>(clip);
    if (!layers.empty()) cue.effect = AddEffect(parent, std::move(layers));
    return cue;
}

void AddEntryCue(Collider& trigger, GameObject& root, AudioClip SFXPlayer::*clip,
                 std::vector<ParticleSettings> layers) {
    Cue& cue = AddCue(root, clip, std::move(layers));
    // Clone balls are dropped before Play, so they don't use up the interval that a real ball
    // needs.
    OnBall(trigger.TriggerEntered(), cue, [&cue](Ball& ball) {
        if (!ball.IsCloneBall()) cue.Play(ball.transform.Position());
    });
}

ParticleSettings Dust(Color color) {
    ParticleSettings dust = fx::Puff(color.WithAlpha(0.55f), 6);
    dust.size = {0.6f, 1.1f};
    dust.speed = {5, 10};
    return dust;
}

Template PooledEffect(std::string name, std::vector<ParticleSettings> layers, float seconds) {
    // Captures by value, because the builder runs after this function's arguments are gone.
    return {std::move(name), [=](GameObject& root) {
                for (const ParticleSettings& layer : layers) root.Add<ParticleSystem>(layer);
                root.Add<TimedEffect>(seconds);
            }};
}

void MakeRideable(Collider& collider) { collider.gameObject.SetLayer(layer::kNoPlayerCollision); }

FloorButton AddFloorButton(GameObject& root, Color color) {
    constexpr float kRadius = 1.9f, kTop = 0.65f, kDomeRadius = 3.4f;
    Pieces base{{mesh::Cylinder(kRadius + 0.55f, 0.2f, 0.08f), kNavy},
                {mesh::Torus(kRadius + 0.05f, 0.16f), kWhite, kUp * 0.1f}};
    Around(8, [&](Quat turn, float) {
        base.push_back({mesh::Sphere(0.14f), kYellow, turn * Vec3{0, 0.1f, kRadius + 0.36f}});
    });
    AddModel(root, "Base", base);
    MakeRideable(AddSolidBox(root, "Ground", {7, 1, 7}, {kUp * -0.5f}));

    const MeshPtr dome = mesh::Lathe(
        {{kRadius, -0.1f}, {kRadius - 0.03f, 0.3f}, {kRadius - 0.2f, 0.5f}, {kRadius - 0.6f, kTop - 0.04f}, {0, kTop}},
        32);
    GameObject& cap = AddModel(root, "Cap", dome, look::Glossy(color)).gameObject;
    AddModel(cap, "Star",
             {{mesh::Extrude(mesh::StarOutline(1.05f, 0.52f), 0.1f), kWhite, kUp * (kTop - 0.02f), {90, 0, 0}}});
    // The sphere's centre lies at 0.65 - 3.4 = -2.75, so its top matches the cap's and it meets
    // the road about 2.0 out, close to the cap's rim of 1.9. It sits on the cap and moves with it.
    MakeRideable(cap.Add<SphereCollider>(kDomeRadius, kUp * (kTop - kDomeRadius)));

    ParticleSettings beckon = fx::Shockwave(color, 7.5f);
    beckon.rate = 1.2f;
    beckon.life = {1};
    beckon.sizeOverLife = {{0, 0.6f}, {1, 1}};
    // Kept on the root, apart from the two rideable objects, whose layer is changed.
    auto& trigger = root.Add<SphereCollider>(kRadius + 0.2f, kUp * 0.5f);
    trigger.isTrigger = true;
    trigger.TriggerEntered().Subscribe(root, [isSilent = false](Collider& other) mutable {
        // The exchange returns the old flag, so the first ball plays the click and later ones are
        // silent. BallOf is tested first, so that other colliders don't spend it.
        if (BallOf(other) && !std::exchange(isSilent, true)) PlaySound(&SFXPlayer::switchClip);
    });
    return {cap.transform, AddParticles(root, "Beckon", beckon, {kUp * 0.15f}),
            AddEffect(root, {fx::Shockwave(color, 10), fx::Stars(kYellow, 10)}, {kUp * 0.5f}), trigger};
}

}  // namespace vorrkal
