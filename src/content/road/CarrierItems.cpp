// The road pieces that carry the balls off the road and give them back: the helix tower and the fan.
#include "content/art/Colliders.h"
#include "content/art/Particles.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Motion.h"
#include "content/ui/Theme.h"
#include "roads/ramp/Ramp.h"
#include "roads/spiral/SpiralCarriers.h"

namespace vorrkal {
namespace {

// The helix tower: a funnel into a walled track that winds down about a striped column, a turn and a quarter, and
// leaves heading left. Its helix keeps the world's axes, so the piece is laid only on a road heading forward.
constexpr float kFunnelLength = 6, kTrackWidth = 4;
constexpr float kHelixRadius = 8, kHelixDrop = 10, kHelixTurns = 1.25f;
/// A quarter circle from the funnel's end, dropping the helix's height.
const RoadCurve kHelixCurve = {{0, 0, kFunnelLength + kHelixRadius * 0.5523f},
                               {-kHelixRadius * (1 - 0.5523f), -kHelixDrop, kFunnelLength + kHelixRadius},
                               {-kHelixRadius, -kHelixDrop, kFunnelLength + kHelixRadius}};

Helix TowerHelix() { return {.radius = kHelixRadius, .repeat = kHelixTurns, .length = kHelixDrop, .offset = 0.75f}; }

/// Poses of a track whose ground lies a ball's radius below the helix.
std::vector<mesh::PathPose> TrackPoses(const Helix& helix, Vec3 at, int count) {
    std::vector<mesh::PathPose> poses;
    const std::vector<Vec3> points = helix.Samples(count);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 ahead = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        poses.push_back({at + points[i] - kUp * Ball::kRadius, LookRotation(ahead)});
    }
    return poses;
}

/// A striped post on the axis. It ends halfway down, below the camera's line of sight over the axis, which the rig
/// keeps behind the leading ball wherever it rides.
void AddColumn(GameObject& root, Vec3 axis) {
    constexpr float kFoot = -kHelixDrop - 1, kTop = -kHelixDrop / 2;
    Material stripes = look::Surface(theme::kWhite, Pattern::Hazard, theme::kPink, 1.6f);
    AddModel(root, "Pole", mesh::Cylinder(1, kTop - kFoot, 0.3f), stripes, {{axis.x, (kTop + kFoot) / 2, axis.z}});
    AddModel(root, "Knob", mesh::Sphere(1.6f), look::Glossy(theme::kPink), {{axis.x, kTop, axis.z}});
}

/// The tower stands on a round plinth, and its track on posts, so that it reads as a tower and not a loop in the air.
/// No post stands where the track passes over itself, nor stands in a ball's way.
void AddStand(GameObject& root, const Helix& helix, Vec3 axis) {
    constexpr float kPlinthTop = -kHelixDrop - 1, kPlinthHeight = 1.6f;
    constexpr size_t kPostEvery = 8;  ///< Samples, of five degrees or so.
    AddModel(root, "Plinth",
             {{mesh::Cylinder(kHelixRadius + 3, kPlinthHeight, 0.4f),
               Color::Hex(0x8E97C4),
               {axis.x, kPlinthTop - kPlinthHeight / 2, axis.z}},
              {mesh::Torus(kHelixRadius + 3, 0.3f), theme::kWhite, {axis.x, kPlinthTop, axis.z}}});
    const float turns = helix.repeat * 360;
    const std::vector<Vec3> points = helix.Samples(int(turns / 5));
    std::vector<mesh::Piece> posts;
    for (size_t i = 0; i < points.size(); ++i) {
        const float degrees = turns * float(i) / float(points.size() - 1);
        const bool overPassed = degrees < 360 && degrees + 360 <= turns + 10;
        if (overPassed || i % kPostEvery != kPostEvery / 2) continue;
        const Vec3 top = axis + points[i] - kUp * (Ball::kRadius + 0.3f);
        const float height = top.y - kPlinthTop;
        posts.push_back({mesh::Cylinder(0.3f, height), theme::kSilver, {top.x, kPlinthTop + height / 2, top.z}});
    }
    if (!posts.empty()) AddModel(root, "Posts", posts);
}

void BuildHelix(GameObject& root) {
    AddRoadFloor(root, RoadCurve::Straight({0, 0, kFunnelLength}), kRoadWidth, kTrackWidth);
    const Vec3 axis{-kHelixRadius, Ball::kRadius, kFunnelLength};
    GameObject& tower = AddChild(root, "Tower", {axis});
    auto& carrier = tower.Add<SpiralMovement>();
    carrier.helix = TowerHelix();
    // The pull closes a fifth of the gap to a ball's point each step, so at some eighteen units a second it rides about
    // two units behind it; the ride takes three and a half seconds.
    carrier.speed = 0.28f;
    carrier.power = 500;
    carrier.enterCollider = AddTriggerBox(root, "Entry", {kRoadWidth, 3, 2}, {{0, 1.5f, 1}});
    carrier.throwPoint = AddChild(root, "Throw", {kHelixCurve.end + kUp, {0, -90, 0}}).transform;
    AddRoadFloor(AddChild(root, "Track", {}), TrackPoses(carrier.helix, axis, 64), kTrackWidth);
    AddColumn(root, axis);
    AddStand(root, carrier.helix, axis);
}

// The fan: a grate at the road's edge of a chasm blows the balls up in an arc and sets them down across it.
constexpr float kFanLength = 40, kFanAt = 11, kChasmFrom = 16, kChasmTo = 28;

void AddFanLooks(FanZone& fan, GameObject& root) {
    AddModel(root, "Grate", mesh::RoundedBox({kRoadWidth - 1.5f, 0.3f, 5}, 0.1f),
             look::Surface(theme::kGrey, Pattern::Bands, theme::kNavy, 0.5f), {{0, 0.1f, kFanAt}});
    GameObject& rotor = AddChild(root, "Rotor", {{0, 0.3f, kFanAt}, {90, 0, 0}});
    auto& blades =
        AddModel(rotor, "Blades", mesh::Quad({5, 5}), look::Decal(theme::kWhite.WithAlpha(0.8f), Pattern::Rays));
    auto& spin = blades.gameObject.Add<kit::Spin>(360.f);
    spin.SetEnabled(false);
    // The updraft as streaks that rush up off the grate and bend over the chasm, not as a sheet.
    GameObject& wind = AddChild(root, "Wind", {});
    for (const auto& [tilt, speed] : {std::pair{-80.f, 16.f}, {-55.f, 13.f}}) {
        ParticleSettings gust = fx::Wind({kRoadWidth - 2.5f, 4, 0.5f}, speed);
        gust.rate = 45;
        gust.size = {0.16f, 0.28f};
        gust.stretch = 0.22f;
        AddParticles(wind, "Gust", gust, {{0, 0.6f, kFanAt}, {tilt, 0, 0}});
    }
    wind.SetActive(false);
    fan.onShowElements.Subscribe(fan, [&wind, &spin] {
        wind.SetActive(true);
        spin.SetEnabled(true);
    });
    fan.onHideElements.Subscribe(fan, [&wind, &spin] {
        wind.SetActive(false);
        spin.SetEnabled(false);
    });
}

void BuildFan(GameObject& root) {
    AddRoadFloor(root, RoadCurve::Straight({0, 0, kChasmFrom}));
    AddRoadFloor(AddChild(root, "Landing", {{0, 0, kChasmTo}}), RoadCurve::Straight({0, 0, kFanLength - kChasmTo}));
    AddModel(root, "Chasm", mesh::Quad({kRoadWidth, kChasmTo - kChasmFrom}),
             look::Glossy(theme::kNavy, Pattern::Waves, theme::kSky, theme::kWhite),
             {{0, -3, (kChasmFrom + kChasmTo) / 2}, {90, 0, 0}});
    GameObject& body = AddChild(root, "Fan", {});
    auto& fan = body.Add<FanZone>();
    // Half a progress a second over an arc of some thirty units: the balls keep up with it below the speed cap.
    fan.speed = 0.55f;
    fan.curve = {{0, 1}, {1, 1}};
    fan.enterCollider = AddTriggerBox(body, "Updraft", {kRoadWidth, 3, 3}, {{0, 1.5f, kFanAt - 2}});
    fan.startPoint = AddChild(body, "Start", {{0, Ball::kRadius, kFanAt}}).transform;
    fan.vertexPoint = AddChild(body, "Vertex", {{0, 16, (kChasmFrom + kChasmTo) / 2}}).transform;
    fan.endPoint = AddChild(body, "End", {{0, 1.5f, kChasmTo + 5}}).transform;
    AddFanLooks(fan, body);
}

}  // namespace

void AddCarrierRoadItems() {
    using enum RoadTurnType;
    AddRoadItem(35, "road-helix", BuildHelix);
    AddRoadPieceKind(
        {.name = "helix", .types = {std::nullopt, ForwardNewSpiral, std::nullopt}, .turn = -1, .widePrefab = 35},
        kHelixCurve);
    AddRoadItem(37, "road-fan", BuildFan);
    AddRoadPieceKind({.name = "fan", .types = {LeftUpRamp, ForwardUpRamp, RightUpRamp}, .widePrefab = 37},
                     RoadCurve::Straight({0, 0, kFanLength}));
}

}  // namespace vorrkal
