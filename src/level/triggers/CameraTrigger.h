#pragma once

#include "engine/text/Json.h"
#include "engine/tween/Ease.h"
#include "level/data/ItemContracts.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "session/balls/Ball.h"

namespace vorrkal {

struct CameraSettings;

/// An amount to add to one of the camera's settings, and how. Empty when both numbers are 0.
struct CameraFloatValue {
    float Value = 0;
    float Time = 0;  ///< Seconds.
    int Ease = int(engine::Ease::Linear);

    bool IsEmpty() const { return Value == 0 && Time == 0; }
    void Fields(auto& f) { f("Value", Value)("Time", Time)("Ease", Ease); }
};

struct CameraVector3Value {
    Vec3 Value;
    float Time = 0;
    int Ease = int(engine::Ease::Linear);

    bool IsEmpty() const { return glm::dot(Value, Value) < 1e-10f && Time == 0; }
    void Fields(auto& f) { f("Value", Value)("Time", Time)("Ease", Ease); }
};

struct CameraTriggerData {
    bool DisableForceStop = false;
    CameraFloatValue ExtraDistance, ExtraHeight, ExtraDamping, ExtraCenterLerp, ExtraRotationDamping;
    CameraVector3Value ExtraPositionOffset, ExtraRotationOffset;

    void Fields(auto& f) {
        f("DisableForceStop", DisableForceStop)("ExtraDistance", ExtraDistance)("ExtraHeight", ExtraHeight);
        f("ExtraDamping", ExtraDamping)("ExtraCenterLerp", ExtraCenterLerp);
        f("ExtraRotationDamping", ExtraRotationDamping)("ExtraPositionOffset", ExtraPositionOffset);
        f("ExtraRotationOffset", ExtraRotationOffset);
    }
};

struct CameraResetTriggerData {
    float ResetTime = 1;
    void Fields(auto& f) { f("ResetTime", ResetTime); }
};

/// A trigger whose settings text is one record, and which acts for the first rolling ball that enters it.
template <class Data>
class CameraTriggerBase : public TriggerBase {
public:
    Data settings;

    void SetData(const std::string& data) override {
        TriggerBase::SetData(data);
        settings = ReadItemSettings(data, settings);
    }
    std::string GetData() const override { return ToJsonText(settings); }

protected:
    virtual bool Accepts(const Ball&) const { return true; }

private:
    void OnTriggerEnter(Collider& other) override {
        const Ball* ball = BallOf(other);
        if (!isTriggered && ball && !ball->IsCloneBall() && Accepts(*ball)) Trigger();
    }
};

/// Reframes the camera for a stretch of road, from the first rolling ball on: each amount is added to the camera's
/// settings as they are then. The rig stops turning the camera's target until a reset trigger.
class CameraTrigger : public CameraTriggerBase<CameraTriggerData> {
public:
    void Trigger() override;
};

/// Tweens the camera's settings back to the designer's, gives the aim back, and the camera's target to the rig.
class CameraResetTrigger : public CameraTriggerBase<CameraResetTriggerData> {
public:
    void Trigger() override;

private:
    /// With a `Target`, that ball alone.
    bool Accepts(const Ball& ball) const override { return !Target || &ball.transform == Target.Get(); }
};

}  // namespace vorrkal
