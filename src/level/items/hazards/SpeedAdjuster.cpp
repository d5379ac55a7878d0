/*
 * Slows a ball that touches the trigger, with the method, amount and time taken from the level
 * data.
 */
#include "level/items/hazards/SpeedAdjuster.h"

#include "level/data/ItemSettings.h"
#include "session/balls/Ball.h"

namespace vorrkal {

std::string SpeedAdjuster::GetData() const { return ToJsonText(settings); }

void SpeedAdjuster::SetData(const std::string& data) { settings = ReadItemSettings(data, settings); }

void SpeedAdjuster::OnTriggerBall(Ball& ball) {
    const float seconds = settings.time == 0 ? 1 : settings.time;
    // A stored type that matches neither case leaves the ball's speed alone.
    switch (settings.speedAdjustType) {
        case SpeedAdjustType::DecreaseSpeed: return ball.DecreaseSpeed(settings.speedReduceAmount, seconds);
        case SpeedAdjustType::LimitSpeed: return ball.SetSpeedAtLimit(settings.speedLimitValue, seconds);
    }
}

}  // namespace vorrkal
