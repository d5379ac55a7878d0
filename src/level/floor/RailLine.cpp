#include "level/floor/RailLine.h"

#include "engine/physics/Collider.h"
#include "session/Layers.h"

namespace vorrkal {
namespace {

/// A held ball is moved to the road's height only every few frames, so on a slope it may be this far from it.
constexpr float kReach = 2;
constexpr float kMaxGap = 0.05f;

using RailRun = std::vector<Vec3>;

}  // namespace

void RailLine::JoinAll(GameObject& road) {
    std::vector<RailRun> runs;
    for (const RailLine* line : road.GetComponentsInChildren<RailLine>()) {
        const auto onRoad = [&](Vec3 p) {
            return road.transform.InverseTransformPoint(line->transform.TransformPoint(p));
        };
        const Vec3 start = onRoad(line->points.at(0));
        auto run = std::ranges::find_if(runs, [&](const RailRun& r) { return Distance(r.back(), start) < kMaxGap; });
        if (run == runs.end()) run = runs.insert(run, RailRun{start});
        std::transform(line->points.begin() + 1, line->points.end(), std::back_inserter(*run), onRoad);
    }
    for (RailRun& run : runs) AddCollider(road.AddChild("Rail"), std::move(run));
}

RailCollider& RailLine::AddCollider(GameObject& object, std::vector<Vec3> points) {
    for (Vec3& point : points) point.y -= kReach;
    object.SetLayer(layer::kWall);
    auto& collider = object.Add<RailCollider>(points, 2 * kReach + 1, kThickness);
    collider.material = {.friction = 0, .bounciness = 1, .bounceCombine = Combine::Maximum};
    return collider;
}

}  // namespace vorrkal
