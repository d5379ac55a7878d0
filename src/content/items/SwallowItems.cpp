// The items that swallow balls and let them out again: the portal, the igloo, the jackpot and the mud ball.
#include "content/items/ZoneKit.h"
#include "level/items/swallow/BufferIglo.h"
#include "level/items/swallow/Jackpot.h"
#include "level/items/swallow/MudBall.h"
#include "level/items/swallow/PortalGateway.h"
#include "session/effects/CameraBillboard.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr float kRingRadius = 2.6f;
/// The exit ring stands this far along the road, and the balls leave it forwards.
constexpr Vec3 kExitOffset{0, 0, 26};

/// A standing ring with a whirl in it; the whirl's opening is the material's `progress`.
MeshRenderer& AddPortalRing(GameObject& parent, std::string name, Vec3 at, Color a, Color b) {
    GameObject& ring = AddChild(parent, std::move(name), {at});
    AddModel(ring, "Rim", mesh::Torus(kRingRadius, 0.35f), look::Glossy(a), {kUp * kRingRadius, {90, 0, 0}});
    Material whirl = look::Decal(a, Pattern::Portal);
    whirl.patternColor = b;
    whirl.scroll = {0.4f, 0};
    MeshRenderer& face = AddModel(ring, "Whirl", mesh::Quad(Vec2{kRingRadius * 2}), whirl, {kUp * kRingRadius});
    AddParticles(ring, "Sparkle", fx::Sparkle(b, kRingRadius), {kUp * kRingRadius});
    AddShadow(ring, {kRingRadius * 2, 1.2f}, kUp * 0.03f);
    return face;
}

void BuildPortal(GameObject& root) {
    auto& portal = root.Add<PortalGateway>();
    portal.enterRenderer = AddPortalRing(root, "Enter", {}, kPurple, kSky);
    portal.enter = portal.enterRenderer->transform.Parent();
    portal.exitRenderer = AddPortalRing(root, "Exit", kExitOffset, kSky, kPurple);
    portal.exit = portal.exitRenderer->transform.Parent();
    portal.throwDirection = AddChild(portal.exit->gameObject, "ThrowDirection", {kUp}).transform;
    // Low and wide, so that a ball that rolls through the ring is taken wherever it crosses it.
    auto& entry = root.Add<SphereCollider>(kRingRadius + 0.4f, kUp * 2.f);
    entry.isTrigger = true;
    portal.sphereCollider = entry;
}

/// A dome of snow blocks with a low doorway at its back, where the balls come out.
void BuildIgloo(GameObject& root) {
    auto& igloo = root.Add<BufferIglo>();
    std::vector<Vec2> dome;
    for (int degrees = 0; degrees <= 90; degrees += 10)
        dome.push_back({4.2f * std::cos(Radians(float(degrees))), 3.6f * std::sin(Radians(float(degrees)))});
    dome.push_back({0, 3.6f});
    // The dome's texture coordinates run once around and once up, so a period of an eighth lays eight courses of
    // blocks, with icy joints between them.
    Material snow = look::Surface(kWhite, Pattern::Tiles, Color::Hex(0xDCEBFA), 1 / 8.f, Color::Hex(0x8DB4DC));
    snow.gloss = 0.5f;
    AddModel(root, "Dome", mesh::Lathe(dome, 28), snow);
    AddModel(root, "Doorway",
             {{mesh::RoundedBox({3.2f, 2.6f, 2.4f}, 0.6f), kWhite, {0, 1.3f, 3.6f}},
              {mesh::RoundedBox({2.2f, 2, 0.4f}, 0.4f), kNavy, {0, 1.1f, 4.7f}}});
    AddModel(root, "Mouth", mesh::RoundedBox({2.6f, 2.2f, 0.4f}, 0.5f), kNavy, {{0, 1.1f, -4.1f}});
    AddShadow(root, {10, 10}, kUp * 0.03f);
    // On the root, where the igloo hears it.
    auto& entry = root.Add<BoxCollider>(Vec3{kRoadWidth, 3, 1}, Vec3{0, 1.5f, -4.4f});
    entry.isTrigger = true;
    igloo.entry = entry;
    igloo.spawnPoint = AddChild(root, "SpawnPoint", {{0, 1, 5.6f}}).transform;
    igloo.cameraTarget = AddChild(root, "CameraTarget", {{0, 0, 1}}).transform;
    igloo.text = kit::AddWorldLabel(root, "", 1.6f, {0, 4.4f, 0});
    igloo.text->facesCamera = true;
    GameObject& working = root.AddChild("Working");
    AddParticles(working, "Puff", fx::Puff(kWhite, 14), {kUp * 4.f});
    working.SetActive(false);
    igloo.animator = working;
}

