/*
 * Lets balls roll over a floor button and presses it once, at the first ball to enter.
 */
#include "level/items/forces/ButtonTrigger.h"

#include "level/triggers/BallTrigger.h"
#include "session/balls/Ball.h"

namespace vorrkal {

void FloorButton::CarryBalls(Owner owner) const {
    OnBall(buttonCollider->TriggerEntered(), owner, &Ball::EnableGroundRay);
    OnBall(buttonCollider->TriggerExited(), owner, &Ball::DisableGroundRay);
}

void FloorButton::Press() const {
    // The drop is relative: a cap at 0.2 ends at -0.25. A second press would sink it further, so
    // the caller must press only once.
    tween::LocalMove(cap, *cap, tween::Y, cap->LocalPosition().y - 0.45f, 0.5f).SetEase(Ease::Linear);
    buttonParticle->gameObject.SetActive(false);
    buttonClosedParticle->Play();
}

void ButtonTrigger::OnCreate() {
    button.CarryBalls(this);
    OnBall(button.buttonCollider->TriggerEntered(), this, [this](Ball&) { OnBallTriggered(); });
}

void ButtonTrigger::OnBallTriggered() {
    if (!std::exchange(isTriggered, true)) button.Press();
}

}  // namespace vorrkal
