#pragma once

#include <string>

namespace vorrkal {
enum class UpgradeType;
}

/// What the services read of the running game and ask of it, so that they include nothing else of it. The game
/// defines these, in session.
namespace vorrkal::facts {

int ShownLevel();
/// Levels passed, from 0.
int VirtualLevelIndex();
/// Of the level design that is being played.
int LevelId();
int LevelBallCount();
int ChallengeLevelIndex();
int PuzzleLevelIndex();
int PuzzleLevelId();
int UpgradeLevel(UpgradeType type);
int BallCountLevel();
int IncomeLevel();
int DirectionLevel();
float Balance();
std::string SkinName();
/// Of the current skin.
int SkillLevel(const std::string& skillId);
/// Real seconds after which the game stops waiting for the ad SDK.
float InitializeSkipDuration();
/// While the league's no-ads reward lasts.
bool AreAdsRemoved();
void ShowLoadingScreen();
void ShowLeaderboardPopup();

}  // namespace vorrkal::facts
