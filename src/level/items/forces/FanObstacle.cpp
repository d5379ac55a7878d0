#include "level/items/forces/FanObstacle.h"

#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"

namespace vorrkal {

std::string FanObstacle::GetData() const { return ToJsonText(FloatData{windForce}); }

void FanObstacle::SetData(const std::string& data) { windForce = ReadItemSettings(data, FloatData{windForce}).value; }

void FanObstacle::OnEnable() {
    balls.clear();
    OnBall(windCollider->TriggerEntered(), listening, [this](Ball& ball) {
        if (!ball.IsCloneBall()) ListOnce(balls, ball);
    });
    OnBall(windCollider->TriggerExited(), listening, [this](Ball& ball) { std::erase(balls, &ball); });
}

void FanObstacle::OnPhysicsStep() {
    // A ball that is switched off, as at a loss, sends no exit, and a revive may put it anywhere.
    std::erase_if(balls, [](const auto& ball) { return !ball || !ball->baseCollider->IsEnabled(); });
    for (const auto& ball : balls) ball->Body().AddForce(transform.Forward() * (windForce * 100 * kPhysicsStepSeconds));
}

}  // namespace vorrkal
