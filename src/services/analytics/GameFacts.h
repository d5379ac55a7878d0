#pragma once

#include <string>

#include "session/upgrades/UpgradeType.h"

/// What the reports and the ad policy read of the running game, so that they include nothing else of it.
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
float Balance();
std::string SkinName();
/// Of the current skin.
int SkillLevel(const std::string& skillId);
/// Real seconds after which the game stops waiting for the ad SDK.
float InitializeSkipDuration();
void ShowLoadingScreen();

}  // namespace vorrkal::facts
