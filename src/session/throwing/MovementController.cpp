/*
 * Turns finger drags into an aim angle and a finger's release into a throw. The cycle runs between
 * this class and the thrower: OnSelectedBall starts an aim, OnFrame turns it, OnFingerUp throws,
 * and the thrower watches the balls until it emits the next selection. An aim can also end without
 * a throw, when a waiting ball pops or the aimed ball is taken, and the watch then resumes. The
 * flags isThrowable, isCloned, lockManuelInput and disableMovementInput decide which of these
 * steps may run.
 */
#include "session/throwing/MovementController.h"

#include "engine/input/Input.h"
#include "foundation/events/GameEvents.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallController.h"
#include "session/balls/BallPooling.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelKind.h"
#include "session/throwing/AimMarkers.h"
#include "session/throwing/IndicatorHandler.h"
#include "session/throwing/Thrower.h"

namespace vorrkal {
namespace {

/// What slow motion does with the balls that are not aimed. Unknown types stop them too.
enum SlowMoType { kNoSlowMo, kStopOthers, kOthersRollOn, kSlowOthers };

constexpr float kSlowMoTimeScale = 0.1f;
constexpr float kLockAfterPopSeconds = 0.5f;

BallContainer& Registry() { return BallContainer::Instance(); }
bool IsInSlowMo() { return Time::Scale() == kSlowMoTimeScale; }
// Without the hub's permission the remote type counts as no slow motion at all.
int SlowMo() { return Hub().CanSlowMo() ? RemoteValues::SlowMoType() : kNoSlowMo; }

void UpdateRegistry() {
    Registry().ReUpdatePositions();
    Registry().ReUpdateValues();
}

}  // namespace

void MovementController::OnCreate() {
    spreadValue = RemoteValues::GetSpreadShotValue();
    thrower->OnSelectedBall.Subscribe(this, std::bind_front(&MovementController::OnSelectedBall, this));
    update = EveryFrame().Subscribe(this, [this] { OnFrame(); });
    ListenToSession();
    ListenToPinball();
    Input::Instance().onFingerDown.Subscribe(this, std::bind_front(&MovementController::OnFingerDown, this));
    Input::Instance().onFingerUp.Subscribe(this, std::bind_front(&MovementController::OnFingerUp, this));
}

void MovementController::ListenToSession() {
    Bus().Subscribe<GameEvents::OnLevelLoaded>(this, [this] { OnLevelLoaded(); });
    Bus().Subscribe<GameEvents::OnGameStarted>(this, [this] { OnGameStart(); });
    Bus().Subscribe<GameEvents::OnCloneRaised>(this, [this] { OnCloneRaised(); });
    // With the pinball input on, the controller must outlive the finish, because
    // OnInputPinballActivated can still hand it a ball to aim.
    if (!RemoteValues::IsInputPinBallActive())
        Bus().Subscribe<GameEvents::OnReachedFinish>(this, [this] { Dispose(); });
    Bus().Subscribe<GameEvents::OnGameNotRevived>(this, &MovementController::Dispose);
    // Throws stay blocked from this event until something sets isThrowable again, as Revive does.
    Bus().Subscribe<GameEvents::OnGameRevive>(this, [this] { isThrowable = false; });
}

void MovementController::ListenToPinball() {
    Bus().Subscribe<GameEvents::OnInputPinballActivated>(this,
                                                         [this](const GameEvents::OnInputPinballActivated& event) {
                                                             indicatorHandler->InputPinballLevelEndAimStarted();
                                                             // False means that the ball is held still for the
                                                             // aim and the other balls are put to sleep.
                                                             OnSelectedBall(*event.aimBall, false);
                                                         });
    Bus().Subscribe<GameEvents::OnInputPinballDeactivated>(this, [this] {
        indicatorHandler->InputPinballLevelEndAimEnded();
        StopAim();
    });
}

void MovementController::Dispose() {
    update.End();
    dragTimer.End();
    // No throw will end the slow motion now, and the time scale outlasts the scene.
    if (IsInSlowMo()) StopSlowMo();
    Input::Instance().onFingerDown.Clear();
    Input::Instance().onFingerUp.Clear();
}

void MovementController::OnLevelLoaded() {
    follower->Init();
    // Marks the next throw as the first one, which the thrower launches with a greater impulse.
    thrower->Init();
    indicatorHandler->Init();
}

// The first aim comes without a selection from the thrower, so this repeats the parts of
// OnSelectedBall that it needs, and the event carries no ball.
void MovementController::OnGameStart() {
    isThrowable = true;
    isCloned = lockManuelInput = false;
    indicatorHandler->Show();
    BallController::Instance()->ShowIndicators();
    RestartDragTimer();
    ResetAngle();
    Bus().Fire<GameEvents::OnAimBall>();
}

void MovementController::OnFrame() {
    if (disableMovementInput) return;
    // Goes before TurnAim: StopAim clears isThrowable, so an aim that has just lost its ball is
    // not turned in the same frame.
    if (aimingBall && aimingBall->IsFree()) OnAimedBallFreed();
    const bool isTimeRunning = Time::Scale() > 0;
    if (isThrowable && isTimeRunning && Input::Instance().Fingers().size() <= 1) TurnAim();
    CheckHoldToRethrow();
}

/// An item may take the aimed ball: one aimed in slow motion as it rolls on, a resting one when a walker or a blast
/// reaches it. It then counts as thrown, and the watch picks the next ball, or ends the level when none is left.
void MovementController::OnAimedBallFreed() {
    // Also clears aimingBall, without which OnFrame would come back here on the next frame.
    StopAim();
    follower->MovePath();
    ResetAngle();
    thrower->ResumeWatch();
}

void MovementController::TurnAim() {
    remainingTranslation += Input::Instance().MeanDelta().x * RemoteValues::GetSensitivity() * Time::RealDelta();
    // Applies only a share of the waiting turn and keeps the rest. With 8 degrees waiting and a
    // share of 0.25, this frame turns 2 and leaves 6, the next turns 1.5 and leaves 4.5.
    const float step = remainingTranslation * GameConfigs::Instance().InputSmoothing(Time::RealDelta());
    remainingTranslation -= step;
    angle += step;
    // The piece that holds the swarm may have limits of its own; on the road the designer's clamp holds.
    const float limit = Hub().Holders().Active().AimLimit().value_or(GameConfigs::Instance().aimClamp);
    if (std::abs(angle) > limit) {
        angle = Clamp(angle, -limit, limit);
        // Drops the turn that is still waiting, so that a drag back from the limit acts at once
        // and need not use up the leftover first.
        remainingTranslation = 0;
    }
    PlaceRoots();
    powerCalculator->UpdateValues(Time::Delta());
}

// At an angle of 10 and a spread of 25.5, the side roots stand at -15.5 and 35.5. The limit in
// TurnAim holds for the middle root only, so a side root may pass it.
void MovementController::PlaceRoots() {
    root->SetLocalEulerAngles(kUp * angle);
    leftRoot->SetLocalEulerAngles(kUp * (angle - spreadValue));
    rightRoot->SetLocalEulerAngles(kUp * (angle + spreadValue));
}

void MovementController::ResetAngle() {
    angle = remainingTranslation = 0;
    for (const auto& each : {root, leftRoot, rightRoot}) each->SetLocalRotation({});
    powerCalculator->ResetValues();
}

void MovementController::OnFingerDown(const Finger& finger) {
    // A touch that begins on the GUI does not count as holding for a rethrow.
    if (!finger.isOverGui) isFingerDown = true;
    Bus().Fire(GameEvents::OnFingerDown{finger.isOverGui});
}

void MovementController::OnFingerUp(const Finger& finger) {
    Bus().Fire<GameEvents::OnFingerUp>();
    if (!Hub().Holders().Active().ReleaseThrows() || finger.isOverGui) return;
    // A mere tap throws nothing, and the aim goes on.
    if (isThrowable && Input::Instance().Fingers().front().IsHeldPastTap()) Throw();
    isFingerDown = false;
}

// The order matters. StopAim restores the time scale before the launch and clears isThrowable
// against a second throw. ResetAngle comes last, because turning the roots back moves the
// indicators whose positions give the directions.
void MovementController::Throw() {
    Bus().Fire<GameEvents::OnBallThrowed>();
    StopAim();
    GameStatusHandler& hub = Hub();
    // One throw uses one kind of shot: spread goes before double, and double before multiple.
    if (hub.IsSpreadShot()) {
        thrower->SpreadThrow({indicator->Position(), leftIndicator->Position(), rightIndicator->Position()});
    } else if (hub.IsDoubleShot()) {
        // DoubleShotActivated has moved rightRoot onto the placed ball, so rightIndicator gives
        // that ball's direction.
        thrower->SpreadThrow(hub.Boosters().TakeDoubleShotBall(), indicator->Position(), rightIndicator->Position());
    } else if (hub.Shots().IsMultiple()) {
        thrower->MultipleThrow(indicator->Position());
    } else {
        thrower->Throw(indicator->Position());
    }
    follower->MovePath();
    ResetAngle();
}

// Leaves isFingerDown as it is, so a finger that stays down through the end of an aim can still
// count towards a rethrow.
void MovementController::StopAim() {
    isThrowable = false;
    indicatorHandler->Hide();
    BallController::Instance()->HideIndicators();
    StopSlowMo();
    aimingBall = nullptr;
    Bus().Fire<GameEvents::OnAimStopped>();
}

void MovementController::OnSelectedBall(Ball& ball, bool excludePlayerBall) {
    if (disableMovementInput) return;
    isThrowable = true;
    // Hold-to-rethrow needs a new pop after each selection.
    isCloned = false;
    indicatorHandler->Show();
    transform.SetPosition(ball.transform.Position());
    ResetAngle();
    // A ball selected in slow motion keeps rolling while it is aimed. Otherwise it is frozen until
    // Thrower::Launch releases it.
    if (!excludePlayerBall) ball.SetIsKinematic(true);
    // The player ball must be set before SettleOtherBalls, whose exclusion refers to it.
    Registry().SetPlayerBall(&ball, excludePlayerBall);
    follower->MovePlayer();
    SettleOtherBalls(excludePlayerBall);
    BallController::Instance()->ShowIndicators();

    // Must come before RestartDragTimer, which sets the duration to zero.
    Analytics::ReportBallReleased(lastDragDuration);
    Hub().Counters().CountAim();
    RestartDragTimer();
    aimingBall = ball;
    Bus().Fire(GameEvents::OnAimBall{ball});
}

// Only a selection that leaves the player ball moving can leave the others moving too. In the
// other cases they all go to sleep.
void MovementController::SettleOtherBalls(bool excludePlayerBall) const {
    if (excludePlayerBall && SlowMo() == kOthersRollOn) return;
    if (excludePlayerBall && SlowMo() == kSlowOthers)
        return Registry().ChangeBallsSpeedByRatio(RemoteValues::SlowMoSlowOtherBallsRatio(), true);
    Registry().SleepBalls(excludePlayerBall);
}

void MovementController::RestartDragTimer() {
    // Ends the running count first, so that two subscriptions never add to the same duration.
    dragTimer.End();
    lastDragDuration = 0;
    dragTimer = EveryFrame().Subscribe(this, [this] { lastDragDuration += Time::Delta(); });
}

// The null test stands before IsFree, since there may be no farthest ball.
bool MovementController::IsHoldingToRethrow() const {
    const Ball* farthest = Registry().GetFarthestBall();
    return !isThrowable && isFingerDown && isCloned && !lockManuelInput && !Hub().IsFinished() && farthest &&
           !farthest->IsFree() && CurrentLevelKind() != LevelKind::Puzzle;
}

// The hold must be unbroken: a frame in which a condition fails falls through to the last line,
// which restores the full time. The same line rearms the timer after a forced stop.
void MovementController::CheckHoldToRethrow() {
    if (IsHoldingToRethrow()) {
        manuelThrowTimer -= Time::Delta();
        if (manuelThrowTimer >= 0) return;
        if (Hub().CanSlowMo()) Time::SetScale(kSlowMoTimeScale);
        ResetAngle();
        if (SlowMo() == kStopOthers) Registry().SleepBalls(true);
        // Null lets the thrower choose the farthest ball, and the flag lets that ball roll on if
        // slow motion is allowed. The selection comes back through OnSelectedBall.
        thrower->ForceStop(nullptr, Hub().CanSlowMo());
    }
    manuelThrowTimer = GameConfigs::Instance().manuelThrowDuration;
}

/// A pop while the player aims means that balls roll again: the aim gives way to them.
void MovementController::OnCloneRaised() {
    // Set even when the aim goes on, because IsHoldingToRethrow reads it later.
    isCloned = true;
    const bool aimsInSlowMo = RemoteValues::SlowMoType() != kNoSlowMo && indicatorHandler->IsVisible();
    // Pops during a throw end here, as nothing is aimed. So does the event that
    // Thrower::CheckThrowAction may fire from ResumeWatch below: LockManuelInput has cleared
    // isThrowable by then, which keeps this method from calling itself without end.
    if (!isThrowable || aimsInSlowMo || !Hub().Holders().Active().ReleaseThrows()) return;

    LockManuelInput();
    UpdateRegistry();
    follower->MovePath();
    // An earlier delay would otherwise lift the new lock too soon.
    unlock.Kill();
    unlock = tween::DelayedCall(this, kLockAfterPopSeconds, [this] {
        // After the finish the lock stays on, until OnGameStart or UnLockManuelInput lifts it.
        if (Hub().IsFinished()) return;
        UpdateRegistry();
        lockManuelInput = false;
    });
    ResetAngle();
    thrower->ResumeWatch();
}

void MovementController::LockManuelInput() {
    lockManuelInput = true;
    StopAim();
}

void MovementController::DisableMovementInput() {
    StopAim();
    disableMovementInput = true;
}

void MovementController::DoubleShotActivated() {
    if (const Ball* placed = Hub().Boosters().DoubleShotBall()) rightRoot->SetPosition(placed->transform.Position());
}

// Unlike StopAim, this keeps the angle, the aimed ball and the time scale, so the aim continues
// where it was once the animation ends.
void MovementController::PlayerBallAnimationStarted() {
    isThrowable = false;
    indicatorHandler->Hide();
}

void MovementController::PlayerBallAnimationEnded() {
    isThrowable = true;
    indicatorHandler->Show();
}

void MovementController::Revive() {
    isThrowable = true;
    Ball* ball = Registry().GetPlayerBall();
    // An inactive player ball cannot be aimed, so one of the same kind takes its place and its
    // role. If none can be made, the player ball becomes null and ForceStop falls back to the
    // farthest.
    if (ball && !ball->gameObject.IsActive()) {
        ball = BallPooling::Instance()->Instantiate(ball->BallUniqueID(), ball->transform.Position(), {});
        if (ball) Registry().AddBall(*ball, false);
        Registry().SetPlayerBall(ball, false);
    }
    if (ball) {
        ball->SetFree(false);  // The aim lets go of a free ball.
        transform.SetPosition(ball->transform.Position());
    }
    ResetAngle();
    thrower->ForceStop(ball, false);
    Registry().SleepBalls(false);
    // Gives a finger that is still down the full hold time again.
    manuelThrowTimer = GameConfigs::Instance().manuelThrowDuration;
}

}  // namespace vorrkal