/// A fruit machine: balls roll into its mouth, the door drops, the lever pulls and the reel spins to the prize.
void BuildJackpot(GameObject& root) {
    auto& jackpot = root.Add<Jackpot>();
    AddModel(root, "Cabinet",
             {{mesh::RoundedBox({7, 6, 4}, 0.5f), kRed, {0, 3, 0}},
              {mesh::RoundedBox({7.4f, 0.8f, 4.4f}, 0.3f), kGold, {0, 6.2f, 0}},
              {mesh::RoundedBox({7.4f, 0.6f, 4.4f}, 0.25f), kGold, {0, 0.3f, 0}}});
    AddShadow(root, {9, 6}, kUp * 0.03f);

    // The reel: the nine prizes around a drum that turns about X, seen through a window in the front.
    constexpr float kDrumRadius = 2;
    GameObject& reel = AddChild(root, "Reel", {{0, 4.2f, -0.2f}});
    AddModel(reel, "Drum", mesh::Cylinder(kDrumRadius, 4.6f), look::Plastic(kCream), {{}, {0, 0, 90}});
    const int values = int(jackpot.ballCountValues.size());
    for (int i = 0; i < values; ++i) {
        const float turn = 360.f * float(i) / float(values);
        const Quat around = Euler({-turn, 0, 0});
        WorldText& prize = kit::AddWorldLabel(reel, fmt::format("{}", jackpot.ballCountValues[size_t(i)]), 1.35f);
        prize.floats = false;
        prize.color = kRed;
        prize.transform.SetLocalPosition(around * Vec3{0, 0, -kDrumRadius - 0.05f});
        prize.transform.SetLocalRotation(around);
        jackpot.valuesProgresses.push_back(float(i) / float(values));
    }
    jackpot.onReel.Subscribe(jackpot, [&reel](float turn) { reel.transform.SetLocalEulerAngles({turn * 360, 0, 0}); });
    AddModel(root, "Window", mesh::RoundedBox({5, 1.9f, 0.2f}, 0.2f), look::Glass(kSky, 0.12f), {{0, 4.2f, -2.3f}});
    std::vector<mesh::Piece> frame;
    for (const float side : {-1.f, 1.f}) {
        frame.push_back({mesh::RoundedBox({5.6f, 0.25f, 0.3f}, 0.1f), kWhite, {0, side * 1.07f, 0}});
        frame.push_back({mesh::RoundedBox({0.25f, 2.4f, 0.3f}, 0.1f), kWhite, {side * 2.67f, 0, 0}});
    }
    AddModel(root, "WindowFrame", mesh::Combine(frame), look::Metal(kGold), {{0, 4.2f, -2.25f}});

    // The mouth at the bottom front, with its drop door, and the lever at the side.
    jackpot.enterCollider = AddTriggerBox(root, "Mouth", {kRoadWidth, 2.4f, 1.2f}, {{0, 1.2f, -2.4f}});
    AddModel(root, "MouthHole", mesh::RoundedBox({5.8f, 2.2f, 0.2f}, 0.3f), kNavy, {{0, 1.2f, -2.05f}});
    // Open, the door is below the road; it rises to shut the mouth.
    GameObject& door =
        AddModel(root, "Door", mesh::RoundedBox({6.2f, 2.3f, 0.3f}, 0.2f), kGold, {{0, -1.2f, -2.2f}}).gameObject;
    jackpot.onDoor.Subscribe(jackpot, [&door](float shut) {
        door.transform.SetLocalPosition({0, 2.4f * shut - 1.2f, -2.2f});
    });
    jackpot.vacuum = AddParticles(root, "Vacuum", fx::Wind({5, 2, 3}, -8), {{0, 1.2f, -3.5f}}).gameObject;
    jackpot.insideCollider = AddSolidBox(root, "Inside", {6, 2.4f, 0.4f}, {{0, 1.2f, 1.8f}}).gameObject;
    jackpot.insideCollider->SetActive(false);
    GameObject& lever = AddChild(root, "Lever", {{3.8f, 3.5f, 0}, {0, -90, 0}});
    AddModel(lever, "Stick", mesh::Cylinder(0.15f, 3), kSilver, {{0, 1.5f, 0}});
    AddModel(lever, "Knob", mesh::Sphere(0.5f), kRed, {{0, 3.1f, 0}});
    jackpot.jackpotHandle = lever.transform;

    // A row of bulbs above and below the window, clear of the reel's numbers.
    std::vector<mesh::Piece> bulbs;
    for (int i = 0; i < 9; ++i)
        for (const float y : {1.55f, -1.55f})
            bulbs.push_back({mesh::Sphere(0.2f), kWhite, {float(i - 4) * 0.7f, y, 0}});
    MeshRenderer& lights = AddModel(root, "Lights", mesh::Combine(bulbs), look::Glossy(kYellow), {{0, 4.2f, -2.3f}});
    jackpot.onGlow.Subscribe(jackpot, [&lights](bool glow) { lights.emission = glow ? kYellow : Color{0, 0, 0}; });
    jackpot.spawnPosition = AddChild(root, "SpawnPosition", {{0, 1, 3}}).transform;
    jackpot.cameraTarget = AddChild(root, "CameraTarget", {{0, 0, 4}}).transform;
}

