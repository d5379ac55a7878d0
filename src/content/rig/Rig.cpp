/*
 * Assembles the player's rig: the thrower, the follower, the aiming lines and markers, the
 * controller that ties them together, and the camera. AddRig creates the parts in dependency
 * order, and each later step links to components or transforms made earlier. The camera gets its
 * own branch under the root and is tied to the rig by a target transform, not by parenting.
 * InstallTuning is separate: it writes to shared singletons, and AddRig does not call it.
 */
#include "content/rig/Rig.h"

#include "content/art/Models.h"
#include "content/ui/Theme.h"
#include "session/GameConfigs.h"
#include "session/Layers.h"
#include "session/camera/CameraFeedback.h"
#include "session/camera/CameraMovement.h"
#include "session/camera/Follower.h"
#include "session/throwing/AimMarkers.h"
#include "session/throwing/IndicatorHandler.h"
#include "session/throwing/MovementController.h"
#include "session/throwing/Thrower.h"

namespace vorrkal {
namespace {

constexpr Vec3 kStart{0, 0.5f, 1};
constexpr Color kAimColor = Color::Hex(0xFF3D6E);

LineRenderer& AddAimLine(GameObject& parent, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    auto& line = object.Add<LineRenderer>();
    // The first two stops are the same colour, so the line holds it before fading towards
    // translucent orange.
    line.colors = {{kAimColor, kAimColor, theme::kOrange.WithAlpha(0.55f)}};
    line.startWidth = 0.42f;
    line.endWidth = 0.5f;
    line.dotSpacing = 0.85f;
    line.dotSpeed = 2.5f;
    line.liesFlat = true;

    auto& controller = object.Add<LineRendererController>();
    // The controller sits on the same object as its line and carries a second, blue set of colours
    // beside the line's own.
    controller.lineRenderer = line;
    controller.newLineColors = {{theme::kSky.WithAlpha(0.6f), theme::kBlue.WithAlpha(0.1f)}};
    return line;
}

// Serves any component that has `balls` and `newIndicatorBallMat`. The markers are created without
// a position, so they start at the parent's origin.
template <class Markers>
Markers& AddMarkerBalls(GameObject& parent, std::string name, int count) {
    auto& markers = parent.AddChild(std::move(name)).Add<Markers>();
    for (int i = 0; i < count; ++i)
        markers.balls.emplace_back(
            AddModel(markers.gameObject, "Marker", mesh::Sphere(0.4f), look::Glass(kAimColor, 0.6f)));
    // One blue material is made for the whole set, while the markers themselves start in the aim
    // colour.
    markers.newIndicatorBallMat = MakeMaterial(look::Glass(theme::kBlue, 0.6f));
    return markers;
}

/// Returns the indicator, whose parent turns about the ball.
Transform& AddAimRoot(GameObject& rig, std::string name) {
    // The offset of 1.2 makes the indicator swing on a circle of that radius when its root turns.
    // The root stays reachable through Parent(), which AddController relies on.
    return AddChild(rig.AddChild(std::move(name)), "Indicator", {{0, 0, -1.2f}}).transform;
}

IndicatorHandler& AddIndicator(GameObject& rig) {
    auto& handler = rig.Add<IndicatorHandler>();
    handler.indicator = AddAimRoot(rig, "Root");
    handler.leftIndicator = AddAimRoot(rig, "LeftRoot");
    handler.rightIndicator = AddAimRoot(rig, "RightRoot");

    // The lines hang from the rig and not from an aim root, so turning a root does not turn them
    // as well.
    GameObject& lines = rig.AddChild("Lines");
    handler.lineBase = lines;
    handler.throwPowerLine = AddAimLine(lines, "AimLine");
    handler.spreadLeftLine = AddAimLine(lines, "LeftLine");
    handler.spreadRightLine = AddAimLine(lines, "RightLine");
    handler.multipleShotBalls = AddMarkerBalls<MultipleShotBalls>(lines, "MultipleShotBalls", 3);
    handler.wallmultiplierBalls = AddMarkerBalls<WallMultiplierBalls>(lines, "WallMultiplierBalls", 5);
    return handler;
}

void AddController(GameObject& rig, IndicatorHandler& aim) {
    auto& controller = rig.Add<MovementController>();
    // Follower and Thrower are only looked up here, so AddRig must have added them to the rig
    // before this call.
    controller.follower = rig.Get<Follower>();
    controller.thrower = rig.Get<Thrower>();
    controller.indicatorHandler = aim;
    controller.powerCalculator = rig.Add<PowerCalculator>();
    controller.powerCalculator->powerIndicator = rig.AddChild("PowerIndicator").transform;
    controller.indicator = aim.indicator;
    controller.leftIndicator = aim.leftIndicator;
    controller.rightIndicator = aim.rightIndicator;
    // Each root is taken as the indicator's direct parent. An object put between the two would
    // become what the controller holds as the root.
    controller.root = aim.indicator->Parent();
    controller.leftRoot = aim.leftIndicator->Parent();
    controller.rightRoot = aim.rightIndicator->Parent();
}

GameObject& AddSpeedLines(GameObject& camera) {
    Material streaks = look::Decal(theme::kWhite.WithAlpha(0.7f), Pattern::Streaks);
    // Without depth test or fog, the road's geometry can't hide the streaks and distance can't
    // tint them.
    streaks.depthTest = streaks.fog = false;
    streaks.scroll = {0, 2.5f};
    // At distance 1 a 70-degree view spans 2 * tan(35) = 1.4, so a quad of 2 by 2.8 reaches past
    // its edges. Widening the camera's field of view may call for a larger quad.
    GameObject& lines = AddModel(camera, "SpeedLines", mesh::Quad(), streaks, {{0, 0, 1}, {}, {2, 2.8f, 1}}).gameObject;
    lines.SetActive(false);
    return lines;
}

CameraMovement& AddCamera(GameObject& root, Transform& target) {
    // The movement sits on the outer object and the camera on a child, so the fixed tilt below is
    // kept apart from the outer object's own rotation.
    auto& movement = root.AddChild("CameraRig").Add<CameraMovement>();
    auto& camera = movement.gameObject.AddChild("MainCamera").Add<Camera>();
    // The rig looks at the ball. Tilted up from there, the view has the ball low on the screen and the road above it.
    camera.transform.SetLocalEulerAngles({-6, 0, 0});
    camera.fieldOfView = 70;
    camera.topInset = theme::kHudTop;
    camera.cullingMask = ~layer::kOffScreen;
    movement.camera = camera;
    movement.speedShader = AddSpeedLines(camera.gameObject);
    movement.target = target;
    return movement;
}

}  // namespace

void InstallTuning() {
    GameConfigs& configs = GameConfigs::Instance();
    configs.inputSpeed = 18;
    configs.indicatorDistance = 24;
    // On a bend the aim at rest, and so the view, heads for the road ahead instead of the rail; and however far the
    // finger goes, it never aims back down the road.
    configs.aimLookAhead = 20;
    configs.aimClamp = 70;
    // LayerBit turns each layer number into a mask bit, so that the three can be joined with a
    // bitwise or.
    configs.indicatorLayerMask = LayerBit(layer::kWall) | LayerBit(layer::kObstacle) | LayerBit(layer::kMultiplierWall);
    // Replaces the whole struct, so a field not named here falls back to its default instead of
    // keeping an earlier value.
    configs.designedCamera = {.distance = 15, .height = 14, .damping = 7, .centerLerp = 0.75f};

    using enum ShakeTypes;
    CameraFeedback::Instance().shakeDatas = {{Soft, 0.12f, 0.07f},   {Medium, 0.16f, 0.13f}, {Large, 0.3f, 0.28f},
                                             {Success, 0.3f, 0.15f}, {Fail, 0.3f, 0.22f},    {XLarge, 0.5f, 0.45f}};
}

Rig AddRig(GameObject& root) {
    GameObject& rig = AddChild(root, "Rig", {kStart});
    auto& thrower = rig.Add<Thrower>();
    auto& follower = rig.Add<Follower>();
    follower.cameraRoot = rig.AddChild("CameraRoot").transform;
    follower.cameraTarget = follower.cameraRoot->gameObject.AddChild("CameraTarget").transform;

    // The indicator must exist before the follower and the controller can be pointed at it.
    IndicatorHandler& aim = AddIndicator(rig);
    follower.indicator = aim.indicator;
    AddController(rig, aim);
    // The camera comes last because it needs the follower's target. It is added to `root`, so the
    // rig's motion does not carry it along directly.
    return {thrower, AddCamera(root, *follower.cameraTarget)};
}

}  // namespace vorrkal
