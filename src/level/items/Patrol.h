#pragma once

#include "engine/tween/Tween.h"
#include "level/items/TransformData.h"

namespace vorrkal {

/// Takes its object round a loop of points for ever, turning it towards each.
class Patrol : public Component {
public:
    std::vector<Ref<Transform>> points;  ///< Children; a level can use as many as the template has.
    float speed = 1;                     ///< Units a second.
    bool staysUpright = true;

    /// Keeps one point for each entry, and fixes the route where they now lie in the world.
    void SetPoints(const std::vector<TransformData>& entries);
    std::vector<TransformData> GetPoints() const;
    /// Does nothing without points.
    void PlayRun();
    void Stop();

private:
    std::vector<Vec3> positions;
    size_t currentRunIndex = 0;
    Tween runTween, lookTween;
};

}  // namespace vorrkal
