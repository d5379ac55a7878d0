/*
 * Defines the constructors of the two records that declare one; creating a level record also
 * writes a log line, whether or not it is fired.
 */
#include "foundation/events/GameEvents.h"

#include <fmt/format.h>

namespace vorrkal {

GameEvents::OnNextLevelLoaded::OnNextLevelLoaded(int currentLevel, int levelID, const PatternData* patternData)
    : CurrentLevel(currentLevel), LevelID(levelID), patterndata(patternData) {
    log::Info(fmt::format("CurrentLevel: {} - LevelID: {}", CurrentLevel, LevelID));
}

// The initialisers follow the order of the members, which differs from that of the parameters.
GameEvents::OnClaimableRewardAvailable::OnClaimableRewardAvailable(int coin, bool giveReward,
                                                                   std::function<void()> onHide)
    : coin(coin), onHide(std::move(onHide)), giveReward(giveReward) {}

}  // namespace vorrkal
