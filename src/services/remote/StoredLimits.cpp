/*
 * Answers the limits of the `foundation/prefs` header from the live settings. Nothing is kept
 * here, so each call asks again; the booster limit comes from `ConfigVars`, the others from
 * `RemoteValues`.
 */
#include "foundation/prefs/StoredLimits.h"

#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal::limits {

int ChallengeLevelLives() { return RemoteValues::ChallengeLevelRetryLivesCount(); }
int MostBoostersOfAKind() { return ConfigVars::Instance().booster_collectable_maxCount; }
int MostBallUpgradeLevel() { return RemoteValues::NewShopUpgradeMaxLevel(); }
bool IsReturningEconomyActive() { return RemoteValues::NewShopReturningEconomyActive(); }
int ReturningUserLevel() { return RemoteValues::NewShopReturningUserLevel(); }

}  // namespace vorrkal::limits
