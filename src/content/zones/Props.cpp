/*
 * Builds the scenery of each zone in code, out of simple coloured solids. Blob, Spike, Post and
 * Block make single pieces; functions such as Tree and House arrange them around a foot or the
 * origin; OnIsland or `mesh::Combine` then merges a list into one mesh. A function for each zone
 * returns its variants, and PropsOfZone calls it on first request and keeps the result. Y is up,
 * and on an island y = 0 is the ground.
 */
#include "content/zones/Props.h"

#include "content/ui/Theme.h"
#include "engine/render/Shapes.h"

namespace vorrkal {
namespace {

using namespace theme;
using Pieces = std::vector<mesh::Piece>;

// How far below y = 0 the island pillars, the towers and the volcano reach.
constexpr float kDepth = 40;

constexpr Color Hex(uint32_t rgb) { return Color::Hex(rgb); }

mesh::Piece Blob(Color color, Vec3 position, Vec3 radii) {
    // One unit ball, built on the first call and shared by all blobs; position and radii are
    // applied by the piece. The upper half has steps of 22.5 degrees against 30 below, so it looks
    // rounder from above.
    static const MeshPtr ball = mesh::Lathe({{0, -1},
                                             {0.5f, -0.866f},
                                             {0.866f, -0.5f},
                                             {1, 0},
                                             {0.924f, 0.383f},
                                             {0.707f, 0.707f},
                                             {0.383f, 0.924f},
                                             {0, 1}},
                                            14);
    return {ball, color, position, {}, radii};
}
mesh::Piece Blob(Color color, Vec3 position, float radius) { return Blob(color, position, Vec3{radius}); }

/// Stands on `foot`; with few sides it is a crystal or a pyramid.
mesh::Piece Spike(Color color, Vec3 foot, float radius, float height, int sides = 12, Vec3 tilt = {}) {
    // The foot is the mesh's origin, so `tilt` turns the spike about it. The profile is a tenth of
    // the radius wide at nine tenths of the height, which makes the tip slightly blunt.
    return {mesh::Lathe({{0, 0}, {radius, 0}, {radius * 0.1f, height * 0.9f}, {0, height}}, sides), color, foot, tilt};
}

mesh::Piece Post(Color color, Vec3 foot, float radius, float height, Vec3 tilt = {}) {
    // The profile starts at the rim, with no floor, so the foot has to stand on or inside
    // something. The height must exceed 0.6 of the radius, or the shoulder would fall below the
    // foot.
    return {
        mesh::Lathe(
            {{radius, 0}, {radius, height - radius * 0.6f}, {radius * 0.7f, height - radius * 0.15f}, {0, height}}, 10),
        color, foot, tilt};
}

mesh::Piece Block(Color color, Vec3 center, Vec3 size) { return {mesh::Box(size), color, center}; }

/// A pillar with a rounded cap, and those things on it.
MeshPtr OnIsland(Color side, Color top, Pieces things, float radius = 4) {
    // The pillar ends at -0.8, inside the cap, which reaches down to -1.3: the overlap hides the
    // pillar's open top.
    things.push_back({mesh::Lathe({{radius + 0.5f, -kDepth}, {radius - 0.1f, -6}, {radius - 0.5f, -0.8f}}, 16), side});
    // The ground is flat up to `radius` - 0.9, which is 3.1 for the usual island. Things that
    // stand further out hang over the rounded rim.
    things.push_back({mesh::Lathe({{radius - 0.6f, -1.3f},
                                   {radius - 0.1f, -1.1f},
                                   {radius, -0.6f},
                                   {radius - 0.25f, -0.15f},
                                   {radius - 0.9f, 0},
                                   {0, 0}},
                                  20),
                      top});
    return mesh::Combine(things);
}

// Takes `a` by value, so groups can be chained in one expression without changing either operand.
Pieces operator+(Pieces a, const Pieces& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Pieces Tree(Vec3 foot, float size, Color leaves) {
    // The crown spans 2 to 6 times `size` and the trunk ends at 3, well inside it. Two smaller
    // balls, one lighter and one darker, break up the outline.
    return {Post(kBrown, foot, 0.35f * size, 3 * size), Blob(leaves, foot + kUp * 4.f * size, 2 * size),
            Blob(Lighter(leaves, 0.15f), foot + Vec3{1.3f, 3.1f, -0.7f} * size, 1.25f * size),
            Blob(Darker(leaves, 0.1f), foot + Vec3{-1.3f, 3.2f, 0.4f} * size, 1.3f * size)};
}

Pieces Fir(Vec3 foot, float size, Color needles, Color tip) {
    // Each cone starts below the tip of the one under it, so no trunk shows between them: they
    // span 1 to 3.8, 2.4 to 4.8 and 3.7 to 5.7 times `size`.
    return {Post(kBrown, foot, 0.3f * size, 1.4f * size), Spike(needles, foot + kUp * size, 1.9f * size, 2.8f * size),
            Spike(Lerp(needles, tip, 0.35f), foot + kUp * 2.4f * size, 1.5f * size, 2.4f * size),
            Spike(tip, foot + kUp * 3.7f * size, 1.05f * size, 2 * size)};
}

Pieces Mushroom(Vec3 foot, float size, Color cap) {
    Pieces parts{Post(kCream, foot, 0.55f * size, 2.2f * size),
                 Blob(cap, foot + kUp * 2.2f * size, Vec3{1.8f, 1, 1.8f} * size)};
    // Five spots in a ring, 72 degrees apart. At 1.05 from the axis the cap's surface is at about
    // 3.01, so a spot that spans 2.7 to 3.1 shows only its top.
    for (int i = 0; i < 5; ++i)
        parts.push_back(Blob(kWhite, foot + Euler(0, 72.f * float(i), 0) * Vec3{1.05f, 2.9f, 0} * size,
                             Vec3{0.36f, 0.2f, 0.36f} * size));
    return parts;
}

Pieces Cactus(Vec3 foot, float size) {
    const Color green = Hex(0x3DBE6B);
    // Each arm is a level post and an upright one that meet in an elbow. The level post starts on
    // the trunk's axis, so its open foot is hidden; a tilt of -90 lays it towards +x, and 90
    // towards -x.
    return {Post(green, foot, 0.7f * size, 5.5f * size),
            Post(green, foot + Vec3{1.6f, 2.2f, 0} * size, 0.45f * size, 2.2f * size),
            Post(green, foot + kUp * 2.4f * size, 0.42f * size, 2 * size, {0, 0, -90}),
            Post(green, foot + Vec3{-1.5f, 1.4f, 0} * size, 0.42f * size, 1.9f * size),
            Post(green, foot + kUp * 1.6f * size, 0.4f * size, 1.9f * size, {0, 0, 90}),
            Blob(kPink, foot + kUp * 5.55f * size, 0.35f * size)};
}

Pieces Palm(Vec3 foot, float height) {
    // Uses the same lean of 8 degrees as the trunk, so that the leaves sit on its tip. At a height
    // of 6.5 the tip is 0.9 to the side.
    const Vec3 crown = foot + Euler(0, 0, -8) * kUp * height;
    Pieces parts{Post(Hex(0xC98A4B), foot, 0.35f, height, {0, 0, -8}), Blob(kBrown, crown - kUp * 0.4f, 0.55f)};
    for (int i = 0; i < 6; ++i) {
        const Vec3 tilt{20, 60.f * float(i), 0};
        parts.push_back(
            Blob(i % 2 ? Hex(0x3FD05A) : Hex(0x1FAE52), crown + Euler(tilt) * kForward * 1.6f, {0.7f, 0.2f, 1.9f}));
        // Blob takes no rotation, so it is set afterwards. It must match the one that placed the
        // leaf, for its long axis to point away from the crown.
        parts.back().euler = tilt;
    }
    return parts;
}

Pieces Lollipop(Vec3 foot, float height, Color a, Color b) {
    const Vec3 head = foot + kUp * height;
    // Three discs share one centre, each narrower but thicker than the last, so that the inner
    // ones show through both faces as rings.
    return {Post(kWhite, foot, 0.2f, height), Blob(a, head, {2, 2, 0.5f}), Blob(kWhite, head, {1.4f, 1.4f, 0.62f}),
            Blob(b, head, {0.85f, 0.85f, 0.74f})};
}

Pieces Crystals(Vec3 foot, Color color) {
    // The side crystals lean away from the middle one: a negative Z tilt goes with the right side,
    // and a positive one with the left.
    return {Spike(color, foot, 1.5f, 7, 5), Spike(Lighter(color), foot + kRight, 1.1f, 4.6f, 5, {0, 0, -26}),
            Spike(Darker(color, 0.15f), foot - kRight, 1.1f, 4, 5, {-14, 0, 28})};
}

Pieces House(Color wall, Color roof) {
    // The 45 degree turn lines the four-sided roof up with the walls; its sides are then 2.26 from
    // the middle against 1.8 for the walls, which makes eaves. The blue and brown blocks run right
    // through the house and stand out by 0.05, so each shows on two opposite faces.
    return {Block(wall, {0, 1.3f, 0}, {3.6f, 2.6f, 3.6f}), Spike(roof, {0, 2.6f, 0}, 3.2f, 2.4f, 4, {0, 45, 0}),
            Block(kSky, {0, 1.5f, 0}, {1.1f, 1, 3.7f}), Block(kBrown, {0, 0.85f, 0}, {3.7f, 1.7f, 1})};
}

MeshPtr Tower(Color wall, float width, float top) {
    // The wall runs from -40 up to `top`: for 6, its centre is at -17 and its height 46.
    Pieces parts{Block(wall, {0, (top - kDepth) / 2, 0}, {width, top + kDepth, width}),
                 Block(Lighter(wall, 0.5f), {0, top, 0}, {width + 0.5f, 0.5f, width + 0.5f}),
                 Block(Darker(wall, 0.2f), {0.6f, top + 0.8f, 0.4f}, {1.8f, 1.2f, 1.8f})};
    // Rows of windows go down in steps of 2.2 and stop at -22, though the wall continues below.
    for (float y = top - 1.6f; y > -22; y -= 2.2f) {
        // The same offset serves for x and for z. Each bar passes through the tower and stands out
        // by 0.05, so the four bars of a row make two windows on every face.
        for (const float x : {-width / 4, width / 4}) {
            parts.push_back(Block(Hex(0xFFF0A8), {x, y, 0}, {width / 4, 1.1f, width + 0.1f}));
            parts.push_back(Block(Hex(0xFFF0A8), {0, y, x}, {width + 0.1f, 1.1f, width / 4}));
        }
    }
    return mesh::Combine(parts);
}

Pieces Cloud(Vec3 center) {
    return {Blob(kWhite, center, {2.6f, 2, 2.4f}), Blob(kWhite, center + Vec3{2.5f, -0.5f, 0.3f}, {1.9f, 1.4f, 1.8f}),
            Blob(kWhite, center + Vec3{-2.4f, -0.6f, -0.3f}, {2, 1.3f, 1.8f})};
}

MeshPtr Balloon(Color a, Color b) {
    // The second ball is wider than the first but much flatter, so only a belt of it shows. The
    // upside-down spike begins just inside the ball at 4.4 and ends at 1.4, within the basket,
    // whose top is at 1.6.
    return mesh::Combine({Blob(a, {0, 6, 0}, {2.6f, 2.9f, 2.6f}), Blob(b, {0, 6, 0}, {2.72f, 1.1f, 2.72f}),
                          Spike(a, {0, 4.4f, 0}, 2.1f, 3, 14, {180, 0, 0}), Post(kBrown, {0, 0.4f, 0}, 0.65f, 1.2f)});
}

MeshPtr Planet(Color body, Color ring) {
    // The torus is stretched to 3.9 sideways, clear of the body's 2.6, and is kept flat by the
    // smaller Y scale.
    return mesh::Combine({Blob(body, {0, 3, 0}, 2.6f),
                          {mesh::Torus(1, 0.1f), ring, {0, 3, 0}, {18, 0, 22}, {3.9f, 1.2f, 3.9f}},
                          Blob(kSilver, {3, 7, 1}, 0.6f)});
}

MeshPtr Volcano() {
    // The profile rises to a rim at 4.5 and turns in to 4.2, and the orange blob covers the hole
    // that is left. It has its own slopes down to the depth of the pillars, and so needs no
    // island.
    return mesh::Combine({{mesh::Lathe({{9, -kDepth}, {4.6f, -3}, {1.7f, 4.5f}, {1.2f, 4.2f}}, 9), Hex(0x5A4466)},
                          Blob(kOrange, {0, 4.3f, 0}, {1.5f, 0.6f, 1.5f}),
                          Blob(kYellow, {0, 4.6f, 0}, {0.8f, 0.5f, 0.8f}),
                          Blob(Hex(0xB9A5C4), {0.4f, 6.4f, 0}, 0.8f),
                          Blob(Hex(0xD5C6DD), {1.1f, 8, 0.3f}, 1.15f)});
}

std::vector<MeshPtr> Meadow() {
    const Color soil = Hex(0xE8B57A), grass = Hex(0x7BDE4A), leaves = Hex(0x2FBF55);
    return {
        OnIsland(soil, grass, Tree({0.6f, 0, 0}, 1.2f, leaves) + Mushroom({-2.2f, 0, -1.4f}, 0.45f, kRed)),
        OnIsland(soil, grass, Fir({-1.2f, 0, 0.8f}, 1.2f, Hex(0x1FA86A), leaves) + Tree({1.7f, 0, -1}, 0.7f, kGreen)),
        OnIsland(soil, grass, House(kCream, kRed))};
}

std::vector<MeshPtr> Desert() {
    const Color rock = Hex(0xE0763E), sand = Hex(0xFFDD94);
    // The golden tip is a second pyramid from 3.6 to 5.15. At its foot it is 1.1 wide against
    // about 1.01 for the large one, so it encloses the peak; change one and the other has to
    // follow.
    return {
        OnIsland(rock, sand, Cactus({}, 1.2f) + Pieces{Blob(rock, {2, 0, -1.6f}, 0.8f)}, 3.4f),
        OnIsland(rock, sand, {Spike(Hex(0xFFC766), {}, 3.6f, 5, 4), Spike(kGold, {0, 3.6f, 0}, 1.1f, 1.55f, 4)}, 4.4f),
        OnIsland(rock, sand, Cactus({-1.3f, 0, 1}, 0.8f) + Cactus({1.5f, 0, -1}, 0.55f))};
}

std::vector<MeshPtr> Candy() {
    const Color sponge = Hex(0xA9643F), icing = Hex(0xFFF1F7);
    // The cake's tiers overlap in height. The doughnut is two rings of nearly equal thickness: the
    // icing is shifted by 0.2 towards -z, so that it shows on that side and the dough on the
    // other.
    return {OnIsland(sponge, icing,
                     Lollipop({-1, 0, 0.6f}, 5.5f, kRed, kYellow) + Lollipop({1.6f, 0, -1.2f}, 3, kTeal, kPurple)),
            OnIsland(Hex(0xFFD27A), kPink,
                     {Blob(icing, {0, 0.6f, 0}, {2.7f, 1.4f, 2.7f}),
                      Blob(Hex(0xA8F0DC), {0, 2.1f, 0}, {1.9f, 1.2f, 1.9f}), Blob(kRed, {0, 3.8f, 0}, 0.8f)},
                     3.5f),
            OnIsland(sponge, Hex(0xA8F0DC),
                     {{mesh::Torus(1.4f, 0.8f), Hex(0xF2B266), {0, 3, 0.2f}, {75, 0, 0}, Vec3{1.4f}},
                      {mesh::Torus(1.4f, 0.78f), kPurple, {0, 3.05f, 0}, {75, 0, 0}, Vec3{1.4f}}})};
}

std::vector<MeshPtr> Glacier() {
    const Color ice = Hex(0x86CFF5), needles = Hex(0x2A9D8F);
    // The nose is a spike tilted by -90 degrees, which points it at -z, the side that the snowman
    // faces. The scarf sits at 2.8, where the two balls overlap.
    const Pieces snowman{Blob(kWhite, {0, 1.3f, 0}, 1.7f), Blob(kWhite, {0, 3.6f, 0}, 1.2f),
                         Blob(kRed, {0, 2.8f, 0}, {1.2f, 0.35f, 1.2f}), Post(kNavy, {0, 4.5f, 0}, 0.7f, 1.3f),
                         Spike(kOrange, {0, 3.7f, -1}, 0.25f, 1.2f, 8, {-90, 0, 0})};
    return {OnIsland(ice, kWhite,
                     Fir({-1, 0, 0.8f}, 1.3f, needles, kWhite) + Fir({1.7f, 0, -1.2f}, 0.75f, needles, kWhite)),
            OnIsland(ice, kWhite, Crystals({}, kSky), 3.4f), OnIsland(ice, kWhite, snowman, 3.4f)};
}

std::vector<MeshPtr> Jungle() {
    const Color rock = Hex(0x8A7458), moss = Hex(0x8FE04A), stone = Hex(0xCFC7A0);
    // The steps are 1.2 high each and stack without gaps up to 3.6, and the golden ball sinks 0.1
    // into the last. Their base of 5 by 5 needs the island of 4.4, which is flat out to 3.5.
    return {OnIsland(rock, moss, Palm({-1.2f, 0, 0.8f}, 6.5f) + Palm({0.9f, 0, -1.2f}, 4)),
            OnIsland(
                rock, moss,
                {Block(stone, {0, 0.6f, 0}, {5, 1.2f, 5}), Block(Darker(stone, 0.1f), {0, 1.8f, 0}, {3.8f, 1.2f, 3.8f}),
                 Block(stone, {0, 3, 0}, {2.6f, 1.2f, 2.6f}), Blob(kGold, {0, 4.3f, 0}, 0.8f)},
                4.4f),
            OnIsland(rock, moss,
                     Palm({}, 5.5f) + Pieces{Blob(kPink, {2, 0.3f, -1}, 0.6f), Blob(kRed, {-1.8f, 0.3f, -1.3f}, 0.5f)},
                     3.4f)};
}

std::vector<MeshPtr> Volcanoes() {
    const Color rock = Hex(0x4A3858), ash = Hex(0x7A6488);
    return {Volcano(), OnIsland(rock, ash, Crystals({}, kRed), 3.4f), OnIsland(rock, ash, Crystals({}, kOrange), 3)};
}

std::vector<MeshPtr> City() {
    return {Tower(Hex(0xFF8FA3), 5, 6), Tower(Hex(0x5FB4FF), 5.6f, 2.5f), Tower(Hex(0x9D8BFF), 4.4f, 9),
            Tower(Hex(0x4FD6C0), 5.2f, 4)};
}

std::vector<MeshPtr> Autumn() {
    const Color soil = Hex(0xA8693F), grass = Hex(0xE3CB55);
    return {OnIsland(soil, grass, Tree({}, 1.3f, Hex(0xFF6A33))),
            OnIsland(soil, grass, Mushroom({-0.8f, 0, 0.6f}, 1.4f, kRed) + Mushroom({2, 0, -1.4f}, 0.7f, kOrange)),
            OnIsland(soil, grass, Tree({-1.2f, 0, 1}, 1, Hex(0xE8423F)) + Tree({1.6f, 0, -1}, 0.75f, kGold))};
}

std::vector<MeshPtr> Clouds() {
    // These float: none of them has a pillar beneath it.
    return {mesh::Combine(Cloud({0, 1, 0})), Balloon(kRed, kWhite), mesh::Combine(Cloud({0, 3, 0}) + Cloud({0, -4, 1})),
            Balloon(kYellow, kTeal)};
}

std::vector<MeshPtr> Space() {
    // One mesh serves both stars; the white one is the same at half size, turned by 20 degrees.
    const MeshPtr star = mesh::Extrude(mesh::StarOutline(1.8f, 0.9f), 0.7f);
    return {Planet(kOrange, kCream),
            mesh::Combine({{star, kYellow, {0, 4, 0}}, {star, kWhite, {2.4f, 0, 1}, {0, 0, 20}, Vec3{0.5f}}}),
            Planet(kPink, kTeal), OnIsland(Hex(0x5B4BB0), Hex(0xB9B0F0), Crystals({}, kTeal), 3)};
}

}  // namespace

// Indices past the last kit start over, so zone 12 has the props of zone 2. The meshes are shared,
// and the reference stays valid for the rest of the program.
const std::vector<MeshPtr>& PropsOfZone(int zoneIndex) {
    // In the order of the zone files.
    static constexpr std::array kKits{Meadow, Desert, Candy, Glacier, Jungle, Volcanoes, City, Autumn, Clouds, Space};
    static std::array<std::vector<MeshPtr>, kKits.size()> built;
    const size_t index = size_t(zoneIndex) % kKits.size();
    // An empty list means not built yet, so a kit has to return at least one mesh, or it would be
    // built again on every call.
    if (built[index].empty()) built[index] = kKits[index]();
    return built[index];
}

}  // namespace vorrkal
