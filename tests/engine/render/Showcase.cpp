/*
 * Builds the demonstration scene that the render tests draw: a winding road with rails, scenery
 * and a gate, a swarm of patterned balls and a popup. The road's course is a formula in z, and
 * ground, rails, islands, gate and balls are all placed by it, so they bend together when it
 * changes. The road also brings its own camera, while balls and popup are added by separate calls.
 */
#include "engine/render/Showcase.h"

#include "content/ui/Kit.h"
#include "engine/Core.h"
#include "engine/text/WorldText.h"

using namespace vorrkal;
using namespace vorrkal::theme;

namespace showcase {
namespace {

// Straight up to z = 0, then swaying right and back: x is 9 at z = 34.6 and at most 18 at z = 69.
// The direction comes from points half a unit before and behind.
mesh::PathPose RoadAt(float z) {
    const auto point = [](float at) { return Vec3{9 * (1 - std::cos(std::max(at, 0.f) / 22)), 0, at}; };
    return {point(z), LookRotation(point(z + 0.5f) - point(z - 0.5f))};
}

// Offsets are in the road's own frame, so across stays square to its direction in a bend.
Vec3 OnRoad(float z, float across, float height) {
    return RoadAt(z).position + RoadAt(z).rotation * Vec3{across, height, 0};
}

void AddScenery(GameObject& root) {
    AddModel(root, "Sea", mesh::Plane({500, 500}),
             look::Surface(Color::Hex(0x37B8F5), Pattern::Waves, Color::Hex(0x62D6FF), 14, Color::Hex(0xB5EEFF)),
             {{0, -14, 150}});
    const std::vector<mesh::Piece> island{{mesh::Cylinder(5.5f, 2, 0.8f), Color::Hex(0xFFE3A0)},
                                          {mesh::Cylinder(4.6f, 2, 0.8f), kGreen, {0, 1, 0}},
                                          {mesh::Cylinder(0.4f, 3), kBrown, {1, 3, 0}},
                                          {mesh::Sphere(2), Color::Hex(0x2DB84D), {1, 5.5f, 0}},
                                          {mesh::Cone(1.4f, 4), Color::Hex(0x1FA86A), {-2.2f, 4, -1}}};
    // Every 13 units on alternate sides, each turned 70 degrees further so that the one model
    // looks varied. Their height of -13.5 puts them at the sea's level of -14.
    for (int i = 0; i < 10; ++i)
        AddModel(root, "Island", island, {OnRoad(30 + 13.f * i, i % 2 ? 19 : -16, -13.5f), {0, 70.f * i, 0}});
}

void AddGate(GameObject& root) {
    // Takes the road's direction at z = 24, so the parts below can be placed as if the gate stood
    // straight.
    GameObject& gate = AddChild(root, "Gate", {OnRoad(24, 0, 0), ToEuler(RoadAt(24).rotation)});
    AddModel(gate, "Frame",
             {{mesh::Capsule(0.4f, 6), kPurple, {-5.7f, 2.4f, 0}},
              {mesh::Capsule(0.4f, 6), kPurple, {5.7f, 2.4f, 0}},
              {mesh::RoundedBox({12.4f, 0.9f, 0.9f}, 0.35f), kPurple, {0, 5.2f, 0}},
              {mesh::Extrude(mesh::StarOutline(1.2f, 0.6f), 0.5f), kYellow, {0, 6.5f, 0}}});
    AddModel(gate, "Pane", mesh::Quad({11, 4.8f}), look::Glass(kPurple), {{0, 2.4f, 0}});
    // A little nearer than the pane, so that the glass does not lie over the label.
    kit::kTitle.Size(3.4f).Apply(AddChild(gate, "Label", {{0, 2.6f, -0.1f}}).Add<WorldText>("x5"));
    AddParticles(gate, "Confetti", fx::Confetti(), {{0, 5, 0}});
}

}  // namespace

// The order matters: the swarm uses the first four looks only.
std::vector<Material> BallLooks() {
    using enum Pattern;
    using look::Glossy;
    Material cartoon = Glossy(kPink, Dots);
    cartoon.shading = Shading::Cartoon;
    return {Glossy(kRed, Stripes),
            Glossy(kBlue, Dots),
            Glossy(kYellow, Stars, kOrange, kRed),
            Glossy(kGreen, Swirl, kWhite, kYellow),
            Glossy(kRed, Wedges, kYellow, kBlue),
            Glossy(kWhite, Football, kInk, Color::Hex(0xA3ABC4)),
            Glossy(kOrange, Basketball, kInk),
            Glossy(kPurple, Harlequin, kYellow),
            Glossy(kPink, Zigzag, kWhite, kBlue),
            Glossy(kInk, Flames, kOrange, kYellow),
            Glossy(kGreen, Melon, Color::Hex(0x17803A)),
            Glossy(kWhite, Eye, kBlue, kInk),
            Glossy(kYellow, Face, kInk, kRed),
            Glossy(kWhite, Marble, kBlue, kInk),
            Glossy(Color::Hex(0x4A2530), Lava, kRed, kYellow),
            Glossy(kInk, Galaxy, kPurple),
            Glossy(kBlue, Camo, kGreen),
            Glossy(kYellow, Spots, kOrange, kInk),
            Glossy(kBlue, Facets, Color::Hex(0xB5F5FF)),
            Glossy(Color::Hex(0xE5AE6B), Wood, kBrown),
            Glossy(kWhite, Rainbow),
            Glossy(kRed),
            look::Metal(kYellow),
            look::Metal(Color::Hex(0xC9D5E8)),
            look::Glass(kBlue),
            cartoon};
}

Camera& AddCamera(Vec3 position, Vec3 target, float fieldOfView) {
    auto& camera = GameObject::Create("Camera").Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.transform.SetPosition(position);
    // Needs the position set first, since the direction is worked out from it.
    camera.transform.LookAt(target);
    return camera;
}

void BuildRoad() {
    AddCamera({0, 10, -12}, {0, 0, 5});
    GameObject& root = GameObject::Create("Road");
    std::vector<mesh::PathPose> path;
    // A pose every 2 units from -16 to 198. Ground and rails are swept along the same poses, so no
    // gap opens between them in the bends.
    for (float z = -16; z < 200; z += 2) path.push_back(RoadAt(z));
    AddModel(root, "Ground", mesh::Sweep({{-6.25f, 0}, {6.25f, 0}}, path),
             look::Surface(Color::Hex(0xFBF8FF), Pattern::Chevrons, Color::Hex(0xECE8FA), 8));
    // The rails are shifted within the outline, not along the path. Each is 0.9 wide, so its inner
    // side at 6.15 overlaps the ground's edge at 6.25.
    for (float side : {-6.6f, 6.6f})
        AddModel(root, "Rail", mesh::Sweep(mesh::RoundedRectOutline({0.9f, 1.8f}, 0.42f, {side, 0}), path), kOrange);
    AddScenery(root);
    AddGate(root);
    AddParticles(root, "Pop", fx::Stars(kYellow), {{-2.5f, 1, 2}});

    auto& aim = root.Add<LineRenderer>();
    aim.points = {{0, 0.15f, -1}, {-2, 0.15f, 4}};
    aim.dotSpacing = 0.7f;
    aim.colors = {{kBlue}};
}

void AddPopup() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.Add<Canvas>();
    GameObject& holder = kit::AddGroup(canvas, "Popup", kit::At(0, 270, {}, anchor::kBottom));
    GameObject& card = kit::AddPopupFrame(holder, "NEW RECORD", {800, 460}).card;
    kit::AddIconLabel(card, "ball_count", "1240 balls", kit::At(0, 70, {600, 110}), kit::kPrize.Size(92));
    kit::AddButton(card, "Claim", "CLAIM", kit::At(0, -90));
    AddParticles(card, "Confetti", fx::OverCanvas(fx::Confetti(30)), {{-380, 0, 0}});
}

