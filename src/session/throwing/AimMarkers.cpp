/*
 * Moves the drag marker and sets balls on points of the aim line. IndicatorHandler supplies those
 * points and opens or closes the wall balls.
 */
#include "session/throwing/AimMarkers.h"

#include "engine/input/Input.h"
#include "services/remote/RemoteValues.h"
#include "session/GameConfigs.h"

namespace vorrkal {

void PowerCalculator::UpdateValues(float deltaTime) {
    const GameConfigs& configs = GameConfigs::Instance();
    const Vec3 start = powerIndicator->LocalPosition();
    const Vec2 slide = Input::Instance().MeanDelta() * configs.slideSpeed * deltaTime;
    // Only the part inside the circle is added: with a clamp of 1, a marker at x 0.9 and a slide
    // of 0.3 add 0.1.
    if (slide != Vec2{})
        remainingTranslation += ClampLength({start.x + slide.x, 0, start.z + slide.y}, configs.inputClamp) - start;

    const Vec3 step = remainingTranslation * configs.InputSmoothing(deltaTime);
    // Clamped again, since movement left from earlier frames can still lead out of the circle. The
    // whole step is subtracted even if it was cut short, so no push builds up against the edge.
    powerIndicator->SetLocalPosition(WithY(ClampLength(start + step, configs.inputClamp), 0));
    remainingTranslation -= step;
}

float PowerCalculator::GetPower() const {
    return Length(powerIndicator->LocalPosition()) / GameConfigs::Instance().inputClamp;
}

void LineRendererController::OnCreate() {
    if (!RemoteValues::GetNewLineRendererActive()) return;
    lineRenderer->colors = newLineColors;
    lineRenderer->dotSpacing = 0;
    lineRenderer->startWidth = lineRenderer->endWidth = 2.3f;
}

void IndicatorBalls::OnCreate() {
    if (!RemoteValues::GetNewLineRendererActive()) return;
    for (const auto& ball : balls) ball->materials = {newIndicatorBallMat};
}

void IndicatorBalls::SetBallPositions(const std::vector<Vec3>& linePoints) {
    for (size_t i = 0; i < balls.size(); ++i) {
        // Needs at least one point. Index 24 on a line of 20 points falls back to the last, 19.
        balls[i]->transform.SetPosition(linePoints.at(std::min(lineIndexes.at(i), linePoints.size() - 1)) +
                                        kUp * upValue);
    }
}

void WallMultiplierBalls::OpenBalls(int openCount) {
    for (int i = 0; i < std::min(openCount, int(balls.size())); ++i) balls[i]->gameObject.SetActive(true);
}

void WallMultiplierBalls::CloseBalls() {
    for (const auto& ball : balls) ball->gameObject.SetActive(false);
}

}  // namespace vorrkal