/// Two splats of mud that cover the view for a while.
void BuildMudOverlay(GameObject& root) {
    auto& overlay = root.Add<MudBallPlane>();
    // The view is about 0.4 wide and 0.7 tall here: the blots cover most of it, and the game peeks out between them.
    Material mud = look::Decal(Color::Hex(0x6B4226, 0.94f), Pattern::Splat);
    mud.patternColor = Color::Hex(0x3E2411);
    mud.accentColor = Color::Hex(0xB58A5E, 0.8f);
    mud.depthTest = false;
    mud.order = Material::kOverWorld;
    overlay.plane1 = AddModel(root, "Splat1", mesh::Quad(Vec2{0.78f}), mud, {{-0.06f, 0.14f, 0}});
    overlay.plane2 = AddModel(root, "Splat2", mesh::Quad(Vec2{0.7f}), mud, {{0.07f, -0.16f, 0.01f}});
    overlay.cameraBillboards.emplace_back(root.Add<CameraBillboard>());
}

void BuildMudBall(GameObject& root) {
    auto& mud = root.Add<MudBall>();
    root.Add<SphereCollider>(1.6f, kUp * 1.6f).isTrigger = true;
    GameObject& model = root.AddChild("Model");
    AddModel(model, "Ball", mesh::Sphere(1.6f),
             look::Glossy(Color::Hex(0x8A5A34), Pattern::Spots, Color::Hex(0x5E3A1E), Color::Hex(0x4A2C16), 1.5f),
             {kUp * 1.6f});
    AddShadow(model, {3.4f, 3.4f}, kUp * 0.03f);
    mud.models = model;
    mud.mudParticle = AddEffect(
        root, {fx::Debris({Color::Hex(0x6B4226), Color::Hex(0x8A5A34)}, 24), fx::Puff(Color::Hex(0x8A5A34), 10)},
        {kUp * 1.6f});
    mud.mudPlanePrefab = Template("MudOverlay", BuildMudOverlay);
}

}  // namespace

void AddSwallowItems() {
    AddItem(360, "portal", BuildPortal, {.feature = "portal"});
    AddItem(361, "igloo", BuildIgloo, {.feature = "igloo"});
    AddItem(362, "jackpot", BuildJackpot, {.feature = "jackpot"});
    AddItem(363, "mud-ball", BuildMudBall, {.feature = "mud_ball"});
}

}  // namespace vorrkal
