#include "content/art/Colliders.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Theme.h"
#include "engine/physics/Collider.h"
#include "level/data/ObstacleItem.h"
#include "roads/ramp/Ramp.h"

namespace vorrkal {
namespace {

constexpr float kLength = 40;
constexpr float kTakeOff = 14, kLanding = 26;  // The gap lies between.
constexpr float kRampHeight = 2, kRampLength = 8;

void AddWedge(GameObject& ramp) {
    const float pitch = glm::degrees(std::atan2(kRampHeight, kRampLength));
    const float slant = std::hypot(kRampHeight, kRampLength);
    Material stripes = look::Surface(theme::kOrange, Pattern::Chevrons, theme::kYellow, 2);
    AddModel(ramp, "Wedge", mesh::RoundedBox({kRoadWidth - 1, 0.4f, slant}, 0.15f), stripes,
             {{0, kRampHeight / 2, kTakeOff - kRampLength / 2}, {-pitch, 0, 0}});
    for (const float side : {-1.f, 1.f})
        AddModel(ramp, "Cheek",
                 {{mesh::RoundedBox({0.5f, kRampHeight + 0.6f, 1}, 0.2f),
                   theme::kWhite,
                   {side * (kRoadWidth / 2 - 0.25f), kRampHeight / 2, kTakeOff - 0.5f}}});
}

void BuildRamp(GameObject& root) {
    AddRoadFloor(root, RoadCurve::Straight({0, 0, kTakeOff}));
    AddRoadFloor(AddChild(root, "Landing", {{0, 0, kLanding}}), RoadCurve::Straight({0, 0, kLength - kLanding}));

    GameObject& body = AddChild(root, "Ramp", {});
    AddWedge(body);
    auto& ramp = body.Add<Ramp>();
    // Measured along the road, so that the ramp is switched off once the swarm is far past it.
    body.Add<ObstacleItem>();
    // One progress a second along a jump of some twenty units: the balls keep up with it at the speed cap.
    ramp.speed = 1;
    ramp.curve = {{0, 1}, {1, 1}};
    ramp.combineCurve = {{0, 0}, {1, 0.1f}};
    GameObject& entry = AddChild(body, "Entry", {{0, 1, kTakeOff - kRampLength + 1}});
    auto& trigger = entry.Add<BoxCollider>(Vec3{kRoadWidth, 3, 2});
    trigger.isTrigger = true;
    ramp.enterCollider = trigger;
    ramp.startPoint = AddChild(body, "Start", {{0, kRampHeight + 0.5f, kTakeOff - 1}}).transform;
    ramp.vertexPoint = AddChild(body, "Vertex", {{0, 9, (kTakeOff + kLanding) / 2}}).transform;
    ramp.endPoint = AddChild(body, "End", {{0, 0.5f, kLanding + 4}}).transform;
}

}  // namespace

void AddRampItems() {
    using enum RoadTurnType;
    AddRoadItem(57, "road-ramp", BuildRamp);
    AddRoadPieceKind({.name = "ramp", .types = {LeftRamp, ForwardRamp, RightRamp}, .widePrefab = 57},
                     RoadCurve::Straight({0, 0, kLength}));
}

}  // namespace vorrkal
