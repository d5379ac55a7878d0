/*
 * Slows each ball that touches it by an amount read from the remote values at creation, and saves
 * and restores the poses of its signs.
 */
#include "level/items/hazards/SwampManager.h"

#include "level/data/ItemSettings.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/Ball.h"

namespace vorrkal {

void SwampManager::OnCreate() { frictionValue = RemoteValues::GetSwampSpeedDecrease(); }

void SwampManager::OnTriggerBall(Ball& ball) { ball.DecreaseSpeed(frictionValue, 1); }

std::string SwampManager::GetData() const {
    SwampData data;
    for (const auto& sign : slipperySigns) data.slipperySignTransforms.push_back(TransformData::Of(*sign));
    return ToJsonText(data);
}

void SwampManager::SetData(const std::string& data) {
    const auto poses = ReadItemSettings(data, SwampData{}).slipperySignTransforms;
    for (size_t i = 0; i < poses.size(); ++i) SetSign(poses[i], i);
}

void SwampManager::SetSign(const TransformData& pose, size_t index) {
    // Poses match signs by index: of five poses for three signs the last two are dropped, and
    // signs without a pose stay put.
    if (index < slipperySigns.size()) pose.SetTransformWithData(*slipperySigns[index]);
}

}  // namespace vorrkal
