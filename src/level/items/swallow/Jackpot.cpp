#include "level/items/swallow/Jackpot.h"

#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"
#include "session/throwing/Thrower.h"

namespace vorrkal {
namespace {

constexpr float kCameraSeconds = 0.5f, kDoorSeconds = 0.75f, kReleaseSeconds = 0.5f;

MovementController& Aim() { return Hub().MovementController(); }

}  // namespace

void Jackpot::SetData(const std::string& data) { settings = ReadItemSettings(data, settings); }

void Jackpot::OnCreate() {
    OnBall(enterCollider->TriggerEntered(), this, [this](Ball& ball) { OnBallEnter(ball); });
    currentProgress = Random().Range(0.f, 1.f);
    onReel.Emit(currentProgress);
    onDoor.Emit(0);
    onGlow.Emit(false);
}

void Jackpot::OnBallEnter(Ball& ball) {
    // Notices of the step in which the door shut still come; those balls stay out.
    if (ball.IsCloneBall() || !enterCollider->isTrigger) return;
    ball.Remove(false);
    if (std::exchange(firstEnter, false)) {
        Hub().CameraMovement().SetForceTarget(*cameraTarget, kCameraSeconds);
        Aim().DisableMovementInput();
        Aim().LockManuelInput();
        // The balls are inside: an empty road is no loss until they are out.
        BallContainer::Instance().PromiseBalls(*this);
        closeDoorRun = Run::After(this, settings.WaitForBallsTime, [this] { CloseDoor(); });
    }
    if (++enteredBallCount != settings.MaxBallCount) return;
    closeDoorRun.Abort();
    CloseDoor();
}

/// The prize's place on the reel. Level data should name one of the reel's values; any other stops on the first.
float Jackpot::PrizeProgress() const {
    const auto found = std::ranges::find(ballCountValues, settings.SpawnBallCount);
    const size_t index = found == ballCountValues.end() ? 0 : size_t(found - ballCountValues.begin());
    return index < valuesProgresses.size() ? valuesProgresses[index] : 0;
}

void Jackpot::CloseDoor() {
    enterCollider->isTrigger = false;
    vacuum->SetActive(false);
    insideCollider->SetActive(true);
    tween::Value<float>(this, 0, 1, kDoorSeconds, [this](float door) { onDoor.Emit(door); })
        .SetEase(Ease::OutBounce)
        .OnComplete([this] { Spin(); });
}

void Jackpot::Spin() {
    const float goal = PrizeProgress() + float(loopCount);
    tween::NewSequence(this)
        .Append(tween::LocalRotate(this, *jackpotHandle, {0, -90, 45}, 0.45f).SetEase(Ease::InOutExpo))
        .Append(tween::LocalRotate(this, *jackpotHandle, {0, -90, 0}, 0.3f).SetEase(Ease::OutBounce))
        // With the second lever step, 0.15 s into it.
        .Insert(0.6f, tween::Value<float>(this, currentProgress, goal, animationTime,
                                          [this](float turn) { onReel.Emit(turn - std::floor(turn)); })
                          .SetEase(Ease::OutQuint))
        .InsertCallback(0.5f * animationTime + 0.75f, [this] {
            StartRoutine(LightsCoroutine());
            Run::After(this, kReleaseSeconds, [this] { SpawnBalls(); });
        });
}

void Jackpot::SpawnBalls() {
    const int count = enteredBallCount + settings.SpawnBallCount;
    const auto onOut = [jackpot = Ref(this)](const BallBatch::Balls&) {
        if (jackpot) jackpot->OnReleased();
    };
    BallPooling::Instance()->SpawnBallsAtPosition(count, spawnPosition->Position(), spawnPosition->Forward(), true,
                                                  false, onOut);
}

void Jackpot::OnReleased() {
    BallContainer::Instance().EndPromise(*this);
    Run::After(this, kReleaseSeconds, [] {
        Hub().CameraMovement().DisableForceTarget();
        Aim().EnableMovementInput();
        Aim().UnLockManuelInput();
        // The watch may have ended while the aim was off; the balls that came out are watched as after a pop.
        Hub().Thrower().ResumeWatch();
    });
}

Routine Jackpot::LightsCoroutine() {
    for (bool glow = false;; glow = !glow) {
        co_await Seconds(lightsWaitTime);
        onGlow.Emit(glow);
    }
}

}  // namespace vorrkal
