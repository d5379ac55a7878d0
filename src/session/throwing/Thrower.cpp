/*
 * Launches the balls of a throw with an impulse, then polls the registered balls until they rest.
 * The throw methods end by opening a new watch in CheckThrowAction, and Dispose renews the
 * lifetime that carries its subscriptions. What rest means depends on isCloned: after a pop the
 * farthest ball is usually offered through OnSelectedBall, and without one the level ends. The
 * active holder has a say in what counts as rest and in what follows it.
 */
#include "session/throwing/Thrower.h"

#include "foundation/events/GameEvents.h"
#include "services/remote/RemoteValues.h"
#include "session/GameConfigs.h"
#include "session/HapticFeedback.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/camera/CameraFeedback.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/sound/SFXPlayer.h"
#include "session/upgrades/UpgradeConfigs.h"

namespace vorrkal {
namespace {

constexpr float kFirstThrowFactor = 1.5f;
/// Units a second below which the balls count as resting.
constexpr float kRestSpeedAfterPop = 0.15f, kRestSpeedWithoutPop = 0.1f;
constexpr float kForceStopReportSpeed = 0.5f;
constexpr float kThrowLayerSeconds = 0.25f;

BallContainer& Registry() { return BallContainer::Instance(); }

// The throws need a player ball and stop with an exception if there is none.
Ball& PlayerBall() {
    if (!Registry().GetPlayerBall()) throw std::logic_error("There is no ball to throw");
    return *Registry().GetPlayerBall();
}

Ball* SpawnTwin(const Ball& ball, Vec3 position) {
    return BallPooling::Instance()->Instantiate(ball.BallUniqueID(), position, ball.transform.Rotation());
}

bool AreBallsSlow(const Ball& farthest, float threshold) {
    return Hub().Holders().Active().IsAtRest(farthest, threshold);
}

/// A piece such as the pinball board may end the level itself.
void CompleteLevel() {
    if (Hub().Holders().Active().RestEndsLevel()) Hub().LevelCompleted();
}

}  // namespace

void Thrower::OnCreate() {
    // With failing off, CheckThrowAction treats a throw as if it had popped a ball.
    failOn = RemoteValues::GetFailOnOff();
    Bus().Subscribe<GameEvents::OnGameNotRevived>(this, &Thrower::Dispose);
    Bus().Subscribe<GameEvents::OnLevelEndShrineReached>(this, [this] { isLevelEndShrineReached = true; });
    Bus().Subscribe<GameEvents::OnChangeThrowAction>(this, [this](const GameEvents::OnChangeThrowAction& change) {
        change.active ? CheckThrowAction() : Dispose();
    });
}

void Thrower::Launch(Ball& ball, Vec3 direction, float powerFactor) {
    SFXPlayer::Instance()->PlayThrow();
    CameraFeedback::Instance().Shake(ShakeTypes::Medium);
    HapticFeedback::Haptic(HapticTypes::MediumImpact);

    ball.SetRigidbodyConstraints(Constraints::FreezePositionY);
    // The aimed ball was made kinematic on selection, and a kinematic body does not react to
    // forces, so this must precede AddForce.
    ball.SetIsKinematic(false);
    // Leftover motion, as of a ball aimed while rolling, would otherwise bend the throw.
    ball.Body().SetVelocity({});
    // The factors multiply. With a power value of 20, a plain first throw gets 20 * 1 * 1.5 = 30,
    // and a later one 20.
    const float power =
        UpgradeConfigs::Instance().GetPowerValue() * powerFactor * (isFirstThrow ? kFirstThrowFactor : 1);
    ball.Body().AddForce(direction * power, ForceMode::Impulse);
}

void Thrower::Throw(Vec3 position) {
    PlayerBall().KillSpeedTween();
    Launch(PlayerBall(), DirectionFrom(position), 1);
    // Cleared after Launch, which reads it for the power.
    isFirstThrow = false;
    CheckThrowAction();
}

/// The balls of one throw start at one point, so for a moment they pass through each other.
void Thrower::ThrowSingle(Ball& ball, Vec3 direction, float powerFactor, float delayFactor) {
    const int ownLayer = ball.gameObject.Layer();
    ball.gameObject.SetLayer(layer::kThrowBall);
    ball.gameObject.SetActive(true);
    Launch(ball, direction, powerFactor);
    // The ball's own layer returns after 0.25 seconds, or after 0.5 when ThrowThree passes a
    // factor of 2.
    tween::DelayedCall(Lease(ball), delayFactor * kThrowLayerSeconds,
                       [&ball, ownLayer] { ball.gameObject.SetLayer(ownLayer); });
}

// The list needs at least one entry, as at() throws on an empty one.
void Thrower::SpreadThrow(const std::vector<Vec3>& positions) {
    Ball& player = PlayerBall();
    player.KillSpeedTween();
    ThrowSingle(player, DirectionFrom(positions.at(0)));
    for (const Vec3 position : std::span(positions).subspan(1)) {
        Ball* twin = SpawnTwin(player, player.transform.Position());
        // If no twin can be made, the throw goes on with fewer balls.
        if (!twin) continue;
        if (player.IsJelly()) twin->SetJellyParticle(Registry().GetJellyParticle());
        ThrowSingle(*twin, DirectionFrom(position));
        // The watch looks for the farthest ball in the registry, so a new ball has to be added
        // there to count.
        Registry().AddBall(*twin, false);
    }
    EndSpreadThrow();
}

void Thrower::SpreadThrow(Ball* placedBall, Vec3 position, Vec3 placedPosition) {
    Ball& player = PlayerBall();
    player.KillSpeedTween();
    // Each direction here starts from the ball itself. DirectionFrom would measure from the
    // thrower, and the placed ball stands elsewhere.
    ThrowSingle(player, Normalized(player.transform.Position() - position));
    if (Ball* twin = placedBall ? SpawnTwin(*placedBall, placedBall->transform.Position()) : nullptr) {
        // Comes after the twin is made, because the twin takes its kind, position and rotation
        // from the placed ball.
        Registry().ForceRemoveBall(placedBall);  // With its shadow.
        if (Hub().IsPowerPunchActive()) twin->SpawnPowerPunchModel();
        ThrowSingle(*twin, Normalized(twin->transform.Position() - placedPosition));
        Registry().AddBall(*twin, false);
    }
    EndSpreadThrow();
}

void Thrower::EndSpreadThrow() {
    Hub().CloseSpreadShot();
    CheckThrowAction();
    // Cleared only after all launches, so each ball of a first spread throw gets the stronger
    // impulse.
    isFirstThrow = false;
}

void Thrower::MultipleThrow(Vec3 position) {
    PlayerBall().KillSpeedTween();
    StartRoutine(ThrowThree(position));
    Hub().Shots().CloseMultiple();
    CheckThrowAction();
}

Routine Thrower::ThrowThree(Vec3 position) {
    constexpr float kPowerFactor = 1.5f, kDelayFactor = 2;
    // Direction, rotation and kind are read before the first wait, since the rig and the player
    // ball may have changed by the time the later balls leave.
    const Vec3 direction = DirectionFrom(position);
    const Quat rotation = PlayerBall().transform.Rotation();
    const int id = PlayerBall().BallUniqueID();
    ThrowSingle(PlayerBall(), direction, kPowerFactor, kDelayFactor);
    for (int i = 0; i < 2; ++i) {
        // The second ball leaves 0.05 seconds after the first, and the third 0.1 seconds after the
        // second.
        co_await Seconds(i == 0 ? 0.05f : 0.1f);
        // The later balls start at the indicator, behind the player ball, and follow it along the
        // same direction.
        Ball* ball = BallPooling::Instance()->Instantiate(id, position, rotation);
        if (!ball) continue;
        ThrowSingle(*ball, direction, kPowerFactor, kDelayFactor);
        Registry().AddBall(*ball, false);
    }
}

void Thrower::ForceStop(Ball* ball, bool excludePlayerBall) {
    if (ChallengeLevelController::Instance()->IsLoadingPuzzleLevel()) return;
    // Ends the watch before a ball is selected, so that it cannot offer another one during the new
    // aim.
    Dispose();
    Ball* farthest = Registry().SortFarthestBall();
    if (!ball) ball = farthest;
    if (!ball) return;
    if (ball->GetSpeed() > kForceStopReportSpeed) Hub().SendForceInputEvent(ball->transform.Position());
    OnSelectedBall.Emit(*ball, excludePlayerBall);
}

void Thrower::CheckThrowAction() {
    Dispose();
    ResetTimers();
    isCloned = false;
    // Must be subscribed before the event below is fired: with failing off, this listener is what
    // sets isCloned for the new watch.
    Bus().Subscribe<GameEvents::OnCloneRaised>(watch, [this] { isCloned = true; });
    if (!failOn) Bus().Fire<GameEvents::OnCloneRaised>();
    EveryFrame().Subscribe(watch, [this] {
        if (Time::FrameCount() % GameConfigs::Instance().updateInterval == 0) WatchStep();
    });
}

void Thrower::ResumeWatch() {
    CheckThrowAction();
    // Set last, because CheckThrowAction clears it. Rest then leads to the next ball and not to
    // the end without a pop.
    isCloned = true;
}

void Thrower::WatchStep() {
    if (isLevelEndShrineReached) return Dispose();  // The shrine ends the level, even if balls come to rest.
    Ball* farthest = Registry().SortFarthestBall();
    if (!farthest) return OnNoBallLeft();
    // One poll above the limit restores both timers, so the balls must stay slow without a break.
    // This also ends a longer time given by UpdateFailTimer.
    if (!AreBallsSlow(*farthest, isCloned ? kRestSpeedAfterPop : kRestSpeedWithoutPop)) return ResetTimers();

    // A pop during the watch switches to the other timer, which has not run down meanwhile.
    float& left = isCloned ? timer : failTimer;
    left -= Time::Delta();
    if (left >= 0) return;
    // Comes before the outcome, which may start an aim or end the level; a live watch would report
    // the same rest again.
    Dispose();
    isCloned ? OnRestAfterPop(*farthest) : OnRestWithoutPop();
}

void Thrower::OnNoBallLeft() {
    // Before the finish, an empty registry changes nothing and the watch keeps polling.
    if (!Hub().IsFinished() || !Hub().Holders().Active().RestEndsLevel()) return;
    Dispose();
    Hub().LevelCompleted();
}

void Thrower::OnRestAfterPop(Ball& farthest) {
    GameStatusHandler& hub = Hub();
    if (hub.IsFinished()) return CompleteLevel();
    switch (hub.Holders().Active().OnRestAfterPop()) {
        case IBallHolder::AfterRest::Lose: return hub.LevelFail();
        // The watch has already ended, so CarryOn leaves it to others to start a new one.
        case IBallHolder::AfterRest::CarryOn: return;
        // False holds the ball still for the aim and puts the others to sleep.
        case IBallHolder::AfterRest::AimFarthest: return OnSelectedBall.Emit(farthest, false);
    }
}

void Thrower::OnRestWithoutPop() {
    if (Ball* player = Registry().GetPlayerBall()) player->Sleep();
    CompleteLevel();
}

}  // namespace vorrkal
