#pragma once

#include "level/data/ItemContracts.h"
#include "level/data/ObstacleItem.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// Blows the balls inside its wind along its forward axis, except waiting ones.
class FanObstacle : public ObstacleItem, public ICustomData {
public:
    float windForce = 30;
    Ref<Collider> windCollider;

    std::string GetData() const override;
    void SetData(const std::string& data) override;

private:
    void OnEnable() override;
    void OnDisable() override { listening.Renew(); }
    void OnPhysicsStep() override;

    std::vector<Lease<Ball>> balls;
    Lifetime listening;
};

}  // namespace vorrkal
