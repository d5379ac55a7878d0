#include "services/analytics/GameFacts.h"

namespace vorrkal::facts {

// TODO: read each of these from the session once it exists.
int ShownLevel() { return 1; }
int VirtualLevelIndex() { return 0; }
int LevelId() { return 0; }
int LevelBallCount() { return 0; }
int ChallengeLevelIndex() { return 0; }
int PuzzleLevelIndex() { return 0; }
int PuzzleLevelId() { return 0; }
int UpgradeLevel(UpgradeType) { return 0; }
float Balance() { return 0; }
std::string SkinName() { return ""; }
int SkillLevel(const std::string&) { return 0; }
float InitializeSkipDuration() { return 5; }
void ShowLoadingScreen() {}

}  // namespace vorrkal::facts
