/*
 * Runs the level's end, from the first ball through the entrance until the balls are stopped.
 * Entering balls are listed, and outside the pinball finish the first one starts a pull that draws
 * the listed balls along the road's path. Walls report their changes here: a change on an unbroken
 * wall starts a two-second wait, a further change drops it, and when it runs out the balls are put
 * to rest and the highscore is stored. `balls` holds leases that may have expired, so they are
 * checked or weeded out before use.
 */
#include "roads/finish/Finish.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/SaveKeywords.h"
#include "level/data/ReachableLevelEnd.h"
#include "level/triggers/BallTrigger.h"
#include "roads/finish/ChainWall.h"
#include "roads/finish/EndlessFinishCreator.h"
#include "roads/finish/PinballFinishManager.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/Ball.h"
#include "session/balls/BallContainer.h"
#include "session/camera/CameraMovement.h"
#include "session/camera/Follower.h"
#include "session/effects/LevelOptimizer.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelKind.h"
#include "session/road/RoadPathHandler.h"

namespace vorrkal {
namespace {

constexpr float kMaxSpeed = 25;
constexpr float kGrowRoadDelay = 2, kStopDelay = 2;
constexpr float kFarClip = 1000;
constexpr int kFirstTallEndObject = 2;

bool IsReachable() { return ReachableLevelEnd::Instance().IsReachableLevelEndActive(); }

}  // namespace

void Finish::OnCreate() {
    if (pinballFinishManager) pinballFinishManager->Initialize(*forceDirection, force);
    Bus().Subscribe<GameEvents::OnBallSpawn>(this, [this](const GameEvents::OnBallSpawn& spawn) {
        if (spawn.Ball && Hub().IsFinished()) OnBallSpawned(*spawn.Ball);
    });
    Bus().Subscribe<GameEvents::OnBallCountUpdate>(this, [this](const GameEvents::OnBallCountUpdate& update) {
        if (Hub().IsFinished() && IsReachable()) LimitVisibleBalls(update.SpawnedBallCount);
    });
    for (const auto& model : reachableABModels) model->SetActive(IsReachable());
    for (const auto& model : defaultModels) model->SetActive(!IsReachable());
}

void Finish::OnEnable() {
    // Cleared together with the count below, since `LevelEndBallPowerToChain` weighs one against
    // the other.
    balls.clear();
    removedBallCount = 0;
}

void Finish::OnStart() {
    Hub().SetFinish(this);
    PinBallContent->SetActive(RemoteValues::IsPinballLevelEndActive());
    OtherContents->SetActive(!RemoteValues::IsPinballLevelEndActive());
    vortexFinish->SetActive(RemoteValues::VortexFinishIsEnabled());
    lavaFinish->SetActive(!RemoteValues::VortexFinishIsEnabled());
    onHideElements.Emit();
    ListenToTriggers();
    HasEndlessRoad() ? BuildEndlessRoad() : highscoreFlag->SetActive(false);
}

void Finish::ListenToTriggers() {
    // Both subscriptions are kept so that `Dispose` can end them.
    entrance = OnBall(enterCollider->TriggerEntered(), this, [this](Ball& ball) { OnBallEntered(ball); });
    exit = OnBall(exitCollider->TriggerEntered(), this, [this](Ball& ball) { OnBallExited(ball); });
    showCollider->TriggerEntered().Subscribe(this, [this](Collider& other) {
        if (!RollingBallOf(other)) return;
        showCollider->gameObject.SetActive(false);
        onShowElements.Emit();
    });
}

void Finish::BuildEndlessRoad() {
    endlessFinishCreator->gameObject.SetActive(true);
    IsReachable() ? endlessFinishCreator->SetReachableFinish(*finishObject)
                  : endlessFinishCreator->SetEndlessFinish(*finishObject);
    // `INT_MAX` matches no index, so a reachable finish hides all these objects, yet it still gets
    // the longer view distance.
    const int shown = IsReachable() ? INT_MAX : RemoteValues::GetInfiniteModeLevelEndObjectIndex();
    if (Camera* camera = Camera::Main(); camera && shown >= kFirstTallEndObject) camera->farClip = kFarClip;
    for (int i = 0; i < int(finishObjectList.size()); ++i) finishObjectList[i]->SetActive(i == shown);
    // Must follow the building, because the flag's wall is found by comparing the walls' values.
    endlessFinishCreator->SetHighscoreFlag(*highscoreFlag);
}

void Finish::OnBallEntered(Ball& ball) {
    if (!std::exchange(enterUsed, true)) OnFirstEntry(ball);
    if (RemoteValues::IsInputPinBallActive()) return ball.TakeOutOfPlay();
    ball.SetDontDestroy(true);
    // A ball that comes through again is neither counted nor reset a second time. The count later
    // decides how far `SetRoad` lengthens the road.
    if (!List(ball)) return;
    ++collectedFinishBallCount;
    ball.ResetValues();
    // The reset puts it at distance 0, where it would be dropped as a straggler.
    BallContainer::Instance().SetBallValues(ball);
}

void Finish::OnFirstEntry(Ball& ball) {
    Bus().Fire(GameEvents::OnReachedFinish{ball});
    Hub().LevelOptimizer().DisableRoads();
    if (EndsInChainWalls() && RemoteValues::GetInfiniteModeActive()) {
        // The count is read when the delay ends, so balls that enter within those two seconds are
        // included.
        tween::DelayedCall(this, kGrowRoadDelay, [this] { SetRoad(); });
        Hub().Follower().ChangeCameraAngle();
    }
    if (pinballFinishManager) pinballFinishManager->SetLevelEndStarted(balls);
    if (!RemoteValues::IsPinballLevelEndActive()) pull = EveryPhysicsStep().Subscribe(this, [this] { Pull(); });
}

void Finish::SetRoad() {
    if (HasEndlessRoad()) endlessFinishCreator->SetRoad(collectedFinishBallCount, *finishObject);
}

void Finish::OnBallExited(Ball& ball) {
    if (!std::exchange(exitUsed, true)) {
        if (CameraMovement* camera = Hub().rig.cameraMovement.Get()) camera->SettleOn(CameraPoint());
        Bus().Fire<GameEvents::OnFinishEnded>();
    }
    // Once out, the ball is no longer pulled, stopped at the end or counted for the power on
    // chains.
    std::erase(balls, &ball);
}

bool Finish::List(Ball& ball) {
    if (IsListed(balls, ball)) return false;
    balls.emplace_back(ball);
    return true;
}

void Finish::Pull() {
    const VertexPath& path = Hub().Road().path();
    const Vec3 onward = forceDirection->Forward() * force;
    for (const auto& ball : balls) {
        if (!ball || ball->IsFree()) continue;
        Rigidbody& body = ball->Body();
        // The offset to the path serves as the force itself: a ball 2 units off its point is drawn
        // back with 2, on top of the steady push onward. The farther it strays, the harder it is
        // drawn.
        body.AddForce(path.GetPointAtDistance(ball->distance) - body.Position() + onward);
        // Shortens the velocity but keeps its direction.
        if (body.Speed() > kMaxSpeed) body.SetVelocity(ClampLength(body.Velocity(), kMaxSpeed));
    }
}

void Finish::OnBallSpawned(Ball& ball) {
    const bool isPinball = RemoteValues::IsPinballLevelEndActive();
    // In other finishes a spawned ball gets on the list only by passing the entrance.
    if (isPinball || IsReachable()) List(ball);
    if (isPinball) ball.SetDontDestroy(true);
}

void Finish::LimitVisibleBalls(int spawnedCount) {
    // Expired leases go first, because the sorting and the visibility test below use the balls
    // unchecked.
    std::erase_if(balls, [](const Lease<Ball>& ball) { return !ball; });
    // With 60 listed, 20 spawned and 70 allowed, 10 are too many.
    const int excess = ClampedSubtract(ClampedAdd(int(balls.size()), spawnedCount),
                                       ConfigVars::Instance().level_end_allowed_visible_ball_android);
    if (excess < 0) return;
    removedBallCount = ClampedAdd(removedBallCount, excess);
    // Nearest to the finish first, so the search below takes the nearest ball that is out of
    // sight, or simply the nearest when all are visible.
    std::ranges::stable_sort(
        balls, {}, [this](const auto& ball) { return Distance(ball->transform.Position(), transform.Position()); });
    for (int i = 0; i < excess && !balls.empty(); ++i) {
        auto chosen = std::ranges::find_if(balls, [](const auto& ball) { return !ball->meshRenderer->IsVisible(); });
        if (chosen == balls.end()) chosen = balls.begin();
        // Fetched before the erase, which invalidates `chosen`.
        Ball& ball = **chosen;
        balls.erase(chosen);
        ball.TakeOutOfPlay();
    }
}

// Spreads the removed balls' share over those that remain: with 40 left and 20 removed, each
// counts for 60 / 40 = 1.5 in `ChainWall::Damage`. With none left it is 1, which avoids dividing
// by zero.
float Finish::LevelEndBallPowerToChain() const {
    const auto count = float(std::ranges::count_if(balls, [](const Lease<Ball>& ball) { return bool(ball); }));
    return count == 0 ? 1 : (count + float(removedBallCount)) / count;
}

void Finish::SubscribeChain(ChainWall& chain) {
    chain.OnChainValueChanged.Subscribe(this, [this, &chain] { OnChainValueChanged(chain); });
}

void Finish::SetLastBrokenChain(ChainWall& chain) { lastBrokenChain = chain; }

void Finish::OnChainValueChanged(ChainWall& chain) {
    lastTouchedChain = chain;
    // Dropped even when the chain has just broken: the balls are moving on, and the next unbroken
    // wall they change starts a new wait.
    pendingStop.Abort();
    if (!chain.IsBroken()) pendingStop = Run::After(this, kStopDelay, [this] { StopBalls(); });
}

void Finish::StopBalls() {
    Dispose();
    for (const auto& ball : balls) {
        if (!ball || !ball->IsFree()) continue;
        ball->Sleep();
        ball->LockClampSpeed();
    }
    SetHighscore();
    if (lastTouchedChain) onBallsStopped.Emit(*lastTouchedChain);
}

void Finish::Dispose() {
    // The subscriptions to the walls are not among these and go on.
    for (const Subscription& stream : {pull, entrance, exit}) stream.End();
}

void Finish::SetHighscore() {
    // Needs a wall touched and a wall broken, but they may differ: the score is the count of the
    // last one touched.
    if (!RemoteValues::HighscoreActive() || !lastTouchedChain || !lastBrokenChain) return;
    // An equal score is no record, so a second call, from `StopBalls` after a wall's watchdog,
    // changes nothing.
    if (lastTouchedChain->maxCount <= SaveKeywords::Highscore.Get()) return;
    SaveKeywords::Highscore.Set(lastTouchedChain->maxCount);
    lastTouchedChain->SetHighscoreFlag(highscoreFlag.Get());
    Hub().CameraMovement().SetFOV(90, 0.5f, Ease::InSine);
}

}  // namespace vorrkal
