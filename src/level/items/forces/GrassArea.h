#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// A field in which balls leave tracks: a camera draws their trails into the mask of the grass and its ground.
class GrassArea : public Component {
public:
    Ref<MeshRenderer> grassMat, grassGroundMat;
    Ref<Camera> camera;  ///< On a hidden object.
    Ref<Collider> ballCollider;
    int maskPixels = 256;

private:
    void OnCreate() override;
    void OnBallEntered(Ball& ball);
    void OnBallExited(const Ball& ball);

    bool firstTimeEnter = true, firstTimeExit = true;
};

}  // namespace vorrkal
