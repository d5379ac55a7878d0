#include "level/floor/RailLine.h"

#include "engine/physics/Collider.h"

namespace vorrkal {
namespace {

/// A held ball is moved to the road's height only every few frames, so on a slope it may be this far from it.
constexpr float kReach = 2;
constexpr float kMaxGap = 0.05f;

struct RailRun {
    int layer;
    std::vector<Vec3> points;
};

}  // namespace

void RailLine::JoinAll(GameObject& road) {
    std::vector<RailRun> runs;
    for (const RailLine* line : road.GetComponentsInChildren<RailLine>()) {
        const auto onRoad = [&](Vec3 p) { return road.transform.InverseTransformPoint(line->transform.TransformPoint(p)); };
        const Vec3 start = onRoad(line->points.at(0));
        auto run = std::ranges::find_if(runs, [&](const RailRun& r) { return Distance(r.points.back(), start) < kMaxGap; });
        if (run == runs.end()) run = runs.insert(run, {line->gameObject.Layer(), {start}});
        std::transform(line->points.begin() + 1, line->points.end(), std::back_inserter(run->points), onRoad);
    }
    for (RailRun& run : runs) {
        GameObject& rail = road.AddChild("Rail");
        rail.SetLayer(run.layer);
        AddCollider(rail, std::move(run.points));
    }
}

RailCollider& RailLine::AddCollider(GameObject& object, std::vector<Vec3> points) {
    for (Vec3& point : points) point.y -= kReach;
    auto& collider = object.Add<RailCollider>(points, 2 * kReach + 1, kThickness);
    collider.material = {.friction = 0, .bounciness = 1, .bounceCombine = Combine::Maximum};
    return collider;
}

}  // namespace vorrkal
