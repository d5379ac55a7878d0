/*
 * Registers the effects of an upgrade with the object pool: three coloured bursts, a coin and an
 * arrow. AddUpgradeEffects appends them to the PoolingSystem it finds under the UI root, so that
 * component has to exist by then. What goes in are templates, named build functions, with a count
 * for each.
 */
#include "content/art/Particles.h"
#include "content/screens/GameUi.h"
#include "session/effects/PoolingSystem.h"
#include "ui/upgrades/UpgradeVFX.h"

namespace vorrkal {
namespace {

using namespace theme;

Template UpBurst(std::string name, Color color, Color accent) {
    // Colours are captured by value, since the build function is kept and run after this call has
    // returned.
    return {std::move(name), [=](GameObject& root) {
                root.Add<ParticleSystem>(fx::Flash(Lighter(color), 6));
                root.Add<ParticleSystem>(fx::Shockwave(accent, 11));
                root.Add<ParticleSystem>(fx::Stars(accent, 14));
                root.Add<ParticleSystem>(fx::Burst({color, accent}, 22));
                root.Add<TimedEffect>(1.2f);
            }};
}

void BuildCoin(GameObject& root) {
    AddModel(root, "Coin",
             {{mesh::Cylinder(0.5f, 0.16f), kGold, {}, {90, 0, 0}},
              {mesh::Torus(0.46f, 0.1f), kYellow, {}, {90, 0, 0}},
              {mesh::Extrude(mesh::StarOutline(0.3f, 0.14f), 0.24f), Lighter(kYellow, 0.5f)}});
}

void BuildArrow(GameObject& root) {
    AddModel(root, "Arrow",
             {{mesh::Cone(0.42f, 0.55f), kPurple, {0, 0.3f, 0}}, {mesh::Cylinder(0.17f, 0.6f), kPink, {0, -0.25f, 0}}});
}

}  // namespace

void AddUpgradeEffects(GameUi& ui) {
    ui.root.AddChild("UpgradeVFX").Add<UpgradeVFX>();
    std::vector<PoolingItems>& pool = ui.root.GetComponentInChildren<PoolingSystem>()->poolingItems;
    pool.insert(pool.end(), {{UpBurst("WhiteUpFX", kWhite, kYellow), 2},
                             {UpBurst("BlueUpFX", kBlue, kSky), 1},
                             {UpBurst("GreenUpFX", kGreen, kGreen), 1},
                             {{"UpgradeMoney", BuildCoin}, 10},
                             {{"UpgradeDirection", BuildArrow}, 10}});
}

}  // namespace vorrkal
