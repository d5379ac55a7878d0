/*
 * Lets balls leave tracks in grass through a camera that renders into a texture, which the grass
 * and its ground use as their mask. The first ball that is no clone switches the camera on, and
 * the first such ball to leave schedules its switch-off.
 */
#include "level/items/forces/GrassArea.h"

#include "level/triggers/BallTrigger.h"

namespace vorrkal {

void GrassArea::OnCreate() {
    camera->targetTexture = Texture::RenderTarget(maskPixels, maskPixels);
    OnBall(ballCollider->TriggerEntered(), this, [this](Ball& ball) { OnBallEntered(ball); });
    OnBall(ballCollider->TriggerExited(), this, [this](Ball& ball) { OnBallExited(ball); });
}

void GrassArea::OnBallEntered(Ball& ball) {
    if (ball.IsCloneBall()) return;
    if (std::exchange(firstTimeEnter, false)) {
        for (const auto& renderer : {grassMat, grassGroundMat}) renderer->OwnMaterial().mask = camera->targetTexture;
        camera->gameObject.SetActive(true);
    }
    ball.OpenGrassMaskTrail();
}

void GrassArea::OnBallExited(const Ball& ball) {
    constexpr float kDrawingSeconds = 7;
    // Clones return before the exchange, so a clone cannot use up the one exit that stops the
    // camera.
    if (ball.IsCloneBall() || !std::exchange(firstTimeExit, false)) return;
    tween::DelayedCall(this, kDrawingSeconds, [this] { camera->gameObject.SetActive(false); });
}

}  // namespace vorrkal
