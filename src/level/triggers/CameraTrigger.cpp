/*
 * Applies a trigger's settings to the shared camera configuration and then announces it on the
 * event bus. One trigger adds tweened amounts, the other tweens the values back and returns the
 * aim.
 */
#include "level/triggers/CameraTrigger.h"

#include "foundation/events/GameEvents.h"
#include "session/GameConfigs.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

/// Tweens a setting of the camera, from its value now, by the amount.
template <class T, class Amount>
void Add(T CameraSettings::*field, const Amount& amount) {
    if (amount.IsEmpty()) return;
    GameConfigs& configs = GameConfigs::Instance();
    T* value = &(configs.camera.*field);
    // The target is fixed when the tween starts: a distance of 10 with an amount of 3 and a time
    // of 2 reaches 13 after two seconds.
    tween::To<T>(
        &configs, [value] { return *value; }, [value](T now) { *value = now; }, *value + amount.Value, amount.Time)
        .SetEase(Ease(amount.Ease));
}

}  // namespace

void CameraTrigger::Trigger() {
    isTriggered = true;
    if (settings.DisableForceStop) Hub().MovementController().DisableMovementInput();
    using C = CameraSettings;
    Add(&C::distance, settings.ExtraDistance);
    Add(&C::height, settings.ExtraHeight);
    Add(&C::damping, settings.ExtraDamping);
    Add(&C::centerLerp, settings.ExtraCenterLerp);
    Add(&C::rotationDamping, settings.ExtraRotationDamping);
    Add(&C::positionOffset, settings.ExtraPositionOffset);
    Add(&C::rotationOffset, settings.ExtraRotationOffset);
    // Carries a pointer to this trigger's own settings, so a listener that keeps it depends on the
    // trigger staying alive.
    Bus().Fire(GameEvents::OnCameraTriggerEnter{&settings});
}

void CameraResetTrigger::Trigger() {
    isTriggered = true;
    Hub().MovementController().EnableMovementInput();
    GameConfigs::Instance().ResetCameraValues(settings.ResetTime);
    Bus().Fire<GameEvents::OnCameraResetTrigger>();
}

}  // namespace vorrkal