void AddBalls(int count) {
    const std::vector<Material> looks = BallLooks();
    // Five balls to a row. Ball 50 of 100 and ball 500 of 1000 both come to z = 59, give or take
    // the random 0.1.
    const int rows = count / 5;
    for (int i = 0; i < count; ++i) {
        // The same stretch of road whatever the count, nearest first, so that every level of detail is in use.
        const float z = 4 + 110 * float(i / 5) / float(rows) + Random().Range(-0.1f, 0.1f);
        // Odd rows are shifted by half a gap: even ones span -5.2 to 4, odd ones -4.05 to 5.15.
        const float across = float(i % 5) * 2.3f - 5.2f + float(i / 5 % 2) * 1.15f;
        GameObject& ball = GameObject::Create("Ball");
        // The first ball lies where the aiming line starts, not in its row.
        ball.transform.SetPosition(i == 0 ? Vec3{0, 0.5f, -1} : OnRoad(z, across, 0.5f));
        // Only four materials however many balls there are, so that they can share draw calls.
        AddModel(ball, "Model", mesh::Sphere(), looks[i % 4]).transform.SetRotation(Random().Rotation());
        // The ball's centre is 0.5 up, so the shadow floats 0.01 above the road.
        AddShadow(ball, Vec2{1.5f}, {0.12f, -0.49f, 0});
        if (i % 10 == 0) AddTrail(ball, kPink);
    }
}

}  // namespace showcase
