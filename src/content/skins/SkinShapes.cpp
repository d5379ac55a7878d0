/*
 * Builds the meshes of the ball skins. SkinShape looks a name up in kShapes, runs the function
 * found there and combines the pieces it returns into one mesh. Pieces are made with Body, Trim or
 * Detail, which choose the material slot; body and trim are white and leave the colour to their
 * slot, while a detail brings its own. Y is up, and faces and badges look towards -Z. Lathe shapes
 * turn about Y, so a roll of 90 degrees lays them along X and a pitch of 90 along Z.
 */
#include "content/skins/SkinShapes.h"

#include "content/ui/Theme.h"
#include "engine/core/Random.h"
#include "engine/render/Shapes.h"

// Hundreds of these roll at once, so the ornaments are turned from few segments.
namespace vorrkal {
namespace {

using namespace mesh;
using namespace theme;
using Pieces = std::vector<Piece>;

constexpr Color kLeafGreen = Color::Hex(0x3DBB3A);
constexpr Color kRubber = Color::Hex(0x34324F);

Piece Body(MeshPtr shape, Vec3 position = {}, Vec3 euler = {}, Vec3 scale = Vec3{1}) {
    return {std::move(shape), kWhite, position, euler, scale, kBodySlot};
}

Piece Trim(MeshPtr shape, Vec3 position = {}, Vec3 euler = {}, Vec3 scale = Vec3{1}) {
    return {std::move(shape), kWhite, position, euler, scale, kTrimSlot};
}

Piece Detail(MeshPtr shape, Color color, Vec3 position = {}, Vec3 euler = {}, Vec3 scale = Vec3{1}) {
    return {std::move(shape), color, position, euler, scale, kDetailSlot};
}

Pieces operator+(Pieces first, const Pieces& second) {
    // The left operand is a copy already, so it can be extended and returned, which lets shapes be
    // written as sums.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Each piece, and its twin on the other side of x = 0.
Pieces Paired(const Pieces& right) {
    // Mirrors the place and the rotation but not the mesh: {0.18, 0.12, -0.43} turned {14, -18, 0}
    // gets a twin at x = -0.18 turned {14, 18, 0}. The mesh therefore has to be symmetrical in its
    // own x, and a piece at x = 0 would be doubled.
    Pieces left = right;
    for (Piece& piece : left) {
        piece.position.x *= -1;
        piece.euler *= Vec3{1, -1, -1};
    }
    return left + right;
}

MeshPtr Bead(float radius) {
    const float r = radius;
    // Half a regular decagon: 0.59 and 0.81 are the cosine and sine of 54 degrees, 0.95 and 0.31
    // those of 18.
    return Lathe({{0, -r},
                  {0.59f * r, -0.81f * r},
                  {0.95f * r, -0.31f * r},
                  {0.95f * r, 0.31f * r},
                  {0.59f * r, 0.81f * r},
                  {0, r}},
                 10);
}

MeshPtr Disc(float radius, float height, int segments = 14) {
    return Lathe({{0, -height / 2}, {radius, -height / 2}, {radius, height / 2}, {0, height / 2}}, segments);
}

MeshPtr Spike(float radius, float height) {
    // The base is left open, so a spike has to be sunk into a body that hides it.
    return Lathe({{radius, 0}, {radius * 0.3f, height * 0.88f}, {0, height}}, 10);
}

/// A ring about Y, from one radius to another.
MeshPtr Hoop(float inner, float outer, float height) {
    return Lathe(
        {{inner, -height / 2}, {outer, -height / 2}, {outer, height / 2}, {inner, height / 2}, {inner, -height / 2}},
        22);
}

MeshPtr Star(float radius, float depth) { return Extrude(StarOutline(radius, radius * 0.48f), depth); }

/// Trim that stands out from the six sides and the eight corners of a cube.
Pieces Studded(const MeshPtr& stud, float radius) {
    std::vector<Vec3> directions{kRight, -kRight, kUp, -kUp, kForward, -kForward};
    // The three low bits of i pick the signs: 5 is binary 101 and gives (1, -1, 1). Normalizing
    // keeps the corner studs as far out as those on the sides.
    for (int i = 0; i < 8; ++i) directions.push_back(Normalized({i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1}));
    Pieces studs;
    for (const Vec3 direction : directions)
        studs.push_back(Trim(stud, direction * radius, ToEuler(FromToRotation(kUp, direction))));
    return studs;
}

Pieces Fruit() {
    return {Body(Sphere()), Detail(Disc(0.035f, 0.2f, 6), kBrown, {0, 0.54f, 0}, {0, 0, 10}),
            Detail(Bead(0.1f), kLeafGreen, {0.17f, 0.56f, 0}, {-35, 0, 22}, {1.9f, 0.35f, 1})};
}

Pieces Shades() {
    return Pieces{Body(Sphere()), Detail(Box({0.2f, 0.04f, 0.06f}), kInk, {0, 0.17f, -0.48f})} +
           Paired({Detail(Bead(0.16f), kInk, {0.18f, 0.13f, -0.44f}, {10, -22, 0}, {1.1f, 0.85f, 0.35f})});
}

/// Three coils of three strands, as in a sailor's knot.
Pieces Knot() {
    std::vector<Vec2> outline;
    for (const float strand : {-1.f, 0.f, 1.f}) {
        for (const float degrees : {-72.f, -36.f, 0.f, 36.f, 72.f}) {
            // The strands are three arcs of radius 0.1, set 0.175 apart, and the outer two are
            // drawn in by 0.045. Turning their points 12 degrees away from the middle rounds off
            // the edges of the coil: the centre point of the upper strand lies at 12 degrees, not
            // 0.
            const float angle = Radians(degrees + strand * 12);
            outline.emplace_back(0.42f - 0.045f * strand * strand + 0.1f * std::cos(angle),
                                 0.175f * strand + 0.1f * std::sin(angle));
        }
    }
    const MeshPtr coil = Lathe(outline, 12);
    const Vec3 oval{1.04f, 1, 0.88f};  // So that each coil passes over one neighbour and under the other.
    return {Body(Bead(0.42f)), Body(coil, {}, {}, oval), Trim(coil, {}, {0, 90, 90}, oval),
            Detail(coil, kCream, {}, {90, 0, 90}, oval)};
}

Pieces Voxels() {
    constexpr int kReach = 3;
    // Seven cells span 1.04, so a cell is about 0.149 wide and the outermost faces lie 0.52 from
    // the centre.
    constexpr float kSize = 1.04f / (2 * kReach + 1);
    // Rounds the cube to a ball: (3, 1, 1) gives 11 and is filled, (2, 2, 2) gives 12 and is not.
    // Cells beyond the grid have a coordinate of 4 and so count as empty, which gives the rim its
    // outer faces.
    const auto isFilled = [](Vec3 cell) { return SqrLength(cell) < 12; };
    // A fixed seed, so that the pattern comes out the same each time the shape is built.
    RandomGenerator random(7);
    Pieces faces;
    for (int i = 0; i < 7 * 7 * 7; ++i) {
        // Unpacks i into three coordinates from -3 to 3: 100 gives 2, 0 and 2, which is the cell
        // (-1, -3, -1). The sevens stand for 2 * kReach + 1 and have to change along with kReach.
        const Vec3 cell = Vec3{i % 7, i / 7 % 7, i / 49} - float(kReach);
        if (!isFilled(cell)) continue;
        const float shade = random.Range(0.8f, 1.f);
        const int slot = random.Value() < 0.25f ? kTrimSlot : kBodySlot;
        for (const Vec3 side : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
            // A face against a filled neighbour can't be seen, so it is left out.
            if (isFilled(cell + side)) continue;
            // Looking straight up or down leaves the roll undefined, so the top and bottom faces
            // get a plain pitch of 90 or -90 instead.
            const Vec3 euler = side.y == 0 ? ToEuler(LookRotation(-side)) : Vec3{90 * side.y, 0, 0};
            faces.push_back(
                {Quad(Vec2{kSize}), {shade, shade, shade}, (cell + side / 2.f) * kSize, euler, Vec3{1}, slot});
        }
    }
    return faces;
}

Pieces Critter(const Pieces& rightEar) {
    // The ear is given for the +X side, and Paired supplies the other.
    return Pieces{Body(Sphere()), Detail(Bead(0.17f), kCream, {0, -0.1f, -0.42f}, {}, {1.25f, 0.9f, 0.7f}),
                  Detail(Bead(0.06f), kInk, {0, -0.04f, -0.54f}, {}, {1.3f, 0.9f, 0.8f})} +
           Paired({Detail(Bead(0.075f), kInk, {0.19f, 0.15f, -0.42f}, {}, {0.9f, 1.2f, 0.7f})}) + Paired(rightEar);
}

Pieces Cat() { return Critter({Trim(Spike(0.17f, 0.3f), {0.25f, 0.36f, 0}, {0, 0, -30}, {1, 1, 0.55f})}); }
Pieces Bear() { return Critter({Trim(Bead(0.17f), {0.33f, 0.42f, 0}, {}, {1, 1, 0.55f})}); }

Pieces Egg() {
    std::vector<Vec2> outline;
    for (int i = 0; i <= 12; ++i) {
        // Steps evenly by angle, which sets the points closer together near the ends. The last
        // factor makes the lower half fuller: at a height of -0.5 the radius is about 0.42, at 0.5
        // about 0.36.
        const float height = -std::cos(kPi * float(i) / 12);
        outline.emplace_back(0.45f * std::sqrt(1 - height * height) * (1 - 0.17f * height), 0.58f * height);
    }
    return {Body(Lathe(outline, 20))};
}

// Spikes start at 0.39 inside a ball of 0.43, which hides their open bases, and end at 0.63.
Pieces Spiky() { return Pieces{Body(Sphere(0.43f))} + Studded(Spike(0.12f, 0.24f), 0.39f); }

Pieces Cactus() {
    return Pieces{Body(Sphere()), Detail(Star(0.22f, 0.08f), kPink, {0, 0.52f, 0}, {75, 0, 0})} +
           Studded(Lathe({{0.03f, 0}, {0, 0.14f}}, 4), 0.48f);
}

Pieces Cowboy() {
    const MeshPtr hat = Lathe(
        {{0, 0}, {0.45f, 0}, {0.6f, 0.11f}, {0.44f, 0.05f}, {0.3f, 0.06f}, {0.25f, 0.33f}, {0.14f, 0.36f}, {0, 0.31f}},
        16);
    return {Body(Sphere()), Trim(hat, {0, 0.31f, 0.06f}, {14, 0, 0}),
            Detail(Hoop(0.3f, 0.45f, 0.11f), kRed, {0, -0.32f, 0}, {-8, 0, 0}),
            Detail(Star(0.11f, 0.04f), kGold, {0, 0.56f, -0.17f}, {20, 0, 0})};
}

Pieces Barrel() {
    // The inner radius of 0.4 lies inside the staves and the outer one of 0.47 just outside them,
    // so the hoops seem to grip the barrel.
    const MeshPtr hoop = Hoop(0.4f, 0.47f, 0.08f);
    return {
        Body(Lathe(
            {{0, -0.42f}, {0.37f, -0.45f}, {0.46f, -0.2f}, {0.48f, 0}, {0.46f, 0.2f}, {0.37f, 0.45f}, {0, 0.42f}}, 16)),
        Trim(hoop, {0, 0.26f, 0}), Trim(hoop, {0, -0.26f, 0}), Detail(Star(0.2f, 0.08f), kGold, {0, 0, -0.47f})};
}

Pieces Pumpkin() {
    const MeshPtr eye = Extrude({{-0.1f, -0.06f}, {0, 0.11f}, {0.1f, -0.06f}}, 0.1f);
    const MeshPtr grin = Extrude({{-0.25f, 0.07f},
                                  {-0.12f, 0},
                                  {-0.06f, 0.05f},
                                  {0, -0.01f},
                                  {0.06f, 0.05f},
                                  {0.12f, 0},
                                  {0.25f, 0.07f},
                                  {0.13f, -0.11f},
                                  {-0.13f, -0.11f}},
                                 0.14f);
    return Pieces{Body(Sphere(), {}, {}, {1.08f, 0.92f, 1}), Trim(grin, {0, -0.13f, -0.43f}, {-18, 0, 0}),
                  Detail(Disc(0.07f, 0.22f, 6), kLeafGreen, {0, 0.52f, 0}, {0, 0, -14})} +
           Paired({Trim(eye, {0.18f, 0.12f, -0.43f}, {14, -18, 0})});
}

Pieces Winged() {
    const MeshPtr wing = Extrude(
        {{0, 0.1f}, {0.14f, 0.32f}, {0.4f, 0.12f}, {0.27f, 0.08f}, {0.24f, -0.06f}, {0.13f, -0.02f}, {0, -0.14f}},
        0.05f);
    // The wing's outline is one-sided, so Paired would leave the second wing pointing inwards;
    // half a turn about Y makes it point outwards.
    return {Body(Sphere(0.47f)), Trim(wing, {0.38f, 0.08f, 0}), Trim(wing, {-0.38f, 0.08f, 0}, {0, 180, 0})};
}

Pieces Ringed() { return {Body(Sphere(0.46f)), Trim(Hoop(0.56f, 0.73f, 0.03f), {}, {-8, 0, 18})}; }

Pieces Banknotes() {
    // The cream ring and the dark core are 0.86 long against 0.84 for the roll, so they stand 0.01
    // out of both ends and don't share a surface with it.
    return {Body(Disc(0.42f, 0.84f, 18), {}, {0, 0, 70}), Detail(Hoop(0.2f, 0.26f, 0.86f), kCream, {}, {0, 0, 70}),
            Detail(Disc(0.1f, 0.86f), kInk, {}, {0, 0, 70}), Trim(Hoop(0.4f, 0.45f, 0.26f), {}, {0, 0, 70}),
            Detail(Star(0.12f, 0.06f), kCream, {0, 0, -0.45f})};
}

Pieces Coin() {
    // The rim and star are 0.36 deep and the disc 0.26, so the relief rises 0.05 above both faces.
    return {Body(Disc(0.47f, 0.26f, 22), {}, {90, 0, 0}), Trim(Hoop(0.42f, 0.53f, 0.36f), {}, {90, 0, 0}),
            Trim(Star(0.3f, 0.36f))};
}

Pieces Drone() {
    return Pieces{Body(Sphere()), Detail(Bead(0.3f), kInk, {0, 0.05f, -0.33f}, {8, 0, 0}, {1.25f, 0.7f, 0.7f}),
                  Detail(Disc(0.02f, 0.2f, 4), kSilver, {0, 0.56f, 0}), Trim(Bead(0.07f), {0, 0.68f, 0})} +
           Paired({Trim(Box({0.08f, 0.17f, 0.06f}), {0.13f, 0.08f, -0.505f}, {8, -14, 0}),
                   Body(Disc(0.2f, 0.16f), {0.49f, 0, 0}, {0, 0, 90}),
                   Trim(Hoop(0.19f, 0.24f, 0.06f), {0.52f, 0, 0}, {0, 0, 90})});
}

/// A chunky tyre, as wide as most of its height: it rolls away from the camera, which sees mostly its tread.
Pieces Wheel() {
    constexpr float kHalfWidth = 0.38f;
    const MeshPtr tyre = Lathe({{0.3f, -kHalfWidth},
                                {0.42f, -kHalfWidth - 0.02f},
                                {0.5f, -kHalfWidth + 0.12f},
                                {0.5f, kHalfWidth - 0.12f},
                                {0.42f, kHalfWidth + 0.02f},
                                {0.3f, kHalfWidth}},
                               20);
    // The parts along the axle get longer towards the middle, with half lengths of 0.35 for the
    // disc, 0.39 for the star and 0.42 for the cap, so that none hides the next.
    Pieces wheel{Body(Disc(0.33f, 2 * kHalfWidth - 0.06f, 20), {}, {0, 0, 90}), Detail(tyre, kRubber, {}, {0, 0, 90}),
                 Trim(Star(0.29f, 2 * kHalfWidth + 0.02f), {}, {0, 90, 0}),
                 Body(Disc(0.08f, 2 * kHalfWidth + 0.08f, 8), {}, {0, 0, 90})};
    wheel = wheel + Paired({Body(Hoop(0.48f, 0.515f, 0.08f), {0.17f, 0, 0}, {0, 0, 90})});
    // Twelve steps of 30 degrees, with a block on either side. The blocks reach a radius of 0.51,
    // just above the tyre's 0.5.
    for (float degrees = 0; degrees < 360; degrees += 30)
        wheel = wheel + Paired({Detail(Box({0.26f, 0.05f, 0.12f}), kRubber,
                                       Euler(degrees, 0, 0) * Vec3{0.2f, 0.485f, 0}, {degrees, 0, 0})});
    return wheel;
}

Pieces Car() {
    const auto side = [](const std::vector<Vec2>& outline, float width) { return Extrude(outline, width); };
    // Turns the outlines, drawn from the side with the nose at +x, so that their length runs along
    // Z and the extruded width along X. The nose then faces +Z, with the cream lamps, and the
    // orange lamps are at the back.
    const Vec3 lengthwise{0, -90, 0};
    const MeshPtr hull = side(
        {{-0.58f, -0.36f}, {-0.6f, -0.08f}, {-0.52f, 0}, {0.2f, 0}, {0.5f, -0.06f}, {0.6f, -0.16f}, {0.58f, -0.36f}},
        0.72f);
    const MeshPtr cabin = side({{-0.42f, 0}, {-0.3f, 0.26f}, {0.06f, 0.26f}, {0.26f, 0}}, 0.6f);
    Pieces car{Body(hull, {}, lengthwise),
               Detail(cabin, Color::Hex(0xA8E6FF), {}, lengthwise),
               Body(Box({0.64f, 0.05f, 0.44f}), {0, 0.28f, -0.12f}),
               Trim(Box({0.16f, 0.06f, 0.45f}), {0, 0.285f, -0.12f}),
               Trim(Box({0.16f, 0.03f, 0.32f}), {0, -0.025f, 0.36f}, {11, 0, 0}),
               Trim(Box({0.8f, 0.04f, 0.16f}), {0, 0.15f, -0.58f}, {10, 0, 0})};
    for (const float z : {-0.34f, 0.34f}) {
        // A pair at both values of z gives the four wheels. The hubs are 0.02 wider than the tyres
        // and show on their sides.
        car = car + Paired({Detail(Disc(0.19f, 0.18f, 12), kRubber, {0.35f, -0.31f, z}, {0, 0, 90}),
                            Trim(Disc(0.1f, 0.2f, 8), {0.35f, -0.31f, z}, {0, 0, 90})});
    }
    return car + Paired({Detail(Box({0.04f, 0.16f, 0.06f}), kRubber, {0.24f, 0.06f, -0.55f}),
                         Detail(Box({0.16f, 0.1f, 0.05f}), kCream, {0.22f, -0.21f, 0.59f}),
                         Detail(Box({0.16f, 0.08f, 0.05f}), kOrange, {0.22f, -0.16f, -0.59f})});
}

Pieces Gem() {
    const MeshPtr cut = Lathe({{0, -0.55f}, {0.56f, 0.12f}, {0.34f, 0.42f}, {0, 0.42f}}, 8);
    // The girdle starts at 0.53, inside the stone, and stands out to 0.6, with the same 8 segments
    // so that the facets line up.
    return {Body(cut), Trim(Lathe({{0.53f, 0.07f}, {0.6f, 0.12f}, {0.53f, 0.18f}}, 8))};
}

Pieces Volcanic() { return Pieces{Body(Sphere())} + Studded(Lathe({{0.1f, 0}, {0, 0.2f}}, 4), 0.47f); }

Pieces Orbits() {
    Pieces orbits{Body(Sphere(0.48f))};
    for (const float tilt : {-38.f, 38.f}) {
        orbits.push_back(Trim(Hoop(0.58f, 0.63f, 0.04f), {}, {0, 0, tilt}));
        // tilt / 76 gives an x of 0.5 or -0.5, which with a z of -0.38 is about 0.63 from the
        // centre, at the ring's outer edge. The same tilt as the ring's then keeps the star on it.
        orbits.push_back(Trim(Star(0.15f, 0.07f), Euler(0, 0, tilt) * Vec3{tilt / 76, 0, -0.38f}));
    }
    return orbits;
}

// Holds functions, not meshes, so a shape costs nothing until its name is asked for.
constexpr std::pair<std::string_view, Pieces (*)()> kShapes[] = {
    {"fruit", Fruit},   {"shades", Shades},    {"knot", Knot},     {"voxels", Voxels}, {"cat", Cat},
    {"bear", Bear},     {"egg", Egg},          {"spiky", Spiky},   {"cactus", Cactus}, {"cowboy", Cowboy},
    {"barrel", Barrel}, {"pumpkin", Pumpkin},  {"winged", Winged}, {"ringed", Ringed}, {"banknotes", Banknotes},
    {"coin", Coin},     {"drone", Drone},      {"wheel", Wheel},   {"car", Car},       {"gem", Gem},
    {"orbits", Orbits}, {"volcanic", Volcanic}};

}  // namespace

MeshPtr SkinShape(std::string_view name) {
    // The plain ball has no entry in the table. Names have to match exactly; an unknown one ends
    // in nullptr, which the caller has to handle. The other shapes are built anew on each call.
    if (name == "sphere") return Sphere();
    for (const auto& [shapeName, pieces] : kShapes) {
        if (shapeName == name) return Combine(pieces());
    }
    return nullptr;
}

}  // namespace vorrkal
