#include <numbers>

#include "content/art/Colliders.h"
#include "content/road/RoadPieces.h"
#include "content/ui/Theme.h"
#include "engine/physics/Collider.h"
#include "roads/spiral/SpiralRoad.h"

namespace vorrkal {
namespace {

/// The centre line: level at both ends, ten units lower at the end.
const RoadCurve kSpiralCurve = RoadCurve::Hill(40, -10);
/// How far the track swings either side of the centre line, to the left and then to the right. The balls are pushed
/// straight down the piece, so that a wider swing jams a dense swarm against its walls until it spills over them.
constexpr float kSwing = 2;
constexpr int kSwingSteps = 48;
/// Tall enough to meet the balls that ride on the crowd's back as well as those on the ground.
constexpr float kMarkerDepth = 1.5f, kMarkerHeight = 6;

/// The swing leaves and meets the centre line along it, so the track joins its neighbours without a kink.
Vec3 TrackAt(float t) {
    const float turn = 2 * std::numbers::pi_v<float> * t;
    return kSpiralCurve.PointAt(t) + kRight * (kSwing * (std::sin(turn) - std::sin(2 * turn) / 2));
}

Quat TrackRotationAt(float t) {
    constexpr float kStep = 0.002f;
    return LookRotation(TrackAt(std::min(t + kStep, 1.f)) - TrackAt(std::max(t - kStep, 0.f)));
}

std::vector<mesh::PathPose> TrackPoses() {
    std::vector<mesh::PathPose> poses;
    for (int i = 0; i <= kSwingSteps; ++i) {
        const float t = float(i) / kSwingSteps;
        poses.push_back({TrackAt(t), TrackRotationAt(t)});
    }
    return poses;
}

void AddMarker(GameObject& root, SpiralRoadController& road, SpiralRoadMarker::Role role, float t) {
    GameObject& marker =
        AddChild(root, "Marker", {TrackAt(t) + kUp * (kMarkerHeight / 2 - 0.5f), ToEuler(TrackRotationAt(t))});
    marker.Add<BoxCollider>(Vec3{kRoadWidth, kMarkerHeight, kMarkerDepth}).isTrigger = true;
    auto& rule = marker.Add<SpiralRoadMarker>();
    rule.role = role;
    rule.road = road;
}

/// Chevrons on the ground that show which way the balls are pushed.
void AddArrows(GameObject& root, float t) {
    Material arrows = look::Surface(theme::kSky, Pattern::Chevrons, theme::kWhite, 2.4f);
    arrows.scroll = {0, 0.8f};
    AddModel(root, "Arrows", mesh::Plane({kRoadWidth - 3, 4}), arrows,
             {TrackAt(t) + kUp * 0.06f, ToEuler(TrackRotationAt(t))});
}

void BuildSpiralRoad(GameObject& root) {
    AddRoadFloor(root, TrackPoses());
    auto& road = root.Add<SpiralRoadController>();
    using enum SpiralRoadMarker::Role;
    // Down the whole piece, then, past its middle, along its end; the walls turn the balls through the bends.
    for (const Vec3 way : {Normalized(kSpiralCurve.end), kForward})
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
