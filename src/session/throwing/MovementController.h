#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace engine {
struct Finger;
}

namespace vorrkal {

class Ball;
class Follower;
class IndicatorHandler;
class PowerCalculator;
class Thrower;

/// Turns a finger into aimed throws. A finger that stays down while the balls roll forces the next aim early.
class MovementController : public Component {
public:
    Ref<Follower> follower;
    Ref<Thrower> thrower;
    Ref<IndicatorHandler> indicatorHandler;
    Ref<PowerCalculator> powerCalculator;
    /// Each root turns about the ball, and carries its indicator behind it.
    Ref<Transform> root, leftRoot, rightRoot;
    Ref<Transform> indicator, leftIndicator, rightIndicator;

    Vec3 AimDirection() const { return Normalized(transform.Position() - indicator->Position()); }
    /// Degrees to the right of the rig's forward.
    float AimAngle() const { return angle; }
    bool IsThrowable() const { return isThrowable; }
    float LastDragDuration() const { return lastDragDuration; }

    void OnSelectedBall(Ball& ball, bool excludePlayerBall);
    void StopAim();
    /// Blocks hold-to-rethrow, and ends the aim.
    void LockManuelInput();
    void UnLockManuelInput() { lockManuelInput = false; }
    void DisableMovementInput();
    /// Aiming resumes with the next selection.
    void EnableMovementInput() { disableMovementInput = false; }
    /// A piece that holds the swarm has the input off, or hold-to-rethrow locked.
    bool IsInputHeld() const { return disableMovementInput || lockManuelInput; }

    void SetIsThrowable(bool throwable) { isThrowable = throwable; }
    void SetSpreadValue(float degrees) { spreadValue = degrees; }
    void SpreadShotClosed() { rightRoot->SetLocalPosition({}); }
    void DoubleShotActivated();
    void PlayerBallAnimationStarted();
    void PlayerBallAnimationEnded();
    void StopSlowMo() { Time::SetScale(1); }
    void Revive();

private:
    void OnCreate() override;
    void OnDisable() override { Dispose(); }
    void ListenToSession();
    void ListenToPinball();
    void Dispose();

    void OnLevelLoaded();
    void OnGameStart();
    void OnFrame();
    void OnFingerDown(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void OnCloneRaised();

    void OnAimedBallFreed();
    void TurnAim();
    void PlaceRoots();
    void ResetAngle();
    void Throw();
    void SettleOtherBalls(bool excludePlayerBall) const;
    void RestartDragTimer();
    bool IsHoldingToRethrow() const;
    void CheckHoldToRethrow();

    Subscription update, dragTimer;
    Tween unlock;
    Lease<Ball> aimingBall;
    float spreadValue = 25.5f;
    float angle = 0;
    float remainingTranslation = 0;  ///< Degrees that the smoothing has yet to apply.
    float manuelThrowTimer = 0;
    float lastDragDuration = 0;
    bool isFingerDown = false;
    bool isThrowable = false;
    bool isCloned = false;  ///< A waiting ball has popped since this ball was selected.
    bool lockManuelInput = false;
    bool disableMovementInput = false;
};

}  // namespace vorrkal
