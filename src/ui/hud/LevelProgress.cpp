/*
 * Shows how far the follower has come along the road path. The bar is emptied on creation, and
 * from the game's start a per-frame subscription refreshes it at the configured frame interval.
 * Reaching the finish ends that subscription and fills the bar, because the sampled value itself
 * stays below one there.
 */
#include "ui/hud/LevelProgress.h"

#include "foundation/events/GameEvents.h"
#include "roads/finish/Finish.h"
#include "session/GameConfigs.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/road/RoadPathHandler.h"

namespace vorrkal {
namespace {

constexpr float kRoadMargin = 10;

float DistanceAlongRoad(const Component& thing) {
    return GameStatusHandler::Instance()->Road().path().GetClosestDistanceAlongPath(thing.transform.Position());
}

}  // namespace

void LevelProgress::OnCreate() {
    progressBar->SetFillAmount(0);
    Bus().Subscribe<GameEvents::OnGameStarted>(this, [this] { StartProgressTimer(); });
    Bus().Subscribe<GameEvents::OnReachedFinish>(this, [this] {
        StopProgressTimer();
        progressBar->SetFillAmount(1);
    });
}

void LevelProgress::StartProgressTimer() {
    StopProgressTimer();
    const Finish* finish = GameStatusHandler::Instance()->Finish();
    if (!finish) return;
    timer = EveryFrame().Subscribe(this, [this, length = DistanceAlongRoad(*finish) + kRoadMargin] {
        if (Time::FrameCount() % GameConfigs::Instance().updateInterval != 0) return;
        // With the finish 190 along the path the length is 200, so a follower at 110 gives (110 -
        // 10) / 200 = 0.5.
        progressBar->SetFillAmount((DistanceAlongRoad(GameStatusHandler::Instance()->Follower()) - kRoadMargin) /
                                   length);
    });
}

}  // namespace vorrkal
