/*
 * Applies a gate's effect to each unmarked ball that enters, and closes the gate after a delay
 * that the first ball starts. A ball is marked and listed before its effect runs, and balls that
 * the effect makes join the list through AddToEffectedBalls. Closing and destruction both clear
 * the marks.
 */
#include "level/items/gates/GateController.h"

#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "level/items/gates/GateEffect.h"
#include "level/triggers/BallTrigger.h"
#include "session/balls/Ball.h"

namespace vorrkal {

using namespace GateTypeExtensions;

void GateController::SetData(const std::string& data) {
    // The cast assigns only the GateData part, so the references and the trigger state stay as
    // they are.
    static_cast<GateData&>(*this) = ReadItemSettings<GateData>(data, *this);
    SetVisuals();
}

std::string GateController::GetData() const { return ToJsonText<GateData>(*this); }

void GateController::SetVisuals() {
    constexpr Vec3 kIconStretch{-0.1f, 0.1f, 0.1f};
    gateImage->sprite = GetGateIcon(gateType, gateAssets, isRandomGate);
    gateImage->gameObject.SetActive(true);
    gateText->text = std::to_string(gateValue);
    gateText->gameObject.SetActive(!isRandomGate && (gateType == GateType::Add || gateType == GateType::Multiply));
    if (!isRandomGate) gateImage->transform.SetLocalScale(gateImage->transform.LocalScale() + kIconStretch);
    onVisualsSet.Emit();
}

void GateController::OnTriggerEnter(Collider& other) {
    Ball* ball = BallOf(other);
    if (effectFinished || !ball || ball->IsGateEffected) return;
    AddToEffectedBalls(*ball);
    HandleGateTrigger(*ball);
}

void GateController::HandleGateTrigger(Ball& ball) {
    GetGateEffect(gateType, gateValue, ball, *this)->Apply();
    Bus().Fire<GameEvents::OnCloneRaised>();
    gateParticle->Play();
    // Later balls get the effect but do not restart the countdown: a Multiply gate closes 1.5
    // seconds after its first ball, however many follow.
    if (std::exchange(isTriggered, true)) return;
    tween::DelayedCall(this, GetGateCloseDelay(gateType), [this] { GateCloseBehaviour(); });
    onFirstBall.Emit();
}

void GateController::AddToEffectedBalls(Ball& ball) {
    // Copies can still arrive after the close. They must stay unmarked, because the marks have
    // been cleared by then.
    ball.IsGateEffected = !effectFinished;
    if (!effectFinished) effectedBalls.emplace_back(ball);
}

void GateController::GateCloseBehaviour() {
    effectFinished = true;
    gateCollider->SetEnabled(false);
    gatePlane->SetActive(false);
    SetBallsUneffected();
    onClosed.Emit();
}

void GateController::SetBallsUneffected() {
    // Taking the list out leaves it empty, so destruction after a close has nothing left to clear.
    for (const auto& ball : std::exchange(effectedBalls, {})) {
        if (ball) ball->IsGateEffected = false;
    }
}

}  // namespace vorrkal
