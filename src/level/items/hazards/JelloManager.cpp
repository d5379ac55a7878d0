/*
 * Turns each ball that touches it to jelly, brings its speed to a limit if the remote switch is
 * on, and spawns a particle at its position. The jello action is set off by the first ball alone,
 * with the spread from the level data.
 */
#include "level/items/hazards/JelloManager.h"

#include "level/data/ItemSettings.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/Ball.h"
#include "session/balls/GamePoolManager.h"
#include "session/hub/GameStatusHandler.h"

namespace vorrkal {

void JelloManager::OnCreate() {
    speedLimit = RemoteValues::GetJelloSpeedLimit();
    speedLimitActive = RemoteValues::GetJelloSpeedLimitActive();
}

std::string JelloManager::GetData() const { return ToJsonText(FloatData{spreadAmount}); }

void JelloManager::SetData(const std::string& data) {
    const float value = ReadItemSettings(data, FloatData{spreadAmount}).value;
    // A stored spread of 0 or less gives 25.5, while 30 is kept.
    spreadAmount = value > 0 ? value : kDefaultSpread;
}

void JelloManager::OnTriggerBall(Ball& ball) {
    if (!std::exchange(isActivated, true)) GameStatusHandler::Instance()->ActivateJelloAction(spreadAmount);
    ball.SetBallJello();
    if (speedLimitActive) ball.SetSpeedAtLimit(speedLimit, 1);
    SpawnParticle(ball.transform);
}

void JelloManager::SpawnParticle(const Transform& at) const {
    GamePoolManager::Instance()->SpawnObj(jelloParticle, at.Position());
}

}  // namespace vorrkal
