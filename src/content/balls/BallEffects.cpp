/*
 * Builds the objects of the ball effect pool: the cloner and marker of a waiting ball, the coins
 * of a claim and the upgrade effects. Each builder fills an empty root, and PooledEffects lists
 * them as named templates with a number for the pool. Most are several particle systems on one
 * object that play together. Two small components move what the particles do not: one holds the
 * target flat on the road, the other makes the arrow hop.
 */
#include "content/balls/BallEffects.h"

#include "content/art/Particles.h"
#include "content/ui/Theme.h"
#include "session/balls/BallContainer.h"
#include "session/balls/Cloner.h"

namespace vorrkal {
namespace {

using namespace theme;

/// Lays its object flat on the road, however the ball above it has rolled.
class FlatOnRoad : public Component {
    // Runs after the frame's ordinary updates and sets the world rotation, which replaces the roll
    // inherited from the ball. The ball is looked up each frame, as the object can change parents;
    // with no ball above it, the rotation is left alone.
    void OnLateUpdate() override {
        const Ball* ball = GetComponentInParent<Ball>();
        if (ball) transform.SetRotation(BallContainer::Instance().GetRotationAtDistance(ball->distance));
    }
};

/// Hops along its own Y axis. All hop in step.
class Hopping : public Component {
    // The hop is measured from the place held at the start, so the object must be in position
    // before then.
    void OnStart() override { rest = transform.LocalPosition(); }
    void OnUpdate() override {
        // The absolute sine gives hops from 0 to 0.4, one about every 0.79 seconds. All read the
        // same clock and keep no time of their own, which is what holds them in step.
        transform.SetLocalPosition(rest + kUp * (0.4f * std::abs(std::sin(4 * float(Time::RealNow())))));
    }

    Vec3 rest;
};

void BuildPop(GameObject& root) {
    root.Add<ParticleSystem>(fx::Flash(Lighter(kYellow, 0.6f), 4.5f));
    root.Add<ParticleSystem>(fx::Shockwave(kOrange, 7));
    root.Add<ParticleSystem>(fx::Stars(kYellow, 7));
    root.Add<ParticleSystem>(fx::Burst({kRed, kYellow, kGreen, kBlue, kPink}, 16));
    root.Add<TimedEffect>(0.9f);
}

/// A target painted on the road under the ball, with ripples that run out from it.
GameObject& AddTarget(GameObject& parent) {
    GameObject& target = parent.AddChild("Target");
    target.Add<FlatOnRoad>();
    // Measured from the ball's centre, 0.04 above the road. The rings go back down by that 0.04 to
    // road level, and the ripple lies 0.12 above the road, clear of them.
    constexpr float kRoad = -Ball::kRadius + 0.04f;
    AddModel(target, "Rings",
             mesh::Combine({{mesh::Cylinder(0.95f, 0.03f, 0.01f), kWhite},
                            {mesh::Torus(0.95f, 0.13f), kOrange, {}, {}, {1, 0.4f, 1}}}),
             look::Flat(kWhite), {{0, kRoad - 0.04f, 0}});
    // Turns the single shockwave into a steady ripple: one ring a second that lives 1.2 seconds,
    // so each overlaps the next for a moment. It starts at 0.45 of 4.2, about 1.9 wide, which is
    // the width of the painted ring, and so seems to run out of it.
    ParticleSettings ripple = fx::Shockwave(kOrange, 4.2f);
    ripple.rate = 1;
    ripple.life = {1.2f};
    ripple.sizeOverLife = {{0, 0.45f}, {1, 1}};
    ripple.colorOverLife = {{kWhite, kWhite.WithAlpha(0)}};
    ripple.followsObject = true;
    AddParticles(target, "Ripple", ripple, {{0, kRoad + 0.08f, 0}});
    return target;
}

void BuildCloner(GameObject& root) {
    auto& cloner = root.Add<Cloner>();
    cloner.fanDegrees = 38;
    cloner.roadBias = 0.4f;
    cloner.waitingLook = AddTarget(root);
    cloner.popEffect = {"PopFX", BuildPop};
}

/// An arrow that points down at the ball.
void BuildIndicator(GameObject& root) {
    const MeshPtr arrow = mesh::Extrude(
        {{0, -0.5f}, {-0.55f, 0.1f}, {-0.24f, 0.1f}, {-0.24f, 0.55f}, {0.24f, 0.55f}, {0.24f, 0.1f}, {0.55f, 0.1f}},
        0.1f);
    // The same arrow twice: the white copy is larger and lies 0.06 behind the orange one, so that
    // it shows as a rim.
    const MeshPtr outlined =
        mesh::Combine({{arrow, kOrange, {0, 0, 0.06f}}, {arrow, kWhite, {0, -0.01f, 0}, {}, {1.38f, 1.26f, 1}}});
    // Hopping takes 1.45 as its rest, so the arrow moves between 1.45 and 1.85 above the ball's
    // centre.
    AddModel(root, "Arrow", outlined, look::Flat(kWhite), {{0, 1.45f, 0}}).gameObject.Add<Hopping>();
}

void BuildMoneyClaim(GameObject& root) {
    root.Add<ParticleSystem>(fx::Coins(2));
    root.Add<ParticleSystem>(fx::Sparks(kYellow, 5));
    root.Add<TimedEffect>(1.1f);
}

/// A ring, and streaks that rise around the upgraded ball.
Template UpgradeBurst(std::string name, Color color, Color accent) {
    // Captures the colours by value, because the builder runs after this function has returned.
    return {std::move(name), [=](GameObject& root) {
                ParticleSettings rising = fx::Sparks(color, 18);
                // Sparks normally fly out over 100 degrees and fall. A spread of 8, a start radius
                // of 1 and no gravity make them a column that rises around the ball.
                rising.spread = 8;
                rising.radius = 1;
                rising.gravity = 0;
                root.Add<ParticleSystem>(rising);
                root.Add<ParticleSystem>(fx::Shockwave(accent, 9));
                root.Add<ParticleSystem>(fx::Stars(accent, 14));
                root.Add<TimedEffect>(1);
            }};
}

void BuildUpgradeMoney(GameObject& root) {
    // The star is turned a quarter to lie along the coin's axis, and is thicker than the coin,
    // 0.22 against 0.16, so it stands out from the faces.
    AddModel(root, "Coin",
             {{mesh::Cylinder(0.55f, 0.16f), kGold},
              {mesh::Extrude(mesh::StarOutline(0.38f, 0.18f), 0.22f), Lighter(kYellow, 0.5f), {}, {90, 0, 0}}});
}

void BuildUpgradeDirection(GameObject& root) {
    AddModel(root, "Arrow",
             {{mesh::Cone(0.3f, 0.4f), kTeal, {0, 0.25f, 0}}, {mesh::Cylinder(0.13f, 0.5f), kTeal, {0, -0.2f, 0}}});
}

}  // namespace

// The upgrade bursts share one builder and differ in colour, so their names are what tells them
// apart.
std::vector<PoolingItems> PooledEffects() {
    return {{{"Cloner", BuildCloner}, 20},
            {{"Indicator", BuildIndicator}, 20},
            {{"MoneyClaimFX", BuildMoneyClaim}, 20},
            {UpgradeBurst("BlueUpFX", kBlue, kSky), 2},
            {UpgradeBurst("GreenUpFX", kGreen, kGreen), 2},
            {UpgradeBurst("WhiteUpFX", kWhite, kGold), 2},
            {{"UpgradeMoney", BuildUpgradeMoney}, 6},
            {{"UpgradeDirection", BuildUpgradeDirection}, 6}};
}

}  // namespace vorrkal
