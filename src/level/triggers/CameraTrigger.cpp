#include "level/triggers/CameraTrigger.h"

#include "engine/text/Json.h"
#include "foundation/events/GameEvents.h"
#include "level/data/BallTrigger.h"
#include "level/data/ItemSettings.h"
#include "session/GameConfigs.h"
#include "session/balls/Ball.h"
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
    tween::To<T>(
        &configs, [value] { return *value; }, [value](T now) { *value = now; }, *value + amount.Value, amount.Time)
        .SetEase(Ease(amount.Ease));
}

}  // namespace

void CameraTrigger::SetData(const std::string& data) {
    TriggerBase::SetData(data);
    settings = ReadItemSettings(data, settings);
}

std::string CameraTrigger::GetData() const { return ToJsonText(settings); }

void CameraTrigger::OnTriggerEnter(Collider& other) {
    const Ball* ball = BallOf(other);
    if (!isTriggered && ball && !ball->IsCloneBall()) Trigger();
}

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
    Bus().Fire(GameEvents::OnCameraTriggerEnter{&settings});
}

void CameraResetTrigger::SetData(const std::string& data) {
    TriggerBase::SetData(data);
    settings = ReadItemSettings(data, settings);
}

std::string CameraResetTrigger::GetData() const { return ToJsonText(settings); }

void CameraResetTrigger::OnTriggerEnter(Collider& other) {
    const Ball* ball = BallOf(other);
    if (isTriggered || !ball || ball->IsCloneBall()) return;
    if (Target && &ball->transform != Target.Get()) return;
    Trigger();
}

void CameraResetTrigger::Trigger() {
    isTriggered = true;
    Hub().MovementController().EnableMovementInput();
    GameConfigs::Instance().ResetCameraValues(settings.ResetTime);
    Bus().Fire<GameEvents::OnCameraResetTrigger>();
}

}  // namespace vorrkal
