/*
 * Builds a coin, a magnet gate and a pair of pipes that bring balls to the road. Each recipe adds
 * a game component to the root and stores references to its models, triggers and effects in that
 * component's fields. For the pipes, a button and a trigger line share one controller. The balls
 * seen inside a pipe are display only: they circle all the time, and the animator moves the window
 * in which they show.
 */
#include "content/items/ZoneKit.h"
#include "level/items/pickups/Coin.h"
#include "level/items/pickups/MagnetArea.h"
#include "level/items/pickups/SidePipeController.h"

namespace vorrkal {
namespace {

using namespace theme;

void BuildCoin(GameObject& root) {
    auto& coin = root.Add<Coin>();
    root.Add<SphereCollider>(1, kUp * 0.7f).isTrigger = true;
    GameObject& model = root.AddChild("Coin");
    Material gold = look::Glossy(kWhite);
    gold.emission = Color::Hex(0x301C00);
    AddModel(model, "Model",
             mesh::Combine({{mesh::Cylinder(0.9f, 0.24f), Color::Hex(0xFFA80F), {}, {90, 0, 0}},
                            {mesh::Torus(0.88f, 0.19f), kYellow, {}, {90, 0, 0}},
                            {mesh::Extrude(mesh::StarOutline(0.58f, 0.29f), 0.42f), Lighter(kYellow, 0.55f)}}),
             gold, {kUp * 1.3f});
    // Hangs on the model, so that it vanishes along with the coin. The effect below hangs on the
    // root and can outlast the model.
    AddShadow(model, {2.2f, 1.3f}, kUp * 0.03f);
    coin.coinObject = model;
    coin.coinParticle = AddEffect(root, {fx::Coins(5), fx::Sparks(kYellow, 10), fx::Flash(kYellow, 4)}, {kUp});
}

/// A horseshoe that stands on its two poles.
Pieces Horseshoe(float radius, float legHeight) {
    std::vector<mesh::PathPose> arc;
    // Eleven poses, 9 degrees apart, from the top of the left leg to the crown. With a radius of
    // 2.9 and legs of 1.7 they run from (-2.9, 1.7) to (0, 4.6).
    for (int degrees = 0; degrees <= 90; degrees += 9) {
        const Quat turn = AngleAxis(float(-degrees), kForward);
        arc.push_back({turn * kRight * -radius + kUp * legHeight, turn * LookRotation(kUp, -kRight)});
    }
    const MeshPtr half = mesh::Sweep(mesh::RoundedRectOutline({1.3f, 1.4f}, 0.3f), arc);
    Pieces parts{{half, kRed}, {half, kBlue, {}, {0, 180, 0}}};
    // The extra 0.2 sinks each leg 0.1 into the road and 0.1 into the arc, which leaves no gap at
    // either end.
    for (const float x : {-radius, radius})
        parts.push_back({mesh::RoundedBox({1.5f, legHeight + 0.2f, 1.4f}, 0.2f), kWhite, {x, legHeight / 2, 0}});
    return parts;
}

void BuildMagnet(GameObject& root) {
    constexpr float kRadius = 2.9f;
    auto& area = root.Add<MagnetArea>();
    area.ballCollider = AddTriggerBox(root, "Field", {kRadius * 2 + 0.6f, 3, 1.4f}, {kUp});
    area.magnetBallEnterFXPrefab = PooledEffect("MagnetEnterFX", {fx::Sparks(kSky, 6), fx::Flash(kSky, 2.5f)}, 0.5f);
    GameObject& model = AddModel(root, "Magnet", Horseshoe(kRadius, 1.7f)).gameObject;
    AddShadow(root, {9, 3}, kUp * 0.03f);

    // What shows that the magnet is live hangs on this one object, so that a single call hides it
    // once the magnet is spent.
    GameObject& charge = root.AddChild("Charge");
    // The rings run inwards: they shrink to a tenth of their size and fade in from nothing. At 1.6
    // a second and 1.3 seconds each, about two are seen at once.
    ParticleSettings rings = fx::Shockwave(kBlue, 10);
    rings.rate = 1.6f;
    rings.life = {1.3f};
    rings.sizeOverLife = {{0, 1}, {1, 0.1f}};
    rings.colorOverLife = {{kWhite.WithAlpha(0), kWhite, kWhite}};
    AddParticles(charge, "Rings", rings, {kUp * 0.08f});
    AddParticles(charge, "Sparkle", fx::Sparkle(kSky, 2.2f), {kUp * 2.f});
    GameObject& bolt = AddChild(charge, "Bolt", {kUp * 2.3f});
    bolt.Add<SpriteRenderer>(Texture::FromSvg("icons/lightning.svg"), Vec2{2.4f}).facesCamera = true;
    KeepBreathing(bolt, Vec3{1.2f}, 0.7f);

    area.onSwitchedOn.Subscribe(area, [&model] {
        PlaySound(&SFXPlayer::humClip);
        Bump(model.transform);
    });
    area.onSpent.Subscribe(area, [&charge] { charge.SetActive(false); });
}

constexpr Color kBallColors[] = {kRed, kYellow, kBlue, kPink, kOrange};
constexpr float kPipeX = kRoadWidth / 2 + 1.3f, kPipeHeight = 2.4f, kHopperZ = 7;

/// The balls that are seen to run through a pipe, on the stretch from `tail` to `head` (0 to 1).
class PipeFlow : public Component {
public:
    // While both are equal no ball shows. `AnimateFlow` first moves `head` to 1, which fills the
    // pipe, and then `tail`, which empties it from the hopper end.
    float tail = 0, head = 0;

