/*
 * Gives access to the shared tuning values, turns a frame's time into an input smoothing share,
 * and eases the live camera settings back to the designed ones.
 */
#include "session/GameConfigs.h"

#include "engine/Core.h"
#include "engine/input/Input.h"

namespace vorrkal {

GameConfigs& GameConfigs::Instance() { return App().Service<GameConfigs>(); }

float GameConfigs::InputSmoothing(float seconds) const {
    return Clamp01(DampenFactor(inputDampening * inputSpeed, seconds));
}

void GameConfigs::ResetCameraValues(float seconds) {
    const auto restore = [&](auto CameraSettings::*field) {
        auto* value = &(camera.*field);
        tween::To(
            this, [=] { return *value; }, [=](auto now) { *value = now; }, designedCamera.*field, seconds)
            .SetEase(Ease::Linear);
    };
    using C = CameraSettings;
    // Two loops are needed because a list holds members of one type, here float and then Vec3. A
    // field added to CameraSettings must join one of them, or it keeps its changed value.
    for (const auto field : {&C::distance, &C::height, &C::damping, &C::centerLerp, &C::rotationDamping})
        restore(field);
    for (const auto field : {&C::positionOffset, &C::rotationOffset}) restore(field);
}

}  // namespace vorrkal
