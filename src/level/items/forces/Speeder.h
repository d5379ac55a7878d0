#pragma once

#include "level/data/ItemContracts.h"
#include "level/data/ObstacleItem.h"
#include "session/balls/Ball.h"

namespace vorrkal {

struct SpeederData {
    float power = 1000;       ///< Force for each unit of the ball's speed,
    float maxPower = 1000;    ///< up to this. Neither counts above 1500.
    float powerDuration = 2;  ///< Seconds without a speed limit; at most 2.

    void Fields(auto& f) { f("power", power)("maxPower", maxPower)("powerDuration", powerDuration); }
};

/// Kicks each ball that enters along its forward axis, unless that was also the last one.
class Speeder : public ObstacleItem, public ICustomData, public IPoolable {
public:
    SpeederData settings;

    std::string GetData() const override;
    void SetData(const std::string& data) override;
    void OnSpawn() override { lastBall = nullptr; }

private:
    void OnTriggerEnter(Collider& other) override;

    Lease<Ball> lastBall;
};

}  // namespace vorrkal
