/*
 * Takes in balls that touch a trigger and, a second after the first, releases a single batch from
 * the spawn point. The first ball sets isActivated, so later ones are removed too but start no
 * second batch. The promise made to BallContainer before that wait is ended in the callback that
 * receives the new balls, so the two calls must stay paired.
 */
#include "level/items/swallow/BufferIglo.h"

#include "engine/physics/Queries.h"
#include "foundation/GameConstants.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/ConfigVars.h"
#include "session/GameConfigs.h"
#include "session/Layers.h"
#include "session/balls/BallBatch.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/Thrower.h"
#include "session/upgrades/UpgradeConfigs.h"

namespace vorrkal {
namespace {

constexpr float kSnapReach = 10, kSnapLift = 0.5f;
constexpr float kWorkSeconds = 1;

}  // namespace

void BufferIglo::OnEnable() {
    text->text = fmt::format("x{}", CeilToInt(Random().Range(textMinMaxRange.x, textMinMaxRange.y)));
    levelStart = Bus().Subscribe<GameEvents::OnLevelStarted>(this, [this] { OnLevelStarted(); });
}

// Sets the spawn point half a unit above the ground under it: from height 6 over ground at 2 it
// lands at 2.5. If the ray meets no ground within 10 units, the point stays where it was.
void BufferIglo::OnLevelStarted() {
    if (!canEditSpawnPoint || !ConfigVars::Instance().new_path_optimization_on) return;
    const auto hit = physics::Raycast(spawnPoint->Position(), -kUp, kSnapReach, LayerBit(layer::kGround));
    if (hit) spawnPoint->SetPosition(hit->point + kUp * kSnapLift);
}

void BufferIglo::OnTriggerEnter(Collider& other) {
    if (other.gameObject.tag != GameConstants::BALL_TAG) return;
    if (Ball* ball = other.GetComponent<Ball>()) Swallow(*ball);
}

void BufferIglo::Swallow(Ball& ball) {
    GameStatusHandler& hub = Hub();
    hub.Thrower().UpdateFailTimer();
    hub.CameraMovement().SetSecondaryTarget(*cameraTarget, true, true, 0);
    const float interval = GameConfigs::Instance().ballSpawnInterval;
    const float count = float(UpgradeConfigs::Instance().Count().GetValue());
    // With an interval of 0.1 and a count of 10, the camera is let go after (1 + 0.1) * 2 + 1 =
    // 3.2 seconds.
    tween::DelayedCall(this, (interval * count + interval) * 2 + 1,
                       [] { Hub().CameraMovement().SetSecondaryTargetNull(); });
    ball.Remove(false);
    if (std::exchange(isActivated, true)) return;
    animator->SetActive(true);
    // The balls are inside: an empty road is no loss until they are out.
    BallContainer::Instance().PromiseBalls(*this);
    tween::DelayedCall(this, kWorkSeconds, [this] {
        animator->SetActive(false);
        SpawnBalls();
    });
}

void BufferIglo::SpawnBalls() {
    Bus().Fire<GameEvents::OnCloneRaised>();
    const BurstSize size = BurstSize::OfUpgrade();
    Bus().Fire(GameEvents::OnBallCountUpdate{size.combo, size.balls});
    BallPooling::Instance()->SpawnBallsAtPosition(size.balls, spawnPoint->Position(), spawnPoint->Forward(), true,
                                                  false, [igloo = Ref(this)](const BallBatch::Balls&) {
                                                      // The igloo may be gone by the time the balls are
                                                      // out, hence the Ref and its test.
                                                      if (igloo) BallContainer::Instance().EndPromise(*igloo);
                                                  });
    Bus().Fire(GameEvents::OnComboCounterUpdate{size.combo});
}

}  // namespace vorrkal
