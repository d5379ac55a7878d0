/*
 * Assembles the finish's scenery from simple meshes: the arch, the two gates, the prizes and the
 * record flag. Each function hangs its objects under the given parent and returns the parts that
 * the caller has to animate, play or switch on. Nothing is kept between calls, and no colliders
 * are added here, so whatever stops or detects balls must come from the caller.
 */
#include "content/finish/FinishModels.h"

#include "content/art/Particles.h"
#include "content/items/Catalogue.h"
#include "content/ui/Elements.h"

namespace vorrkal {
namespace {

using namespace theme;

// Sizes the ring, its beads and the whirl, and sets the height of the prizes, so the gate scales
// as one.
constexpr float kGateRadius = 7;

GameObject& AddGate(GameObject& parent, std::string name, Color frame, Color a, Color b) {
    GameObject& gate = parent.AddChild(std::move(name));
    std::vector<mesh::Piece> parts{{mesh::Torus(kGateRadius, 0.85f), frame, {}, {90, 0, 0}}};
    // Seven beads sit 26 degrees apart, from -78 to 78, and so crown only the upper part of the
    // ring. The negative z puts them on the side the balls come from.
    for (int i = -3; i <= 3; ++i)
        parts.push_back({mesh::Sphere(0.55f), kYellow, Euler(0, 0, 26.f * float(i)) * Vec3{0, kGateRadius, -0.65f}});
    AddModel(gate, "Frame", parts, {kUp});
    Material whirl = look::Decal(a, Pattern::Portal);
    whirl.patternColor = b;
    whirl.blend = Blend::Opaque;
    // A disc rather than a square, so that it can be opaque and hide the road behind it.
    whirl.progress = -1;
    AddModel(gate, "Whirl", mesh::Sphere(kGateRadius), whirl, {kUp, {}, {1, 1, 0.02f}});
    AddParticles(gate, "Sparkle", fx::Sparkle(kWhite, 2.5f), {{0, 3, -1}, {}, Vec3{2}});
    return gate;
}

}  // namespace

// The banner is an object of its own so that it can be scaled away while the posts stay; the title
// is its child and shrinks with it.
FinishArch AddFinishArch(GameObject& parent) {
    constexpr float kPostX = kRoadWidth / 2 + 0.5f, kTop = 5.2f;
    std::vector<mesh::Piece> posts, cloth{{mesh::RoundedBox({kPostX * 2, 2.1f, 0.6f}, 0.28f), kRed}};
    for (const float x : {-kPostX, kPostX}) {
        posts.push_back({mesh::Cylinder(0.6f, kTop + 2.4f, 0.2f), kWhite, {x, kTop / 2, 0}});
        posts.push_back({mesh::Sphere(0.8f), kGold, {x, kTop + 1.7f, 0}});
        // Even i picks the five white squares of a 3 by 3 chequer: i = 4 gives column 1, row 0, at
        // x 4.5, y 0. `copysign` mirrors them to the other side, and their depth of 0.66 lifts
        // them 0.03 off each face of the cloth.
        for (int i = 0; i < 9; i += 2) {
            const Vec3 square{std::copysign(3.9f + 0.6f * float(i % 3), x), 0.6f * float(i / 3 - 1), 0};
            cloth.push_back({mesh::Box({0.6f, 0.6f, 0.66f}), kWhite, square});
        }
    }
    GameObject& arch = AddModel(parent, "Arch", posts).gameObject;
    GameObject& banner = AddModel(arch, "Banner", cloth, {kUp * kTop}).gameObject;
    // Painted on the banner: it shows as far as the arch does.
    WorldText& title = kit::AddWorldLabel(banner, "FINISH", 1.8f, {0, 0.05f, -0.4f});
    title.box = {6.6f, 0};
    title.floats = false;
    const Material chequers = look::Surface(kWhite, Pattern::Checker, kInk, 2.5f);
    // Lies 0.02 above the ground so that the two surfaces don't flicker through each other.
    AddModel(arch, "Line", mesh::Plane({kRoadWidth, 2.5f}), chequers, {{0, 0.02f, -1.25f}});
    ParticleSettings confetti = fx::OnDemand(fx::Confetti(70));
    confetti.box = {kRoadWidth, 0, 0};
    confetti.life = {0.6f, 1};
    return {banner.transform, AddParticles(arch, "Confetti", confetti, {kUp * kTop})};
}

GameObject& AddVortexGate(GameObject& parent) { return AddGate(parent, "Vortex", kWhite, kPurple, kSky); }

GameObject& AddLavaGate(GameObject& parent) { return AddGate(parent, "Lava", Color::Hex(0x4A3858), kRed, kYellow); }

// The prizes share one spot, 10.7 above the parent, and start hidden; two shown at once would
// overlap. Their order in the list is their rank, so a new one must go in at its proper place.
std::vector<Ref<GameObject>> AddEndObjects(GameObject& parent) {
    const std::pair<MeshPtr, Color> prizes[] = {
        {mesh::Extrude(mesh::CircleOutline(1.8f), 0.6f), kGold},
        {mesh::Lathe({{0, -2}, {2.2f, 0.6f}, {1.3f, 1.7f}, {0, 1.7f}}, 8), kSky},
        {mesh::Extrude(mesh::StarOutline(3, 1.5f), 1), kYellow},
        {mesh::Lathe({{0, -2},
                      {1.7f, -2},
                      {1.7f, -1.5f},
                      {0.4f, -1.1f},
                      {0.4f, 0.2f},
                      {1.7f, 1},
                      {2.3f, 2.4f},
                      {2.4f, 3.8f},
                      {0, 3.5f}}),
         kGold}};
    std::vector<Ref<GameObject>> objects;
    for (const auto& [shape, color] : prizes) {
        objects.emplace_back(
            AddModel(parent, "Prize", shape, look::Metal(color), {kUp * (kGateRadius + 3.7f)}).gameObject);
        objects.back()->SetActive(false);
    }
    return objects;
}

GameObject& AddHighscoreFlag(GameObject& parent) {
    GameObject& flag = parent.AddChild("HighscoreFlag");
    AddModel(
        flag, "Model",
        {{mesh::Cylinder(0.12f, 4), kWhite, {0, 2, 0}},
         {mesh::Sphere(0.3f), kGold, {0, 4.1f, 0}},
         {mesh::Extrude({{0, -0.9f}, {0, 0.9f}, {4.2f, 0.9f}, {3.5f, 0}, {4.2f, -0.9f}}, 0.12f), kRed, {0, 2.9f, 0}}});
    kit::AddWorldLabel(flag, "BEST", 1.25f, {1.8f, 2.95f, -0.12f}).floats = false;
    flag.SetActive(false);
    return flag;
}

}  // namespace vorrkal
