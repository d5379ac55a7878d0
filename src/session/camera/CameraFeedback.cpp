/*
 * Jolts the camera around its resting place and eases its field of view in and out of fever mode.
 * Init records the resting position and view, which Stop and the end of fever mode return to. The
 * shake and the view run as separate tweens, so stopping one leaves the other.
 */
#include "session/camera/CameraFeedback.h"

#include "engine/Core.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal {

CameraFeedback& CameraFeedback::Instance() { return App().Service<CameraFeedback>(); }

void CameraFeedback::Init(Camera& newCamera) {
    // Init runs again for each level, but a second subscription would start each tween twice.
    if (!std::exchange(isInitialized, true)) {
        Bus().Subscribe<GameEvents::OnFeverModeActivated>(this, [this] { TweenFOV(RemoteValues::ComboModeFOV()); });
        Bus().Subscribe<GameEvents::OnFeverModeEnded>(this, [this] { TweenFOV(initFOV); });
    }
    camera = newCamera;
    originalPosition = camera->transform.LocalPosition();
    initFOV = camera->fieldOfView;
}

void CameraFeedback::Dispose() {
    Stop();
    camera = nullptr;
}

void CameraFeedback::Shake(ShakeTypes type) {
    const auto preset = std::ranges::find(shakeDatas, type, &ShakeData::type);
    if (!camera || preset == shakeDatas.end()) return;
    Stop();
    const auto jolt = [this, amount = preset->amount](float) {
        // Each jolt starts from the resting position and not from the last one, so the camera
        // can't drift away.
        camera->transform.SetLocalPosition(originalPosition + Random().InsideUnitSphere() * amount);
    };
    shake = tween::Value(camera, 0.f, 1, preset->duration, jolt).OnComplete([this] { Stop(); });
}

void CameraFeedback::Stop() {
    shake.Kill();
    if (camera) camera->transform.SetLocalPosition(originalPosition);
}

void CameraFeedback::ChangeCameraFOV(float degrees) {
    if (camera) camera->fieldOfView = degrees;
}

void CameraFeedback::TweenFOV(float degrees) {
    fovTween.Kill();
    if (!camera) return;
    fovTween = tween::Field(this, *camera, &Camera::fieldOfView, Clamp(degrees, 1, 179),
                            RemoteValues::ComboModeFOVChangeDuration())
                   .SetEase(Ease::InOutSine);
}

}  // namespace vorrkal
