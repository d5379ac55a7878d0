/*
 * Builds items that act on the balls' motion or give way to them: ridges, bumpers, a speed pad, a
 * fan, a vacuum, a pusher, a window and a field of grass. AddForceItems hands the recipes to
 * AddItem, and a recipe puts a rule component on the root and fills its fields with colliders,
 * models and animators. Triggers notice the balls, while separate solid colliders carry or stop
 * them. The two bumpers share AddBumperBody, and the ridges of a road bump come from AddRidge.
 * Sounds and particles are attached to the same triggers that the rules use.
 */
#include "content/items/ZoneKit.h"
#include "level/items/forces/BumperTrap.h"
#include "level/items/forces/CenterVacuum.h"
#include "level/items/forces/FanObstacle.h"
#include "level/items/forces/GrassArea.h"
#include "level/items/forces/PusherObstacle.h"
#include "level/items/forces/RoadBumpObstacle.h"
#include "level/items/forces/Speeder.h"
#include "level/items/forces/WindowObstacle.h"
#include "session/balls/BallContainer.h"

namespace vorrkal {
namespace {

using namespace theme;

RoadBumpPiece& AddRidge(GameObject& root, float z) {
    constexpr float kRadius = 0.75f, kHeight = 0.4f;
    constexpr int kStripes = 9;
    auto& piece = AddChild(root, "Ridge", {kForward * z}).Add<RoadBumpPiece>();
    piece.collider = piece.gameObject.Add<BoxCollider>(Vec3{kRoadWidth, 3, 0.8f});
    piece.collider->isTrigger = true;
    Pieces stripes;
    for (int i = 0; i < kStripes; ++i) {
        constexpr float kLength = kRoadWidth / kStripes;
        // Turned on its side, the cylinder has its own x axis upright, so the first scale, 0.4 /
        // 0.75, flattens it to a height of 0.4. With nine stripes the middle one is number 4, at x
        // = 0, and both ends are yellow.
        stripes.push_back({mesh::Cylinder(kRadius, kLength),
                           i % 2 ? kNavy : kYellow,
                           kRight * (float(i - kStripes / 2) * kLength),
                           {0, 0, 90},
                           {kHeight / kRadius, 1, 0.85f}});
    }
    AddModel(piece.gameObject, "Stripes", stripes);
    // The capsule is not flattened but sunk: its centre is at -0.35, so its top is at 0.4 like the
    // stripes'. It is 2 longer than the road is wide, which puts its rounded ends past the edges.
    MakeRideable(piece.gameObject.AddChild("Surface").Add<CapsuleCollider>(kRadius, kRoadWidth + 2,
                                                                           kUp * (kHeight - kRadius), kRight));
    return piece;
}

void BuildRoadBump(GameObject& root) {
    auto& bump = root.Add<RoadBumpObstacle>();
    bump.reduceSpeedPercentage = 180;
    // It reaches from z = -3 to 3, over all three ridges, whose own triggers end at ±2.4.
    bump.mainBallCollider = AddTriggerBox(root, "Whole", {kRoadWidth + 2, 6, 6});
    // The box is 1 thick and centred at -0.5, so its top is level with the road. It runs 1.5 past
    // the large trigger at both ends.
    MakeRideable(AddSolidBox(root, "Ground", {kRoadWidth + 2, 1, 9}, {kUp * -0.5f}));
    for (const float z : {-2.f, 0.f, 2.f}) bump.roadBumps.emplace_back(AddRidge(root, z));
    AddEntryCue(*bump.mainBallCollider, root, &SFXPlayer::impactClip, {Dust(kWhite)});
}

/// A solid core inside the trigger, so that a fast ball comes back too.
GameObject& AddBumperBody(GameObject& root, const Pieces& model, Color flash) {
    // The rim reaches 0.35 further out than the core, so a ball enters the trigger before it hits
    // anything solid.
    auto& rim = root.Add<SphereCollider>(1.45f, kUp * 0.5f);
    rim.isTrigger = true;
    MakeObstacle(root.AddChild("Core").Add<CapsuleCollider>(1.1f, 6));
    AddShadow(root, Vec2{4.2f}, kUp * 0.03f);
    ParticleSystem& ring = AddEffect(root, {fx::Shockwave(flash, 7)}, {kUp * 0.2f});
    OnBall(rim.TriggerEntered(), ring, [&ring](Ball&) {
        // Several balls can arrive together. A ring that is still running is left to finish
        // instead of starting again with each of them.
        if (!ring.IsPlaying()) ring.Play();
    });
    // Returns the model alone, so that a caller who scales it leaves the colliders and the shadow
    // as they are.
    return AddModel(root, "Model", mesh::Combine(model), look::Glossy(kWhite)).gameObject;
}

void BuildBumper(GameObject& root) {
    const Pieces model{{mesh::Cylinder(1.25f, 0.3f, 0.1f), kNavy, kUp * 0.15f},
                       {mesh::Cylinder(0.85f, 1.3f), kWhite, kUp * 0.7f},
                       {mesh::Torus(0.98f, 0.27f), kYellow, kUp * 0.62f},
                       {mesh::Cylinder(1.3f, 0.55f, 0.26f), kPink, kUp * 1.4f},
                       {mesh::Cylinder(0.92f, 0.2f, 0.08f), kWhite, kUp * 1.65f},
                       {mesh::Extrude(mesh::StarOutline(0.78f, 0.38f), 0.2f), kPurple, kUp * 1.72f, {90, 0, 0}}};
    // The right side of an assignment is evaluated first, so the body and its colliders exist
    // before the component is added.
    root.Add<BumperTrap>().model = AddBumperBody(root, model, kPink).transform;
}

void BuildMushroom(GameObject& root) {
    constexpr Vec3 kCapScale{1, 0.6f, 1}, kCapAt{0, 1.7f, 0};
    Pieces model{{mesh::Cylinder(1.05f, 1.6f, 0.4f), kCream, kUp * 0.7f},
                 {mesh::Sphere(1.6f), kPurple, kCapAt, {}, kCapScale},
                 {mesh::Sphere(0.55f), kWhite, kCapAt + kUp * 0.86f, {}, {1, 0.3f, 1}}};
    Around(6, [&](Quat turn, float degrees) {
        // The offset lies just inside the flattened cap, at about 95% of the way to its surface,
        // so the spots are half sunk into it. The tilt of 35 degrees lays them along the slope.
        model.push_back(
            {mesh::Sphere(0.42f), kWhite, kCapAt + turn * Vec3{0, 0.58f, 1.17f}, {35, degrees, 0}, {1, 0.3f, 1}});
    });
    Transform& body = AddBumperBody(root, model, kPurple).transform;
    auto& bumper = root.Add<AnimatedBumperTrap>();
    bumper.animator = root.Add<Animator>();
    bumper.animator->AddState("Idle", 1.6f)
        .Scale(body, {{0, Vec3{1}}, {0.8f, {1.03f, 0.95f, 1.03f}}, {1.6f, Vec3{1}}})
        .Loop();
    // Squashed flat by 0.08 seconds, stretched tall by 0.22, then back to the normal size with
    // which "Idle" begins, so the return shows no jump.
    bumper.animator->AddState("Bump", 0.45f)
        .Scale(body, {{0, Vec3{1}}, {0.08f, {1.4f, 0.6f, 1.4f}}, {0.22f, {0.85f, 1.3f, 0.85f}}, {0.45f, Vec3{1}}});
    // No starting state is named, so the bump is not tied to "Idle", and without a fade the squash
    // shows at once. The trigger's name is read from the component, so the two cannot differ.
    bumper.animator->AddTransition({.to = "Bump", .trigger = bumper.animTriggerString, .fadeSeconds = 0});
    bumper.animator->AddTransition({.from = "Bump", .to = "Idle"});
}

void BuildSpeeder(GameObject& root) {
    constexpr Vec2 kSize{3.6f, 6};
    // The trigger is 3.2 by 5 on a pad of 3.6 by 6, so a ball that only brushes the edge does not
    // set it off.
    auto& entry = root.Add<BoxCollider>(Vec3{kSize.x - 0.4f, 3, kSize.y - 1});
    entry.isTrigger = true;
    root.Add<Speeder>();
    Pieces frame{Slab(mesh::RoundedRectOutline(kSize + 0.7f, 0.6f), 0.06f, kNavy)};
    for (const float side : {-1.f, 1.f})
        frame.push_back({mesh::Capsule(0.2f, kSize.y), kYellow, {side * (kSize.x / 2 + 0.15f), 0.1f, 0}, {90, 0, 0}});
    AddModel(root, "Frame", frame);
    Material arrows = look::Surface(kBlue, Pattern::Chevrons, Color::Hex(0x9CFFF2), 2.4f);
    arrows.shading = Shading::Unlit;
    arrows.scroll = {0, 2};
    // Raised above the slab, which is 0.06 thick, so that the arrows are not hidden in it.
    AddModel(root, "Arrows", mesh::Plane(kSize), arrows, {kUp * 0.09f});
    ParticleSettings streaks = fx::Wind({kSize.x, 1.2f, kSize.y}, 10);
    streaks.colors = {kSky};
    streaks.rate = 16;
    AddParticles(root, "Streaks", streaks, {{0, 0.9f, -2}});
    ParticleSettings boost = fx::Sparks(kSky, 10);
    boost.direction = kForward;
    boost.spread = 20;
    AddEntryCue(entry, root, &SFXPlayer::whooshClip, {boost});
}

/// Turns its object partly towards the player when it faces across the road, where it would be seen from the edge.
class ShowsItsFace : public Component {
    void OnStart() override {
        // The recipe runs at the origin, so the direction of the road can only be asked for at the
        // start, when the item is in its place.
        const Vec3 road = BallContainer::Instance().GetDirection(transform.Position());
        // The parent's right side tells how far the fan faces across the road. Facing along it the
        // product is 0 and the head only tips by 15 degrees; facing fully across it is 1 or -1 and
        // the head also turns 40 degrees. The parent is used because this object's own rotation is
        // what is being set.
        transform.SetLocalEulerAngles({-15, -40 * glm::dot(road, transform.Parent()->Right()), 0});
    }
};

void BuildFan(GameObject& root) {
    constexpr float kRadius = 2, kReach = 8;
    constexpr Vec3 kHub{0, kRadius + 0.5f, 0};
    auto& fan = root.Add<FanObstacle>();
    // The wind starts at the fan and reaches 8 along +Z. It hangs from the root, so the turn that
    // ShowsItsFace gives the head does not bend it.
    fan.windCollider = AddTriggerBox(root, "Wind", {kRadius * 2, 4, kReach}, {{0, 1, kReach / 2}});
    GameObject& head = AddChild(root, "Head", {kHub});
    head.Add<ShowsItsFace>();
    AddModel(root, "Stand",
             {{mesh::RoundedBox({3, 0.8f, 1.8f}, 0.3f), kNavy, {0, 0.1f, -0.4f}},
              {mesh::Cylinder(0.28f, kHub.y), kWhite, {0, kHub.y / 2, -0.9f}}});
    AddModel(head, "Cage",
             {{mesh::Torus(kRadius, 0.28f), kBlue, {}, {90, 0, 0}},
              {mesh::Capsule(0.7f, 2), kBlue, kForward * -0.8f, {90, 0, 0}}});
    Pieces blades{{mesh::Sphere(0.5f), kYellow, kForward * 0.4f}};
    for (const float degrees : {0.f, 90.f, 180.f, 270.f}) {
        // A blade is modelled pointing up and then turned round the hub. Those at 0 and 180
        // degrees are yellow, the other two orange.
        const Quat turn = Euler(0, 0, degrees);
        blades.push_back({mesh::Sphere(0.8f),
                          int(degrees) % 180 ? kOrange : kYellow,
                          turn * Vec3{0, 1, 0.3f},
                          ToEuler(turn * Euler(15, 35, 0)),
                          {0.8f, 1, 0.14f}});
    }
    KeepTurning(AddModel(head, "Blades", blades).gameObject, kForward, 0.45f);
    ParticleSettings wind = fx::Wind({kRadius * 1.8f, 2.6f, 1}, 12);
    wind.colors = {kSky, kBlue};
    wind.size = {0.18f, 0.28f};
    AddParticles(root, "Gusts", wind, {{0, 1.7f, 1}});
    Material draught = look::Surface(kSky.WithAlpha(0.15f), Pattern::Chevrons, kSky.WithAlpha(0.6f), 2.6f);
    // The colours are mostly see-through, which needs blending to show.
    draught.blend = Blend::Transparent;
    draught.scroll = {0, 2};
    // The same 4 by 8 as the wind box and centred like it, so the marked ground is the ground
    // where the fan acts.
    AddModel(root, "Draught", mesh::Plane({kRadius * 2, kReach}), draught, {{0, 0.05f, kReach / 2}});
    AddEntryCue(*fan.windCollider, root, &SFXPlayer::whooshClip, {});
}

void BuildVacuum(GameObject& root) {
    constexpr float kRadius = 3.2f;
    // It ends 0.5 inside the drawn rim, so a ball is over the whirl before it is caught.
    auto& entry = root.Add<SphereCollider>(kRadius - 0.5f, kUp * 0.5f);
    entry.isTrigger = true;
    root.Add<CenterVacuum>().SetPower(8);
    Material whirl = look::Decal(Color::Hex(0x3A1F8F), Pattern::Portal);
    whirl.patternColor = kPurple;
    whirl.progress = -1;
    AddModel(root, "Whirl", mesh::Quad(Vec2{kRadius * 2}), whirl, {kUp * 0.05f, {90, 0, 0}});
    AddModel(root, "Rim", {{mesh::Torus(kRadius, 0.18f), kNavy}});
    // Balls come to rest against the core. Without it they would swing about the centre for ever.
    root.AddChild("Core").Add<CapsuleCollider>(0.6f, 4).material.bounceCombine = Combine::Multiply;
    Pieces funnel{{mesh::Cylinder(0.6f, 0.9f, 0.2f), kNavy, kUp * 0.4f}};
    // From bottom to top the rings widen from 0.45 to 1.53 and move off the axis by up to 0.28,
    // each 80 degrees further round. Turning about the axis therefore makes the funnel sway.
    for (int i = 0; i < 5; ++i)
        funnel.push_back({mesh::Torus(0.45f + 0.27f * float(i), 0.26f), i % 2 ? kPink : kPurple,
                          AngleAxis(80 * float(i), kUp) * Vec3{0.07f * float(i), 1.05f + 0.52f * float(i), 0}});
    KeepTurning(AddModel(root, "Funnel", funnel).gameObject, kUp, 0.6f);
    AddEntryCue(entry, root, &SFXPlayer::humClip, {});
}

/// A mallet that hangs from a gantry, drawn back, and swings through the marked square.
void BuildPusher(GameObject& root) {
    constexpr float kSide = 4, kTop = 5, kPostX = kSide / 2 + 0.4f;
    auto& pusher = root.Add<PusherObstacle>();
    pusher.ballCollider = root.Add<BoxCollider>(Vec3{kSide, 3, kSide});
    pusher.ballCollider->isTrigger = true;
    // The outline is drawn upright with its tip at +y. The turn of 90 degrees about x below lays
    // it flat with the tip towards +Z.
    const MeshPtr arrow =
        mesh::Extrude({{0, 1.5f}, {1.4f, 0}, {0.6f, 0}, {0.6f, -1.4f}, {-0.6f, -1.4f}, {-0.6f, 0}, {-1.4f, 0}}, 0.1f);
    Pieces frame{Slab(mesh::RoundedRectOutline(Vec2{kSide}, 0.6f), 0.05f, kGreen),
                 {arrow, kWhite, kUp * 0.04f, {90, 0, 0}},
                 {mesh::Cylinder(0.2f, kPostX * 2), kSilver, kUp * kTop, {0, 0, 90}}};
    for (const float x : {-kPostX, kPostX}) {
        frame.push_back({mesh::Cylinder(0.24f, kTop), kWhite, {x, kTop / 2, 0}});
        frame.push_back({mesh::Sphere(0.45f), kGreen, {x, kTop, 0}});
        MakeObstacle(AddChild(root, "Post", {kRight * x}).Add<CapsuleCollider>(0.24f, 6));
    }
    AddModel(root, "Frame", frame);
    // The origin is the pivot at the crossbar, 5 above the ground. The head's bands reach 3.9 +
    // 0.98 = 4.88 below it, so the mallet clears the ground by 0.12 when it hangs straight down.
    Pieces mallet{{mesh::Cylinder(0.18f, 3.4f), kYellow, kUp * -1.7f},
                  {mesh::Cylinder(0.85f, 2.8f, 0.2f), kRed, kUp * -3.9f, {0, 0, 90}}};
    for (const float x : {-1.5f, 1.5f})
        mallet.push_back({mesh::Cylinder(0.98f, 0.6f, 0.22f), kYellow, {x, -3.9f, 0}, {0, 0, 90}});
    Transform& arm = AddModel(root, "Mallet", mallet, {kUp * kTop}).transform;
    pusher.animator = root.Add<Animator>();
    // Positive angles hold the head on the -Z side, where the balls come from, so it waits drawn
    // back between 50 and 68 degrees.
    pusher.animator->AddState("Idle", 1.4f)
        .Rotation(arm, {{0, {50, 0, 0}}, {0.7f, {68, 0, 0}}, {1.4f, {50, 0, 0}}})
        .Loop();
    // Starts at 15 degrees, almost at the bottom of the swing, so the blow comes at once. It
    // passes through the marked square to -55 in 0.12 seconds, then returns to 50, where "Idle"
    // begins.
    pusher.animator->AddState("Push", 0.6f)
        .Rotation(arm, {{0, {15, 0, 0}}, {0.12f, {-55, 0, 0}, Ease::OutQuad}, {0.6f, {50, 0, 0}}});
    pusher.animator->AddTransition({.from = "Push", .to = "Idle"});
    AddEntryCue(*pusher.ballCollider, root, &SFXPlayer::bumpClip, {fx::Stars(kYellow, 5)});
}

void BuildWindow(GameObject& root) {
    constexpr float kWidth = 5, kPaneHeight = 2.4f, kTop = 5.1f, kPostX = kWidth / 2 + 0.3f;
    Pieces frame{{mesh::RoundedBox({kWidth + 1.8f, 0.8f, 1.2f}, 0.3f), kOrange, kUp * kTop},
                 Slab(mesh::RoundedRectOutline({kWidth, 1.2f}, 0.1f), 0.04f, kYellow)};
    for (const float x : {-kPostX, kPostX}) {
        frame.push_back({mesh::RoundedBox({0.7f, kTop, 0.9f}, 0.25f), kOrange, {x, kTop / 2, 0}});
        // The posts' inner faces are at 2.45 and the pane's edges at 2.5, so there is no gap
        // beside the pane.
        MakeObstacle(AddSolidBox(root, "Post", {0.7f, kTop, 0.9f}, {{x, kTop / 2, 0}}));
    }
    AddModel(root, "Frame", frame);
    BoxCollider& pane = AddSolidBox(root, "Pane", {kWidth, kPaneHeight, 0.7f}, {kUp * (kPaneHeight / 2)});
    MakeObstacle(pane);
    Pieces sash;
    // Each turn adds one bar across and one upright: at the lower and left edges, through the
    // middle, and at the upper and right edges. The middle bar across is thinner.
    for (const float share : {-1.f, 0.f, 1.f}) {
        sash.push_back({mesh::RoundedBox({kWidth, share == 0 ? 0.14f : 0.34f, 0.45f}, 0.07f), kWhite,
                        kUp * share * (kPaneHeight / 2 - 0.17f)});
        sash.push_back(
            {mesh::RoundedBox({0.26f, kPaneHeight, 0.42f}, 0.07f), kWhite, kRight * share * (kWidth / 2 - 0.15f)});
    }
    // The sash and the glass hang from the pane's collider, which is also the object given to the
    // rule, so the picture and the solid box move together.
    AddModel(pane.gameObject, "Sash", sash);
    AddModel(pane.gameObject, "Glass", mesh::Box({kWidth, kPaneHeight - 0.2f, 0.15f}), look::Glass(kBlue, 0.65f));
    root.Add<WindowObstacle>().windowObject = pane.transform;
    Cue& cue = AddCue(root, &SFXPlayer::impactClip, {fx::Sparks(kWhite, 6)});
    // The pane is solid, so this listens for collisions and not for a trigger, and the sparks fly
    // from the point that was hit.
    pane.CollisionEntered().Subscribe(cue, [&cue](const Collision& hit) { cue.Play(hit.point); });
}

MeshPtr GrassMesh(float side) {
    constexpr int kRows = 30;
    const MeshPtr blade = mesh::Lathe({{0.2f, 0}, {0, 1}}, 4);
    // A fixed seed gives the same field on every run. Each blade draws its numbers in turn, so one
    // draw more or less changes all the blades after it.
    RandomGenerator random(7);
    Pieces blades;
    for (int i = 0; i < kRows * kRows; ++i) {
        // Blade i has its own cell in a grid of 30 by 30, and the shift of at most 0.45 of a cell
        // keeps it there. With a side of 12.2, blade 31 is in column 1, row 1, around (-5.49,
        // -5.49). The division i / kRows has to stay a whole one.
        const Vec2 at =
            (Vec2{i % kRows, i / kRows} + 0.5f + random.InsideUnitCircle() * 0.45f) * (side / kRows) - side / 2;
        const Color green = Lerp(Color::Hex(0x3DB82E), Color::Hex(0xA6F04A), random.Value());
        blades.push_back({blade,
                          green,
                          {at.x, 0, at.y},
                          {random.Range(0.f, 18.f), random.Range(0.f, 360.f), 0},
                          {1, random.Range(0.6f, 1.05f), 1}});
        // This gives 40 flowers. As 23 is odd, i is even and odd by turns, so white and pink
        // alternate; and as 23 shares no factor with 30, the flowers spread over all the columns.
        if (i % 23 == 0)
            blades.push_back(
                {mesh::Lathe({{0, -0.1f}, {0.22f, 0}, {0, 0.1f}}, 6), i % 2 ? kWhite : kPink, {at.x, 0.95f, at.y}});
    }
    return mesh::Combine(blades);
}

void BuildGrass(GameObject& root) {
    // Built once and shared by all the fields, since it combines 900 blades. The smaller side
    // leaves a margin of 0.15 within the road's edges.
    static const MeshPtr blades = GrassMesh(kRoadWidth - 0.3f);
    auto& area = root.Add<GrassArea>();
    area.ballCollider = AddTriggerBox(root, "Field", {kRoadWidth, 3, kRoadWidth});
    Material grass = look::Matte(kWhite), ground = look::Matte(Color::Hex(0x45B52F));
    grass.accentColor = ground.accentColor = Color::Hex(0xD6F58A);
    area.grassMat = AddModel(root, "Grass", blades, grass, {kUp * 0.05f});
    area.grassMat->gameObject.SetLayer(layer::kGrass);
    area.grassGroundMat = AddModel(root, "Ground", mesh::Plane(Vec2{kRoadWidth}), ground, {kUp * 0.04f});

    GameObject& eye = AddChild(root, "MaskCamera", {kUp * 10.f, {90, 0, 0}});
    // Switched off before the camera is added, so that it does not start to draw by itself.
    eye.SetActive(false);
    area.camera = eye.Add<Camera>();
    // Half the height of the view, so the camera sees 12.5 from edge to edge, exactly the field
    // below it.
    area.camera->orthographicSize = kRoadWidth / 2;
    // It sees only what is on the mask layer. The grass itself is on another layer and stays out
    // of the picture.
    area.camera->cullingMask = LayerBit(layer::kGrassMask);
    area.camera->background = kWhite.WithAlpha(0);
    AddEntryCue(*area.ballCollider, root, &SFXPlayer::whooshClip, {fx::Debris({kGreen, Lighter(kGreen)}, 6)});
}

}  // namespace

// Ids and names have to be unique or AddItem throws, but a feature may repeat: the bumper and the
// mushroom share one.
void AddForceItems() {
    AddItem(340, "road-bump", BuildRoadBump, {.feature = "road_bump"});
    AddItem(341, "bumper", BuildBumper, {.feature = "bumper", .isPoolable = true});
    AddItem(342, "mushroom", BuildMushroom, {.feature = "bumper"});
    AddItem(343, "speeder", BuildSpeeder, {.feature = "speeder", .isPoolable = true});
    AddItem(344, "fan", BuildFan, {.feature = "fan"});
    AddItem(345, "vacuum", BuildVacuum, {.feature = "vacuum"});
    AddItem(346, "pusher", BuildPusher, {.feature = "pusher"});
    AddItem(347, "button", [](GameObject& root) { root.Add<ButtonTrigger>().button = AddFloorButton(root, kRed); });
    AddItem(348, "window", BuildWindow, {.feature = "window"});
    AddItem(349, "grass", BuildGrass, {.feature = "grass"});
}

}  // namespace vorrkal
