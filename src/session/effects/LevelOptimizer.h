#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

class ObstacleItem;
class RoadPathHandler;

/// Switches off what the balls have left far behind.
class LevelOptimizer : public Component {
public:
    /// The distance along the road.
    float GetTargetPercent(Vec3 position) const;
    void CheckOutSideObjects();
    void StartCulling();
    /// At the finish: ends the culling, and soon switches off all road pieces but the last two.
    void DisableRoads();

private:
    void OnCreate() override;
    void MeasureItems();

    Ref<RoadPathHandler> road;
    std::vector<Lease<ObstacleItem>> items;
    Subscription culling;
};

/// Makes the colliders below it a frictionless guide for held balls. It is there only with the new path optimisation.
class RoadOptimizationCollider : public Component {
public:
    bool DontSetLayer = false;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace vorrkal
