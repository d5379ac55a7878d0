#pragma once

#include "engine/render/Camera.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Points its object's +Z at the main camera.
class LookAtCamera : public Component {
    void OnEnable() override { camera = Camera::Main(); }
    void OnPhysicsStep() override {
        if (camera) transform.LookAt(camera->transform.Position());
    }

    Ref<Camera> camera;
};

}  // namespace vorrkal
