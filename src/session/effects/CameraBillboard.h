#pragma once

#include "engine/render/Camera.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Once it is initialised and started, turns its object the way the camera looks.
class CameraBillboard : public Component {
public:
    void Initialize(Camera* camera) { cam = camera; }
    void StartBillboard() { canBillboard = true; }
    void StopBillboard() { canBillboard = false; }

private:
    void OnLateUpdate() override {
        if (cam && canBillboard) transform.SetRotation(LookRotation(cam->transform.Forward()));
    }

    Ref<Camera> cam;
    bool canBillboard = false;
};

}  // namespace vorrkal