    explicit PipeFlow(std::vector<Vec3> points) : points(std::move(points)) {
        // The balls have to be the first children, in this order, because `OnUpdate` finds them by
        // index.
        for (int i = 0; i < kCount; ++i)
            AddModel(gameObject, "Ball", mesh::Sphere(0.48f), look::Glossy(kBallColors[i % 5]))
                .gameObject.SetActive(false);
    }

private:
    static constexpr int kCount = 10;

    void OnUpdate() override {
        for (int i = 0; i < kCount; ++i) {
            // The balls are a tenth of the pipe apart and cover 0.6 of it a second, wrapping at 1.
            // When the time is 1, ball 3 is at 0.3 + 0.6 = 0.9.
            const float share = Repeat(float(i) / kCount + float(Time::Now()) * 0.6f, 1);
            Transform& ball = transform.Child(i);
            ball.gameObject.SetActive(share > tail && share < head);
            if (!ball.gameObject.IsActiveSelf()) continue;
            const float along = share * float(points.size() - 1);
            // The minimum keeps `index + 1` within the list when rounding brings `along` to the
            // last point. There must be at least two points, or the subtraction would wrap round.
            const size_t index = std::min(size_t(along), points.size() - 2);
            ball.SetLocalPosition(Lerp(points[index], points[index + 1], along - float(index)));
        }
    }

