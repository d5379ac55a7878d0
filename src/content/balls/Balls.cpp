/*
 * Supplies the balls' trails, particles, shadows and managers. InstallBalls fills the shared
 * BallContainer with templates, which build nothing until they are used, while AddBalls creates
 * the objects that run the balls under a given root. The two share the material without bounce,
 * and the small template functions at the top wrap a trail, a particle effect or a shadow so that
 * each can be stored under a name.
 */
#include "content/balls/Balls.h"

#include "content/art/Particles.h"
#include "content/balls/BallEffects.h"
#include "content/ui/Theme.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallController.h"
#include "session/balls/BallPooling.h"
#include "session/balls/GamePoolManager.h"
#include "session/effects/LevelOptimizer.h"
#include "session/effects/ShadowController.h"

namespace vorrkal {
namespace {

using namespace theme;

// Minimum takes the lower bounciness of the two surfaces, so this one's 0 wins over a ball's 0.6.
// With an average, some bounce would be left.
constexpr PhysicsMaterial kNoBounce{.friction = 0, .bounciness = 0, .bounceCombine = Combine::Minimum};

Template TrailTemplate(std::string name, Color color, float width, float seconds) {
    return {std::move(name), [=](GameObject& root) { AddTrail(root, color, width, seconds); }};
}

Template ParticleTemplate(std::string name, ParticleSettings settings) {
    // The settings are copied into the builder and again into each system, so changing one system
    // leaves the template as it was.
    return {std::move(name), [=](GameObject& root) { root.Add<ParticleSystem>(settings); }};
}

void BuildGrassTrack(GameObject& root) {
    root.SetLayer(layer::kGrassMask);
    TrailRenderer& track = AddTrail(root, kWhite, 1.2f, 20);
    // Undoes the narrowing and fading that AddTrail sets up: the end would be 0.3 wide, and is put
    // back to 1.2. The track keeps one width for its 20 seconds and lies flat on the ground.
    track.endWidth = track.startWidth;
    track.colors = {};
    track.liesFlat = true;
}

/// A fiery ball with golden studs.
void BuildPowerPunchModel(GameObject& root) {
    Material fire = look::Glossy(kRed, Pattern::Flames, kOrange, kYellow);
    fire.emission = Color::Hex(0x401000);
    AddModel(root, "Core", mesh::Sphere(0.58f), fire);
    std::vector<mesh::Piece> studs;
    // One stud for each direction: up, down, and both ways along Z and X. The same angles turn the
    // cone and the offset, so each stud points straight out. At 0.68 from the middle of a core of
    // radius 0.58 they stand on its surface.
    for (const Vec3 euler : {Vec3{}, {180, 0, 0}, {90, 0, 0}, {-90, 0, 0}, {0, 0, 90}, {0, 0, -90}})
        studs.push_back({mesh::Cone(0.18f, 0.3f), kGold, Euler(euler) * kUp * 0.68f, euler});
    AddModel(root, "Studs", studs);
    root.Add<ParticleSystem>(fx::Sparkle(kYellow));
}

Template ShadowTemplate(std::string name, Vec2 size) {
    return {std::move(name), [size](GameObject& root) { AddShadow(root, size); }};
}

void AddShadows(GameObject& object) {
    auto& pool = object.Add<ShadowPooling>();
    pool.ballShadowPrefab = ShadowTemplate("BallShadow", Vec2{1.5f});
    pool.carShadowPrefab = ShadowTemplate("CarShadow", {2, 1.4f});  // It is turned a quarter against its car.
    auto& shadows = object.Add<ShadowController>();
    // Both offsets lower the shadow by 0.45; the ball's is also moved a little to the side and
    // back, while the car's stays centred.
    shadows.ballShadowOffset = {0.1f, -0.45f, -0.12f};
    shadows.carShadowOffset = {0, -0.45f, 0};
}

}  // namespace

// Must run before anything asks the container for these templates. Calling it again just assigns
// them anew.
void InstallBalls() {
    BallContainer& registry = BallContainer::Instance();
    registry.BallTrail = TrailTemplate("BallTrail", kYellow, 0.8f, 0.15f);
    registry.MagnetTrail = TrailTemplate("MagnetTrail", kSky, 0.7f, 0.3f);
    registry.PowerPunchTrail = TrailTemplate("PowerPunchTrail", kRed, 0.7f, 0.25f);
    registry.BallGrassMaskTrail = {"GrassMaskTrail", BuildGrassTrack};
    registry.PowerPunchModel = {"PowerPunchModel", BuildPowerPunchModel};
    registry.JellySparkParticle = ParticleTemplate("JellySpark", fx::Sparkle(kGreen));
    registry.LavaBurnParticle = ParticleTemplate("LavaBurn", fx::Fire());
    registry.LevelEndBallParticle = ParticleTemplate("LevelEndSparkle", fx::Sparkle(kYellow, 0.8f));
    registry.noBounceMaterial = kNoBounce;
}

void AddBalls(GameObject& root) {
    root.AddChild("GamePoolManager").Add<GamePoolManager>().ballPreloadAmount = 20;
    root.AddChild("PoolingSystem").Add<PoolingSystem>().poolingItems = PooledEffects();
    AddShadows(root.AddChild("Shadows"));
    GameObject& balls = root.AddChild("Balls");
    // The same material that InstallBalls gives the container, so both places agree on what a ball
    // without bounce is.
    balls.Add<BallPooling>().noBouncePhysicsMat = kNoBounce;
    balls.Add<BallController>();
    root.AddChild("LevelOptimizer").Add<LevelOptimizer>();
}

}  // namespace vorrkal
