/*
 * Links a floor button, a throw point and a set of pipes. The first ball on the button arms the
 * controller and starts the animation of the waiting balls; the first ball at the throw point then
 * has each pipe announce, spawn and count its balls. The order matters, as a throw before the
 * button does nothing. The settings hold the local poses of the parts and the three throwing
 * values that the pipes share.
 */
#include "level/items/pickups/SidePipeController.h"

#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "session/HapticFeedback.h"
#include "session/balls/BallPooling.h"

namespace vorrkal {

void SidePipeTrigger::OnTriggerEnter(Collider& other) {
    // A collider that is no ball fails the first test and leaves the trigger unused.
    if (BallOf(other) && !std::exchange(isTriggered, true)) OnBallTriggered();
}

void SidePipeButton::OnBallTriggered() {
    sidePipeController->OnButtonTriggered();
    OnCloseButton();
}

void SidePipeButton::OnCloseButton() {
    greenButtonRenderer->materials = {closedButtonMat};
    button.Press();
}

void SidePipeThrowTrigger::OnBallTriggered() { sidePipeController->OnThrowTriggered(); }

void SidePipe::ThrowBalls(int spawnAmount, float throwForce, float delayBetweenBalls) {
    constexpr float kDrainSeconds = 1.1f;
    animator->speed = isLongPipe ? kLongPipeSpeed : 1;
    animator->SetTrigger(FakeAnimString);
    Bus().Fire(GameEvents::OnBallCountUpdate{spawnAmount, spawnAmount});
    BallPooling::Instance()->SpawnCloneBallsAtPosition(spawnAmount, exitTransform->Position(), exitTransform->Forward(),
                                                       throwForce, delayBetweenBalls, kTravelSeconds);
    Bus().Fire(GameEvents::OnComboCounterUpdate{spawnAmount});
    const float lastBallSeconds = kTravelSeconds + float(spawnAmount) * delayBetweenBalls;
    // Stops the animation 1.1 seconds before the computed end of the throw. For 10 balls 0.1
    // seconds apart that end is 2.067 + 1 = 3.067 seconds, so it stops after 1.967.
    tween::DelayedCall(this, lastBallSeconds - kDrainSeconds, [this] { StopAnim(); });
}

void SidePipeData::Fields(JsonFields& f) {
    f("buttonTransform", buttonTransform)("throwTriggerTransform", throwTriggerTransform);
    f("sidePipeTransforms", sidePipeTransforms)("exitTransforms", exitTransforms);
    f("spawnBallAmount", spawnBallAmount)("ballThrowForce", ballThrowForce)("delayBetweenBalls", delayBetweenBalls);
}

SidePipeData SidePipeController::CurrentData() const {
    // Filled by position, so the order here must follow the fields of `SidePipeData`.
    SidePipeData data{TransformData::Of(*buttonTransform),
                      TransformData::Of(*throwTriggerTransform),
                      {},
                      {},
                      spawnBallAmount,
                      ballThrowForce,
                      delayBetweenBalls};
    for (const auto& pipe : sidePipes) {
        data.sidePipeTransforms.push_back(TransformData::Of(pipe->transform));
        // This is the pose of the exit's parent, not of `exitTransform`, from which the balls
        // leave. `SetData` writes it back to the same parent.
        data.exitTransforms.push_back(TransformData::Of(pipe->GetExitTransform()));
    }
    return data;
}

std::string SidePipeController::GetData() const { return ToJsonText(CurrentData()); }

void SidePipeController::SetData(const std::string& text) {
    const SidePipeData data = ReadItemSettings(text, CurrentData());
    data.buttonTransform.SetTransformWithData(*buttonTransform);
    data.throwTriggerTransform.SetTransformWithData(*throwTriggerTransform);
    // Stops at the shorter list: with 3 poses for 2 pipes the third is ignored, and a pipe without
    // a pose stays where it is.
    for (size_t i = 0; i < std::min(sidePipes.size(), data.sidePipeTransforms.size()); ++i) {
        data.sidePipeTransforms[i].SetTransformWithData(sidePipes[i]->transform);
        if (i < data.exitTransforms.size())
            data.exitTransforms[i].SetTransformWithData(sidePipes[i]->GetExitTransform());
    }
    spawnBallAmount = data.spawnBallAmount;
    ballThrowForce = data.ballThrowForce;
    delayBetweenBalls = data.delayBetweenBalls;
}

void SidePipeController::OnButtonTriggered() {
    buttonTriggered = true;
    Bus().Fire<GameEvents::OnCloneRaised>();
    Bus().Fire<GameEvents::OnButtonPressed>();
    HapticFeedback::Haptic(HapticTypes::MediumImpact);
    for (const auto& pipe : sidePipes) pipe->StartFakeAnimation();
}

void SidePipeController::OnThrowTriggered() {
    // A ball that comes here too early still uses up its throw trigger, which acts once.
    if (!buttonTriggered) return;
    // The amount is for each pipe: two pipes with 10 throw 20 balls.
    for (const auto& pipe : sidePipes) pipe->ThrowBalls(spawnBallAmount, ballThrowForce, delayBetweenBalls);
}

}  // namespace vorrkal
