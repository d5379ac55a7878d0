#pragma once

#include "level/data/ItemContracts.h"
#include "level/triggers/BallTrigger.h"

namespace vorrkal {

enum class SpeedAdjustType { DecreaseSpeed, LimitSpeed };

struct SpeedAdjustData {
    SpeedAdjustType speedAdjustType = SpeedAdjustType::DecreaseSpeed;
    float speedReduceAmount = 0;
    float speedLimitValue = 0;
    float time = 1;  ///< Seconds that the change takes; 0 counts as 1.

    void Fields(auto& f) {
        f("speedAdjustType", speedAdjustType)("speedReduceAmount", speedReduceAmount);
        f("speedLimitValue", speedLimitValue)("time", time);
    }
};

/// Slows each ball that enters, by an amount or to a limit.
class SpeedAdjuster : public BallTrigger, public ICustomData {
public:
    SpeedAdjustData settings;

    std::string GetData() const override;
    void SetData(const std::string& data) override;

private:
    void OnTriggerBall(Ball& ball) override;
};

}  // namespace vorrkal
