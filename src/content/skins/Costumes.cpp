/*
 * Models the hats and other costumes from simple coloured pieces and registers them with
 * CostumeContainer. InstallCostumes walks the kCostumes table, and MakeCostume combines the pieces
 * of a design into one mesh, which serves both the worn costume and its preview picture. The front
 * is towards -Z, where the cap has its peak.
 */
#include "content/art/Models.h"
#include "content/skins/Skins.h"
#include "content/ui/Theme.h"
#include "engine/render/Portrait.h"
#include "session/skins/CostumeContainer.h"

// Each costume is modelled with the top of the ball at its origin.
namespace vorrkal {
namespace {

using namespace mesh;
using namespace theme;
using Pieces = std::vector<Piece>;

MeshPtr Drum(float radius, float bottom, float top) {
    return Lathe({{0, bottom}, {radius, bottom}, {radius, top}, {0, top}}, 16);
}

MeshPtr Dome() { return Lathe({{0.47f, -0.26f}, {0.4f, -0.11f}, {0.28f, 0}, {0.14f, 0.05f}, {0, 0.06f}}, 16); }
MeshPtr Point(float radius, float height) {
    // The tip is blunted: at 92% of the height a tenth of the radius is still left.
    return Lathe({{0, 0}, {radius, 0}, {radius * 0.1f, height * 0.92f}, {0, height}}, 12);
}
// Goes two steps down the sphere's chain of simpler meshes, so both levels have to exist.
MeshPtr Bead(float radius) { return Sphere(radius)->lowDetail->lowDetail; }

Pieces PartyHat() {
    // The cone starts at -0.08 and is 0.66 high, so its tip is at 0.58, where the white bead sits.
    // The upper band's radius of 0.18 is slightly more than the cone's at that height, which keeps
    // the band visible.
    return {{Point(0.28f, 0.66f), kPink, {0, -0.08f, 0}},
            {Drum(0.3f, -0.1f, -0.02f), kYellow},
            {Drum(0.18f, 0.17f, 0.23f), kYellow},
            {Bead(0.1f), kWhite, {0, 0.58f, 0}}};
}

Pieces TopHat() {
    return {
        {Drum(0.44f, -0.08f, -0.03f), kInk}, {Drum(0.27f, -0.05f, 0.44f), kInk}, {Drum(0.285f, -0.03f, 0.1f), kRed}};
}

Pieces BunnyEars() {
    Pieces ears;
    for (const float side : {-1.f, 1.f}) {
        ears.push_back({Bead(0.14f), kWhite, {0.21f * side, 0.24f, 0}, {0, 0, -14 * side}, {1, 2.7f, 0.5f}});
        // The pink bead is smaller but less flattened: 0.08 * 1.1 = 0.088 deep against 0.14 * 0.5
        // = 0.07 for the white one, so it shows through at the front and back.
        ears.push_back({Bead(0.08f), kPink, {0.215f * side, 0.26f, 0}, {0, 0, -14 * side}, {1, 3.2f, 1.1f}});
    }
    return ears;
}

Pieces PropellerCap() {
    return {{Dome(), kRed},
            {Drum(0.26f, 0, 0.04f), kYellow, {0, -0.24f, -0.42f}},
            {Drum(0.03f, 0, 0.24f), kSilver},
            {Bead(0.1f), kGreen, {0, 0.24f, 0}, {20, 0, 0}, {4.4f, 0.35f, 1}},
            {Bead(0.06f), kYellow, {0, 0.27f, 0}}};
}

Pieces HornedHelmet() {
    Pieces helmet{{Dome(), kGrey}, {Drum(0.485f, -0.29f, -0.19f), kBronze}};
    for (const float side : {-1.f, 1.f}) {
        helmet.push_back({Bead(0.12f), kCream, {0.44f * side, -0.03f, 0}, {0, 0, 30 * side}, {1.6f, 1, 1}});
        helmet.push_back({Point(0.105f, 0.38f), kCream, {0.52f * side, 0.02f, 0}, {0, 0, -6 * side}});
    }
    return helmet;
}

Pieces WizardHat() {
    return {{Drum(0.52f, -0.12f, -0.08f), kPurple},
            {Point(0.33f, 0.74f), kPurple, {0, -0.1f, 0}, {0, 0, -6}},
            {Drum(0.33f, -0.08f, 0.02f), kGold},
            {Extrude(StarOutline(0.12f, 0.055f), 0.44f), kYellow, {0.03f, 0.2f, 0}}};
}

Pieces Halo() { return {{Torus(0.3f, 0.055f), kYellow, {0, 0.2f, 0}, {-12, 0, 8}}}; }

Pieces Crown() {
    Pieces crown{{Drum(0.33f, -0.12f, 0.08f), kGold}, {Bead(0.25f), kRed, {0, 0.04f, 0}}};
    for (float degrees = 0; degrees < 360; degrees += 60) {
        const Vec3 outwards = Euler(0, degrees, 0) * kForward;
        // Leans 18 degrees outwards: the pitch is applied first, and the yaw then turns it to its
        // place on the circle.
        crown.push_back({Point(0.11f, 0.3f), kGold, outwards * 0.24f + kUp * 0.04f, {18, degrees, 0}});
        crown.push_back({Box(Vec3{0.08f}), kTeal, outwards * 0.31f - kUp * 0.02f, {0, degrees, 45}});
    }
    return crown;
}

struct Design {
    const char* saveKey;
    const char* name;
    Pieces (*pieces)();
};

// A costume's save key also names its template, as in "Costume_party_hat", so keys have to differ
// from one another.
constexpr Design kCostumes[] = {{"party_hat", "PARTY HAT", PartyHat},
                                {"top_hat", "TOP HAT", TopHat},
                                {"bunny_ears", "BUNNY EARS", BunnyEars},
                                {"propeller_cap", "PROPELLER", PropellerCap},
                                {"horned_helmet", "HORNED HELMET", HornedHelmet},
                                {"wizard_hat", "WIZARD HAT", WizardHat},
                                {"halo", "HALO", Halo},
                                {"crown", "CROWN", Crown}};

Sprite PictureOnBall(const MeshPtr& shape, const MaterialPtr& material) {
    const Quat tilt = Euler(-12, 0, 0) * Euler(0, 14, 0);
    const Vec3 center{0, -0.38f, 0};
    // Costumes have their origin at the top of the ball. With a radius of 0.5 and a scale of 1.1
    // that point is 0.55 from the centre, measured along the tilted up axis so that the hat
    // follows the ball.
    return Texture::FromPortrait({{{Sphere(), {MakeMaterial(look::Glossy(kSky))}, center, tilt, 1.1f},
                                   {shape, {material}, center + tilt * kUp * 0.55f, tilt, 1.1f}}},
                                 320);
}

CostumeValue MakeCostume(const Design& design) {
    const MeshPtr shape = Combine(design.pieces());
    // White, so that the colours of the separate pieces come through unchanged.
    const MaterialPtr material = MakeMaterial(look::Plastic(kWhite));
    // Captured by value: costumes built later share this mesh and material and keep them alive.
    const auto build = [shape, material](GameObject& root) { root.Add<MeshRenderer>(shape, material); };
    return {.costumeName = design.name,
            .saveKey = design.saveKey,
            .costume = {std::string("Costume_") + design.saveKey, build},
            .customOffset = {0, 0.55f, 0},
            .previewSprite = PictureOnBall(shape, material),
            .previewPosition = {0, 0.5f, 0},
            .bonusText = kNoBonusText};
}

}  // namespace

void InstallCostumes() {
    // Appends without looking for duplicates, so a second call would list the costumes twice.
    for (const Design& design : kCostumes) CostumeContainer::Instance().costumeValues.push_back(MakeCostume(design));
}

}  // namespace vorrkal
