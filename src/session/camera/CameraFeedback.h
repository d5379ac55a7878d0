#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "foundation/Engine.h"

namespace vorrkal {

enum class ShakeTypes { Soft, Medium, Large, Success, Fail, XLarge };

struct ShakeData {
    ShakeTypes type;
    float duration;
    float amount;  ///< World units.
};

/// Shakes the camera, and widens its view during fever mode.
class CameraFeedback : public Object {
public:
    static CameraFeedback& Instance();

    /// Binds the camera, at every level load. Without one, nothing happens.
    void Init(Camera& newCamera);
    void Dispose();

    /// Replaces a running shake.
    void Shake(ShakeTypes type);
    void Stop();
    void ChangeCameraFOV(float degrees);

    std::vector<ShakeData> shakeDatas;

private:
    void TweenFOV(float degrees);

    Ref<Camera> camera;
    Vec3 originalPosition;
    float initFOV = 0;
    Tween shake, fovTween;
    bool isInitialized = false;
};

}  // namespace vorrkal
