/*
 * Assembles gates and multiplier walls from generated meshes, colliders, labels and effects, and
 * registers them under fixed item ids. Both builders add the logic component first, fill in its
 * references and then subscribe to its events, so that component decides when something happens
 * and the code here decides how it looks and sounds. Colours are not settled while building; they
 * are painted when the component reports that its visuals or values are set. The handlers keep
 * references to parts under the same root, so those parts must last as long as the component can
 * raise events.
 */
#include "content/items/ItemKit.h"
#include "level/items/WallMultiplier.h"
#include "level/items/gates/GateController.h"

namespace vorrkal {
namespace {

using namespace theme;

/// On gates and walls alike.
constexpr Color kAddColor = kBlue, kMultiplyColor = kGreen;

constexpr float kGateHeight = 4.6f, kPostRadius = 0.3f;
constexpr float kSignHeight = 2.5f;

// A gate counts as a mystery while its image shows the random-gate icon, and purple then hides its
// type. Otherwise the type is used as an index, so the table must follow the numeric values of
// GateType, and a type beyond its four entries would read past the end.
Color ColorOf(const GateController& gate) {
    constexpr Color kColors[] = {kAddColor, kMultiplyColor, kOrange, kPink};
    const bool isMystery = gate.gateImage->sprite == gate.gateAssets.randomGateIcon;
    return isMystery ? kPurple : kColors[int(gate.gateType)];
}

// The icons stand in the same order as the colours in ColorOf, with the mystery icon apart from
// them.
GateAssets MakeGateAssets() {
    const auto icon = [](const char* name) { return Texture::FromSvg(fmt::format("icons/{}.svg", name)); };
    return {{icon("gate_add"), icon("gate_multiply"), icon("gate_multiple_shot"), icon("gate_spread_shot")},
            icon("question")};
}

/// Slot 0 takes the gate's colour; slot 1 is its white trim.
MeshPtr GateFrameMesh(float width) {
    // Pulls each post in by its own radius, so that its outer side is flush with the end of the
    // beam: at width 6 the posts stand at x = -2.7 and 2.7.
    const float postX = width / 2 - kPostRadius;
    std::vector<mesh::Piece> parts{{mesh::RoundedBox({width, 0.75f, 0.8f}, 0.34f), kWhite, {0, kGateHeight, 0}},
                                   {mesh::RoundedBox({width - 0.4f, 0.1f, 0.5f}, 0.05f), kWhite}};
    for (const float x : {-postX, postX}) {
        parts.push_back({mesh::Cylinder(kPostRadius, kGateHeight), kWhite, {x, kGateHeight / 2, 0}});
        for (const float y : {0.25f, kGateHeight - 0.65f})
            parts.push_back({.mesh = mesh::Cylinder(0.4f, 0.45f, 0.15f), .position = {x, y, 0}, .slot = 1});
    }
    // About one bulb for every 1.2 units, spread evenly and kept off the ends: width 6 gives 5
    // bulbs at x = -2.2, -1.1, 0, 1.1 and 2.2.
    const int bulbs = RoundToInt(width / 1.2f);
    for (int i = 0; i < bulbs; ++i) {
        const float x = ((float(i) + 0.5f) / float(bulbs) - 0.5f) * (width - 0.5f);
        parts.push_back(
            {.mesh = mesh::RoundedBox(Vec3{0.36f}, 0.18f), .position = {x, kGateHeight + 0.16f, -0.3f}, .slot = 1});
    }
    return mesh::Combine(parts);
}

// The appended white material serves the pieces marked slot 1. The first material stays free to be
// recoloured by the event handlers.
MeshRenderer& AddTwoToneModel(GameObject& parent, std::string name, MeshPtr shape) {
    MeshRenderer& model = AddModel(parent, std::move(name), std::move(shape), kWhite);
    model.materials.push_back(MakeMaterial(look::Plastic(kWhite)));
    return model;
}

/// The icon is the number's sign, or stands alone.
void ArrangeSign(GateController& gate, float width) {
    constexpr float kSignWidth = 2, kDigitWidth = 1.7f;
    // Reads the label's active flag and its text, so the controller must have set both before this
    // runs.
    const bool hasNumber = gate.gateText->gameObject.IsActiveSelf();
    const float digits = hasNumber ? kDigitWidth * float(gate.gateText->text.size()) : 0;
    gate.gateImage->size = Vec2{hasNumber ? 0.68f : 1.15f};
    // Icon and number are centred as a pair. With two characters, digits is 3.4: the icon sits at
    // x = -1.7 and covers -2.7 to -0.7, and the text around x = 1 covers -0.7 to 2.7.
    gate.gateImage->transform.SetLocalPosition({-digits / 2, 0, 0});
    gate.gateText->transform.SetLocalPosition({kSignWidth / 2, 0.05f, 0});
    // Only ever shrinks the sign. Two characters need 5.4 units, so a gate of width 6 scales them
    // by 4.7 / 5.4, about 0.87, while one of width 12 leaves them at 1.
    const float needed = hasNumber ? kSignWidth + digits : 3.4f;
    gate.gateImage->transform.Parent()->SetLocalScale(std::min((width - 1.3f) / needed, 1.f));
}

/// The pane, with a sign that leans back towards the camera. Returns the sign.
Transform& AddPane(GateController& gate, float width) {
    Material sheen = look::Surface(kWhite.WithAlpha(0.62f), Pattern::Chevrons, kWhite.WithAlpha(0.8f), 2.4f);
    sheen.shading = Shading::Unlit;
    sheen.blend = Blend::Transparent;
    sheen.scroll = {0, -0.5f};
    gate.gatePlane = AddModel(gate.gameObject, "Pane", mesh::Box({width - 0.6f, kGateHeight, 0.04f}), sheen,
                              {{0, kGateHeight / 2, 0}})
                         .gameObject;
    // The pane's origin is at half the gate's height, so that half is taken off again: 2.5 - 2.3
    // puts the sign 0.2 above the pane's centre.
    GameObject& sign = AddChild(*gate.gatePlane, "Sign", {{0, kSignHeight - kGateHeight / 2, -0.75f}, {20, 0, 0}});
    // A node of its own for the fitting scale. ArrangeSign sets the scale here while the bump
    // plays on the sign above it, so neither overwrites the other.
    GameObject& fitted = sign.AddChild("Fitted");
    gate.gateImage = AddChild(fitted, "Icon", {.scale = Vec3{3}}).Add<SpriteRenderer>();
    gate.gateText = kit::AddWorldLabel(fitted, "", 3.3f);
    gate.gateText->floats = false;
    return sign.transform;
}

// The shards take the gate's colour at the moment of closing and grow in number with its width, 30
// for width 6. The frame is switched off only once it has been squashed flat, and the callback
// holds a reference to it, so it must outlive the tween.
void ShowGateClosing(GateController& gate, Transform& frame, float width) {
    ParticleSettings shards = fx::Debris({ColorOf(gate), Lighter(ColorOf(gate), 0.5f), kWhite}, RoundToInt(width * 5));
    shards.box = {width, kGateHeight, 0};
    LeaveEffect(gate.gameObject, {shards}, {{0, kGateHeight / 2, 0}});
    tween::Scale(gate, frame, tween::Y, 0, 0.45f).SetEase(Ease::InBack).OnComplete([&frame] {
        frame.gameObject.SetActive(false);
    });
}

void BuildGate(GameObject& root, float width) {
    auto& gate = root.Add<GateController>();
    gate.gateValue = 5;
    gate.gateAssets = MakeGateAssets();
    // Ends at the centres of the posts, as the pane does, and is raised by half its height so that
    // it stands on the ground.
    gate.gateCollider = root.Add<BoxCollider>(Vec3{width - 0.6f, kGateHeight, 0.6f}, kUp * (kGateHeight / 2));
    gate.gateCollider->isTrigger = true;
    gate.face = AddChild(root, "Face", {.euler = {0, 180, 0}}).transform;
    ParticleSettings stars = fx::Stars(kYellow, 3);
    stars.box = {width - 1, 1, 0};
    gate.gateParticle = AddEffect(root, {stars}, {{0, 1.5f, 0}});
    MeshRenderer& frame = AddTwoToneModel(root, "Frame", GateFrameMesh(width));
    Transform& sign = AddPane(gate, width);

    // Width is captured by value because it is a local of the builder; gate and frame refer to
    // components that outlive the call. The pane's alpha is read back before the colour is
    // replaced, so a repaint changes the hue and keeps the translucency.
    gate.onVisualsSet.Subscribe(gate, [&gate, &frame, width] {
        const Color color = frame.OwnMaterial().color = ColorOf(gate);
        Material& pane = gate.gatePlane->Get<MeshRenderer>().OwnMaterial();
        pane.color = color.WithAlpha(pane.color.a);
        pane.patternColor = Lighter(color, 0.3f).WithAlpha(pane.patternColor.a);
        ArrangeSign(gate, width);
    });
    gate.onFirstBall.Subscribe(gate, [&gate, &sign] {
        Bump(sign, 1.35f);
        // Or it would hide the swarm that it makes.
        Material& pane = gate.gatePlane->Get<MeshRenderer>().OwnMaterial();
        // Relative to the current alpha: 0.62 becomes 0.31 here, and 0.8 becomes 0.4 for the
        // pattern.
        pane.color.a /= 2;
        pane.patternColor.a /= 2;
        PlaySound(gate.gateType == GateType::Add || gate.gateType == GateType::Multiply ? &SFXPlayer::gateClip
                                                                                        : &SFXPlayer::powerUpClip);
    });
    gate.onClosed.Subscribe(gate, [&gate, &frame, width] { ShowGateClosing(gate, frame.transform, width); });
}

constexpr Vec3 kCushionSize{1, 1.7f, 9};

/// A padded cushion with a pole for its board. Slot 0 takes the wall's colour.
MeshPtr WallMesh(float inwards) {
    // The cushion is lifted by half its height to rest on the ground, and three slot 1 bands are
    // wrapped around it, slightly larger than its cross-section so that they show.
    std::vector<mesh::Piece> parts{{mesh::RoundedBox(kCushionSize, 0.45f), kWhite, {0, kCushionSize.y / 2, 0}}};
    for (const float z : {-2.6f, 0.f, 2.6f})
        parts.push_back({.mesh = mesh::RoundedBox({1.1f, 1.8f, 0.3f}, 0.15f), .position = {0, 0.86f, z}, .slot = 1});
    parts.push_back({.mesh = mesh::Cylinder(0.2f, 2), .position = {0, 2.4f, 0.3f}, .slot = 1});
    // A bank shot, drawn on the road.
    const MeshPtr head = mesh::Extrude({{0, 2.2f}, {1.15f, 0}, {-1.15f, 0}}, 0.06f);
    const MeshPtr stroke = mesh::RoundedBox({0.8f, 0.06f, 3.6f}, 0.03f);
    // The two strokes form a V with its point at the cushion: one leads in, the other leads out
    // and carries the head. Multiplying both x and yaw by inwards mirrors the drawing for the
    // opposite wall.
    for (const float way : {-1.f, 1.f})
        parts.push_back({stroke, kWhite, {inwards * 2.05f, 0.02f, way * 1.4f}, {0, inwards * way * 30, 0}});
    parts.push_back({head, kWhite, {inwards * 2.85f, 0.02f, 2.8f}, {90, inwards * 30, 0}});
    return mesh::Combine(parts);
}

// The slot 1 piece is 0.4 larger each way and set back by 0.1, so it shows as a rim around the
// coloured front.
MeshPtr WallBoardMesh() {
    return mesh::Combine({{mesh::RoundedBox({3.7f, 2.5f, 0.5f}, 0.25f), kWhite},
                          {.mesh = mesh::RoundedBox({4.1f, 2.9f, 0.4f}, 0.2f), .position = {0, 0, 0.1f}, .slot = 1}});
}

/// `inwards` is 1 for a wall whose face looks to the right, and -1 for one that looks to the left.
void BuildMultiplierWall(GameObject& root, float inwards) {
    auto& wall = root.Add<WallMultiplier>();
    MeshRenderer& cushion = AddTwoToneModel(root, "Cushion", WallMesh(inwards));
    MeshRenderer& board = AddTwoToneModel(root, "Board", WallBoardMesh());
    board.transform.SetLocalPosition({inwards * 1.2f, 4, 0});
    board.transform.SetLocalEulerAngles({22, 0, 0});
    // The board's front face is at z = -0.25, so the label floats just before it.
    wall.wallText = kit::AddWorldLabel(board.gameObject, "", 2.4f, {0, 0.05f, -0.32f});
    wall.wallText->box = {3.3f, 0};
    wall.pushTransform = AddChild(root, "Push", {.euler = {0, inwards * 50, 0}}).transform;
    ParticleSettings stars = fx::Stars(kYellow, 10);
    stars.box = {0, 1, 5};
    wall.multiplyParticle = AddEffect(root, {stars, fx::Shockwave(kWhite, 8)}, {{inwards * 0.5f, 0.6f, 0}});

    // Both boxes are 3 high around y = 1, so they reach from -0.5 to 2.5, above the cushion's 1.7.
    // With inwards at 1 the solid covers x from -0.5 to 0.5 and the trigger -0.5 to 0.7, so the
    // trigger sticks out on the face side alone.
    MakeObstacle(AddSolidBox(root, "Solid", WithY(kCushionSize, 3), {kUp}));
    // A little proud of the solid, or a fast ball would be gone again before it was noticed.
    root.Add<BoxCollider>(WithY(kCushionSize, 3) + kRight * 0.2f, kUp + kRight * inwards * 0.1f).isTrigger = true;
    root.SetLayer(layer::kMultiplierWall);

    // Shared by both handlers, which each keep a copy of the lambda. It reads the hits left afresh
    // on each call, so a spent wall turns grey and its number fades.
    const auto paint = [&wall, &cushion, &board] {
        const Color own = wall.wallType == WallMultiplierType::Add ? kAddColor : kMultiplyColor;
        cushion.OwnMaterial().color = board.OwnMaterial().color = wall.HitsLeft() > 0 ? own : kGrey;
        wall.wallText->color.a = wall.HitsLeft() > 0 ? 1 : 0.45f;
    };
    // A pooled wall can come back with its board still scaled by an unfinished bump, so the scale
    // is reset along with the colours.
    wall.onValuesSet.Subscribe(wall, [paint, &board] {
        board.transform.SetLocalScale(1);
        paint();
    });
    wall.onHit.Subscribe(wall, [paint, &board] {
        paint();
        Bump(board.transform, 1.3f);
        SFXPlayer::Instance()->PlayBump();
    });
}

}  // namespace

void AddGateItems() {
    // Returns a builder that holds its width by value, since it may be called after this function
    // has returned.
    const auto gate = [](float width) { return [width](GameObject& root) { BuildGate(root, width); }; };
    AddItem(120, "gate", gate(6), {.feature = "gate"});
    AddItem(121, "gate-small", gate(4), {.feature = "gate"});
    AddItem(122, "gate-wide", gate(12), {.feature = "gate"});

    const ItemOptions pooled{.feature = "wall_multiplier", .isPoolable = true};
    AddItem(
        125, "wall-left", [](GameObject& root) { BuildMultiplierWall(root, 1); }, pooled);
    AddItem(
        126, "wall-right", [](GameObject& root) { BuildMultiplierWall(root, -1); }, pooled);
}

}  // namespace vorrkal
