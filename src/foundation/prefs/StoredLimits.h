#pragma once

/// The remote settings that some stored values are read against. They belong to the remote configuration, which
/// defines these in services, so that the stored keys include nothing of it.
namespace vorrkal::limits {

/// The lives of a pro or puzzle level: a new one has them all, and no more can be added.
int ChallengeLevelLives();
/// The most boosters of each kind that the stock holds.
int MostBoostersOfAKind();
/// The highest level of a ball's upgrade.
int MostBallUpgradeLevel();
/// Whether a player who met the new shop late plays its returning economy, and from which first level.
bool IsReturningEconomyActive();
int ReturningUserLevel();

}  // namespace vorrkal::limits
