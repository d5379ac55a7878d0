#include "content/art/Colliders.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Theme.h"
#include "engine/physics/Collider.h"
#include "roads/spiral/SpiralRoad.h"

namespace vorrkal {
namespace {

/// A walled road that swings left and right as it drops ten units over forty.
const RoadCurve kSpiralCurve{{-9, -3, 13}, {9, -7, 27}, {0, -10, 40}};
constexpr float kMarkerDepth = 1.5f;

void AddMarker(GameObject& root, SpiralRoadController& road, SpiralRoadMarker::Role role, float t) {
    GameObject& marker =
        AddChild(root, "Marker", {kSpiralCurve.PointAt(t) + kUp, ToEuler(LookRotation(kSpiralCurve.HeadingAt(t)))});
    marker.Add<BoxCollider>(Vec3{kRoadWidth, 3, kMarkerDepth}).isTrigger = true;
    auto& rule = marker.Add<SpiralRoadMarker>();
    rule.role = role;
    rule.road = road;
}

/// Chevrons on the ground that show which way the balls are pushed.
void AddArrows(GameObject& root, float t) {
    Material arrows = look::Surface(theme::kSky, Pattern::Chevrons, theme::kWhite, 2.4f);
    arrows.scroll = {0, 0.8f};
    AddModel(root, "Arrows", mesh::Plane({kRoadWidth - 3, 4}), arrows,
             {kSpiralCurve.PointAt(t) + kUp * 0.06f, ToEuler(LookRotation(kSpiralCurve.HeadingAt(t)))});
}

void BuildSpiralRoad(GameObject& root) {
    AddRoadFloor(root, kSpiralCurve);
    auto& road = root.Add<SpiralRoadController>();
    using enum SpiralRoadMarker::Role;
    // Down the whole piece, then, past its middle, along its end; the walls turn the balls through the bends.
    for (const Vec3 way : {Normalized(kSpiralCurve.end), kSpiralCurve.HeadingAt(1)})
        road.AddExit(AddChild(root, "Exit", {{}, ToEuler(LookRotation(way))}).transform);
    AddMarker(root, road, Enter, 0.04f);
    AddMarker(root, road, Target, 0.5f);
    AddMarker(root, road, Exit, 0.97f);
    for (const float t : {0.15f, 0.35f, 0.65f, 0.85f}) AddArrows(root, t);
}

}  // namespace

void AddSpiralRoadItems() {
    using enum RoadTurnType;
    AddRoadItem(56, "road-spiral", BuildSpiralRoad);
    AddRoadPieceKind({.name = "spiral", .types = {LeftSpiral, ForwardSpiral, RightSpiral}, .widePrefab = 56},
                     kSpiralCurve);
}

}  // namespace vorrkal