    std::vector<Vec3> points;
};

/// From the hopper along the rail, and then over it towards the road, which lies towards `inwards`.
std::vector<Vec3> PipeLine(float length, float inwards) {
    constexpr float kBend = 2.2f;
    std::vector<Vec3> points;
    // Stops short of the bend, so that no point comes twice: for a length of 21 the last straight
    // point is at 18.2 and the bend begins at 18.8.
    for (float z = 0; z < length - kBend; z += 0.7f) points.push_back({0, kPipeHeight, z});
    for (int degrees = 0; degrees <= 90; degrees += 15) {
        // Goes from 0 to 1 along the bend. Squared, it leaves most of the drop to the end: at 45
        // degrees it is 0.29, and the pipe has come down by only 0.08 out of 0.9.
        const float in = 1 - std::cos(Radians(float(degrees)));
        points.push_back({inwards * kBend * in, kPipeHeight - 0.9f * in * in,
                          length - kBend * (1 - std::sin(Radians(float(degrees))))});
    }
    return points;
}

/// A globe full of balls, which hop once the button has been pressed.
Animator& AddHopper(GameObject& pipe) {
    constexpr Vec3 kCenter{0, kPipeHeight + 2.3f, 0};
    AddModel(pipe, "Globe", mesh::Sphere(1.75f), look::Glass(kWhite, 0.22f), {kCenter});
    Pieces balls{{mesh::Sphere(), kGreen, kUp * 0.5f}};
    Around(5, [&](Quat turn, float) {
        balls.push_back({mesh::Sphere(), kBallColors[balls.size() % 5], turn * Vec3{0, -0.3f, 0.92f}});
    });
    Transform& heap = AddModel(pipe, "Heap", balls, {kCenter}).transform;
    auto& animator = heap.gameObject.Add<Animator>();
    animator.AddState("Idle", 1);
    // A full turn about both axes ends where it began, so the loop shows no seam.
    animator.AddState("Roll", 0.5f).Rotation(heap, {{0, {}}, {0.5f, {360, 360, 0}, Ease::Linear}}).Loop();
    animator.AddTransition({.to = "Roll", .trigger = SidePipe::BallAnimString});
    return animator;
}

Animator& AnimateFlow(GameObject& pipe, PipeFlow& flow, Transform& mouth, float speed) {
    // `speed` multiplies the durations, so a larger value makes both clips longer.
    const float fill = SidePipe::kTravelSeconds * speed, drain = 1.1f * speed;
    auto& animator = pipe.Add<Animator>();
    animator.AddState("Idle", 1);
    animator.AddState("Fill", fill).Value(flow, flow.head, {{0, 0}, {fill, 1, Ease::Linear}});
    // `head` is held at 1 while `tail` catches up. With a `speed` of 1 the mouth swells twice, at
    // 0.605 and 0.935 seconds out of 1.1.
    animator.AddState("Drain", drain)
        .Value(flow, flow.head, {{0, 1}})
        .Value(flow, flow.tail, {{0, 0}, {drain, 1, Ease::Linear}})
        .UniformScale(
            mouth, {{drain * 0.4f, 1}, {drain * 0.55f, 1.25f}, {drain * 0.7f, 1}, {drain * 0.85f, 1.25f}, {drain, 1}});
    animator.AddTransition({.to = "Fill", .trigger = SidePipe::FakeAnimString});
    animator.AddTransition({.to = "Drain", .trigger = SidePipe::StopAnimString, .fadeSeconds = 0.4f});
    return animator;
}

SidePipe& AddPipe(GameObject& root, float side, bool isLong) {
    const float length = isLong ? 27 : 21;
    GameObject& object = AddChild(root, "Pipe", {{side * kPipeX, 0, kHopperZ}});
    // Shared by the tube and the flow, so that the balls keep to the inside of the glass.
    const std::vector<Vec3> line = PipeLine(length, -side);
    AddModel(object, "Tube", mesh::Sweep(mesh::CircleOutline(0.68f), mesh::PathThrough(line)),
             look::Glass(kWhite, 0.4f));
    Pieces frame{{mesh::Cylinder(1.2f, 2, 0.3f), kPurple, kUp * kPipeHeight},
                 {mesh::Torus(1.15f, 0.22f), kWhite, kUp * (kPipeHeight + 0.95f)},
                 {mesh::Cylinder(0.6f, 0.4f, 0.18f), kPurple, kUp * (kPipeHeight + 4.05f)}};
    // A support every 6 units: at 0, 6, 12 and 18 for the short pipe, and one more at 24 for the
    // long one.
    for (float z = 0; z < length - 2; z += 6) {
        frame.push_back({mesh::Cylinder(0.82f, 0.6f, 0.15f), kPurple, {0, kPipeHeight, z}, {90, 0, 0}});
        frame.push_back({mesh::Cylinder(0.2f, kPipeHeight), kWhite, {0, kPipeHeight / 2 - 0.6f, z}});
        frame.push_back({mesh::RoundedBox({1.6f, 0.4f, 0.6f}), kWhite, {-side * 0.5f, -0.5f, z}});
    }
    AddModel(object, "Frame", frame);

    auto& pipe = object.Add<SidePipe>();
    pipe.isLongPipe = isLong;
    GameObject& exit = AddChild(object, "ExitParent", {line.back(), {0, -side * 90, 0}});
    pipe.exitParentTransform = exit.transform;
    // Takes back the height of the pipe's end, so that this point lies one ball radius above the
    // road, 0.9 out from the mouth.
    pipe.exitTransform = AddChild(exit, "Exit", {{0, Ball::kRadius - line.back().y, 0.9f}}).transform;
    auto& mouth = AddModel(exit, "Mouth",
                           {{mesh::Cylinder(1, 1.1f, 0.2f), kPurple, {}, {125, 0, 0}},
                            {mesh::Cylinder(0.72f, 1.14f), kInk, {}, {125, 0, 0}}});
    pipe.ballAnimator = AddHopper(object);
    pipe.animator = AnimateFlow(object, object.AddChild("Flow").Add<PipeFlow>(line), mouth.transform,
                                isLong ? SidePipe::kLongPipeSpeed : 1);
    return pipe;
}

void BuildSidePipes(GameObject& root) {
    auto& set = root.Add<SidePipeController>();
    set.spawnBallAmount = 4;
    set.ballThrowForce = 7;
    set.delayBetweenBalls = 0.2f;
    set.sidePipes = {AddPipe(root, -1, false), AddPipe(root, 1, true)};

    auto& button = root.AddChild("Button").Add<SidePipeButton>();
    button.sidePipeController = set;
    button.button = AddFloorButton(button.gameObject, kGreen);
    button.greenButtonRenderer = button.button.cap->gameObject.Get<MeshRenderer>();
    button.closedButtonMat = MakeMaterial(look::Plastic(kGrey));
    set.buttonTransform = button.transform;

    GameObject& line = AddTriggerBox(root, "ThrowTrigger", {kRoadWidth, 4, 1}, {{0, 1, kHopperZ}}).gameObject;
    line.Add<SidePipeThrowTrigger>().sidePipeController = set;
    set.throwTriggerTransform = line.transform;
}

}  // namespace

void AddPickupItems() {
    AddItem(300, "coin", BuildCoin, {.feature = "coin", .isPoolable = true, .preload = 10});
    AddItem(301, "magnet", BuildMagnet, {.feature = "magnet"});
    AddItem(302, "side-pipes", BuildSidePipes, {.feature = "side_pipes"});
}

}  // namespace vorrkal
