#include "session/levels/LevelKind.h"

#include "session/levels/BossLevelsController.h"
#include "session/levels/ChallengeLevelController.h"

namespace vorrkal {

LevelKind CurrentLevelKind() {
    const auto* bosses = BossLevelsController::Instance();
    const auto* challenges = ChallengeLevelController::Instance();
    if (bosses && bosses->IsLoadingBossLevel) return LevelKind::Boss;
    if (challenges && challenges->IsLoadingChallangeLevel()) return LevelKind::Challenge;
    if (challenges && challenges->IsLoadingPuzzleLevel()) return LevelKind::Puzzle;
    return LevelKind::Normal;
}

}  // namespace vorrkal
