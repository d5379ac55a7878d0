#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The follow camera: it glides behind and above its target, on real time. The camera itself is a child, so that it
/// can shake.
class CameraMovement : public Component {
public:
    Ref<Camera> camera;
    Ref<GameObject> speedShader;  ///< Shown while the speed is up.
    Ref<Transform> target;

    Camera& MainCamera() const { return *camera; }
    void SetTarget(Transform& newTarget) { target = newTarget; }
    /// Glides there slowly, and follows it from then on, as the finish asks once the balls leave through its exit.
    void SettleOn(Transform& point) {
        speed = 0.5f;
        target = point;
    }

    /// With no duration, at once.
    void SetFOV(float degrees, float duration, Ease ease);
    void SetOriginalFOV(float duration, Ease ease) { SetFOV(originalFOV, duration, ease); }
    void SetCameraFOV(float degrees) { camera->fieldOfView = degrees; }

    /// Frames `object` instead, after a linear hand-over of `time` seconds. With `checkTargetDistance` one that lies
    /// behind the target is refused; with `ifBallFurtherSetTargetBall` it is dropped once the target has passed it.
    void SetSecondaryTarget(Transform& object, bool ifBallFurtherSetTargetBall, bool checkTargetDistance, float time);
    void SetSecondaryTargetNull();

    /// These stop the following, and tween to a fixed pose: behind and above `object`, or its own.
    void SetForceTarget(const Transform& object, float moveTime) { ForceBehind(object, kUp, moveTime); }
    void SetForceTargetRotateSync(const Transform& object, float moveTime) {
        ForceBehind(object, object.Up(), moveTime);
    }
    void SyncForceTarget(const Transform& object, float moveTime) {
        Force(object.Position(), object.Rotation(), moveTime);
    }
    void DisableForceTarget() { isForced = false; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Listen();
    void JumpIntoPlace();
    void Approach(const Transform& subject, Vec3 offset);
    bool IsBehindTarget(const Transform& object) const;
    void ForceBehind(const Transform& object, Vec3 up, float moveTime);
    void Force(Vec3 position, Quat rotation, float moveTime);

    Ref<Transform> secondaryTarget;
    float speed = 1;
    float originalFOV = 0;
    bool secondaryTargetEnabled = false;
    bool dropsSecondaryWhenPassed = false;
    bool isForced = false;
};

}  // namespace vorrkal
