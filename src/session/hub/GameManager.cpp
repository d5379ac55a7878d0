/*
 * Announces the start, win or loss of a level on the event bus and reports it to analytics, with
 * the level's kind choosing the report and the task. It keeps no state of its own. On a win or
 * loss the kind is read before any event goes out, and the general events come before the report.
 */
#include "session/hub/GameManager.h"

#include "foundation/events/GameEvents.h"
#include "services/analytics/MilestoneReporters.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "session/balls/BallContainer.h"
#include "session/camera/CameraFeedback.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelKind.h"
#include "session/levels/LevelSystem.h"
#include "session/levels/WonLevel.h"

namespace vorrkal {
namespace {

int CollectedBalls() { return GameStatusHandler::Instance()->GetCollectedBallCount(); }

Vec3 PlayerBallPosition() {
    // There may be no player ball when a loss is reported; the position is then the zero vector.
    const Ball* ball = BallContainer::Instance().GetPlayerBall();
    return ball ? ball->transform.Position() : Vec3{};
}

void ReportWin(LevelKind kind) {
    if (kind == LevelKind::Boss) {
        Bus().Fire<GameEvents::OnBossLevelCompleted>();
        Analytics::ReportLevelSuccess(CollectedBalls(), "boss_level_completed");
    } else if (kind != LevelKind::Challenge) {
        // Puzzle and Normal levels share this branch. A won Challenge level takes neither branch,
        // so its win shows only in the task progress that WinGame sends.
        Analytics::ReportLevelSuccess(CollectedBalls(), "level_completed");
        FacebookAnalyticsReporter::ReportLevelCompleted(LevelSystem::GetLevelIndex());
        AdjustAnalyticsReporter::RaiseLevelCompleted(LevelSystem::GetLevelIndex());
    }
}

TaskType CompletionTask(LevelKind kind) {
    switch (kind) {
        case LevelKind::Boss: return TaskType::Complete_X_Boss_Levels;
        case LevelKind::Challenge: return TaskType::Complete_X_Pro_Levels;
        case LevelKind::Puzzle: return TaskType::Complete_X_Puzzle_Levels;
        default: return TaskType::Complete_X_Levels;
    }
}

}  // namespace

GameManager& GameManager::Instance() { return App().Service<GameManager>(); }

void GameManager::StartGame() const {
    Bus().Fire<GameEvents::OnGameStarted>();
    // There is no default, so a kind added to the enum would start without a report until it gets
    // a case here.
    switch (CurrentLevelKind()) {
        case LevelKind::Boss: return Analytics::ReportBossLevelStarted();
        case LevelKind::Challenge: return Analytics::ReportChallengeLevelStarted();
        case LevelKind::Puzzle: return Analytics::ReportPuzzleLevelStarted();
        case LevelKind::Normal: return Analytics::ReportLevelStart();
    }
}

void GameManager::WinGame() const {
    const LevelKind kind = CurrentLevelKind();  // Before a result screen can close a special level.
    // Kept before OnGameWon, so that a listener asking for the won level finds this kind already
    // stored.
    WonLevel::Keep(kind);
    CameraFeedback::Instance().Shake(ShakeTypes::Medium);
    Bus().Fire<GameEvents::OnGameWon>();
    Bus().Fire<GameEvents::OnSuccessPanelLeaderboardSetup>();
    Bus().Fire<GameEvents::OnGameEnded>();
    ReportWin(kind);
    Bus().Fire(GameEvents::OnTaskProgressed{CompletionTask(kind), 1});
}

void GameManager::LoseGame() const {
    // Read first, as in WinGame, since a listener to the events below may close a special level.
    const LevelKind kind = CurrentLevelKind();
    CameraFeedback::Instance().Shake(ShakeTypes::Medium);
    Bus().Fire<GameEvents::OnGameLost>();
    Bus().Fire<GameEvents::OnGameEnded>();
    switch (kind) {
        case LevelKind::Boss:
            Analytics::ReportBossLevelFailed(PlayerBallPosition());
            return Bus().Fire<GameEvents::OnBossLevelFailed>();
        case LevelKind::Challenge: return Analytics::ReportChallengeLevelFailed(PlayerBallPosition());
        case LevelKind::Puzzle: return Analytics::ReportPuzzleLevelFailed(PlayerBallPosition());
        // A Normal loss reports the balls collected, where the special kinds report the position
        // of the player ball.
        case LevelKind::Normal: return Analytics::ReportLevelFailed(CollectedBalls());
    }
}

}  // namespace vorrkal
