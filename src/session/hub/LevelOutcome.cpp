/*
 * Ends an attempt at a level as won or lost, and lets a lost one go on. Both ends run through
 * Complete, where isEnded lets the first call pass and isFinished picks the branch. Each branch
 * plays its sound, adjusts the temporary fail bonus and tells the game manager before it fires the
 * level's event.
 */
#include "session/hub/LevelOutcome.h"

#include "foundation/events/GameEvents.h"
#include "foundation/scheduling/Run.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "session/GameMaths.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallController.h"
#include "session/hub/GameManager.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/ILevelBuilder.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"
#include "session/road/RoadPathHandler.h"
#include "session/sound/SFXPlayer.h"
#include "session/throwing/IndicatorHandler.h"
#include "session/throwing/MovementController.h"
#include "session/upgrades/UpgradeConfigs.h"

namespace vorrkal {
namespace {

constexpr float kReviveSeconds = 1;

template <class LevelEvent>
void FireForLevel() {
    Bus().Fire(LevelEvent{LevelSystem::GetLevelIndex(), ILevelBuilder::Instance()->CurrentLevelID()});
}

}  // namespace

void LevelOutcome::Complete() {
    log::Info("LevelCompleted");
    // The exchange sets the flag and returns its old value, so a second call, even one made from
    // within Win or Lose, stops here.
    if (std::exchange(isEnded, true)) return;
    hub.IndicatorHandler().Hide();
    Time::SetScale(1);
    isFinished ? Win() : Lose();
}

void LevelOutcome::Fail() {
    isFinished = false;
    Complete();
}

void LevelOutcome::Win() {
    Bus().Fire<GameEvents::OnBallToTheHole>();
    SFXPlayer::Instance()->PlaySuccess();
    UpgradeConfigs::Instance().Count().ResetTemporaryFailBonus();
    GameManager::Instance().WinGame();
    FireForLevel<GameEvents::OnLevelCompleted>();
}

void LevelOutcome::Lose() {
    // The fail point is measured against the road's length, so without a road there is nothing to
    // report.
    if (hub.rig.road) ReportFailPoint();
    SFXPlayer::Instance()->PlayLose();
    UpgradeConfigs::Instance().Count().IncreaseTemporaryFailBonus();
    GameManager::Instance().LoseGame();
    FireForLevel<GameEvents::OnLevelFailed>();
}

void LevelOutcome::ReportFailPoint() const {
    const float farthest = BallContainer::Instance().GetLastPercentPoint();
    // With a road of length 50 and a farthest point of 20.3, the remap gives 40.6 and 40 is
    // reported.
    Analytics::ReportFailPoint(FloorToInt(GameMaths::Remap(0, hub.Road().path().Length(), 0, 100, farthest)));
    Analytics::ReportFailUpgradeStatus(hub.MovementController().LastDragDuration());
}

void LevelOutcome::Revive() {
    BallController::Instance()->HideIndicators();
    // The level can end again from here on, though the movement controller revives only after the
    // delay below.
    isEnded = false;
    Bus().Fire<GameEvents::OnGameRevive>();
    Run::After(&hub, kReviveSeconds, [this] { hub.MovementController().Revive(); });
}

void LevelOutcome::ForceRestart() { LevelLoader::Instance().RestartLevel(); }

}  // namespace vorrkal
