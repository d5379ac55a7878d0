#include "session/road/RoadPathHandler.h"

namespace vorrkal {
namespace {

/// The trimmed search sees only the road between vertices near the swarm, so a long straight needs some of its own.
constexpr float kMaxVertexSpacing = 10;

std::vector<Vec3> WithoutLongGaps(const std::vector<Vec3>& sparse) {
    std::vector<Vec3> dense;
    for (const Vec3 vertex : sparse) {
        const Vec3 previous = dense.empty() ? vertex : dense.back();
        const int steps = CeilToInt(Distance(previous, vertex) / kMaxVertexSpacing);
        for (int i = 1; i < steps; ++i) dense.push_back(Lerp(previous, vertex, float(i) / float(steps)));
        dense.push_back(vertex);
    }
    return dense;
}

}  // namespace

void RoadPathHandler::SetBezierPath(std::vector<Vec3> points) {
    bezierPoints = std::move(points);
    isUpToDate = false;
    pathUpdated.Emit();
}

VertexPath& RoadPathHandler::path() {
    if (std::exchange(isUpToDate, true)) return vertexPath;
    std::vector<Vec3> vertices = BezierPoints(bezierPoints, maxAngleError, minVertexSpacing);
    for (Vec3& vertex : vertices) vertex = transform.TransformPoint(vertex);
    return vertexPath = VertexPath(WithoutLongGaps(vertices));
}

}  // namespace vorrkal
