#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"
#include "engine/path/VertexPath.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Holds the centre line of the level's road.
class RoadPathHandler : public Component {
public:
    /// These two are read when the line is next sampled.
    float maxAngleError = 0.3f;  ///< Degrees.
    float minVertexSpacing = 0.01f;
    Subject<> pathUpdated;

    /// Anchor, control, control, anchor..., in this object's space.
    void SetBezierPath(std::vector<Vec3> points);
    const std::vector<Vec3>& bezierPath() const { return bezierPoints; }
    /// The sampled line, in world space. Ask again after every change; without a road it is a point of length 0.
    VertexPath& path();

private:
    std::vector<Vec3> bezierPoints;
    VertexPath vertexPath;
    bool isUpToDate = false;
};

}  // namespace vorrkal
