/*
 * Answers which kind of level the scene is for, and how that level ends, from the controllers'
 * loading flags and the remote settings. Nothing is stored here, so an answer changes as soon as a
 * flag does.
 */
#include "session/levels/LevelKind.h"

#include "services/remote/RemoteValues.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {

LevelKind CurrentLevelKind() {
    const auto* bosses = BossLevelsController::Instance();
    const auto* challenges = ChallengeLevelController::Instance();
    if (bosses && bosses->IsLoadingBossLevel) return LevelKind::Boss;
    if (challenges && challenges->IsLoadingChallangeLevel()) return LevelKind::Challenge;
    if (challenges && challenges->IsLoadingPuzzleLevel()) return LevelKind::Puzzle;
    return LevelKind::Normal;
}

bool EndsOnABoard() {
    return RemoteValues::IsPinballLevelEndActive() && !ChallengeLevelController::Instance()->IsLoadingPuzzleLevel();
}

bool EndsInChainWalls() {
    // Shares its puzzle test with EndsOnABoard but reverses the setting, so at most one of the two
    // holds, and neither for a puzzle.
    return !RemoteValues::IsPinballLevelEndActive() && !ChallengeLevelController::Instance()->IsLoadingPuzzleLevel();
}

bool HasEndlessRoad() {
    // Compares the shown number, which starts at 1: a minimum of 10 includes level 10.
    return EndsInChainWalls() && RemoteValues::GetInfiniteModeActive() &&
           LevelSystem::GetLevelIndex() >= RemoteValues::GetInfiniteModeMinLevel();
}

}  // namespace vorrkal
