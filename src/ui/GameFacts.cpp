/*
 * Answers simple questions about the running game, such as level numbers, upgrade levels, balance
 * and skin, and opens two screens on request. Callers get plain numbers, strings and flags, so
 * they need none of the controller types behind them. Nothing is kept between calls: each answer
 * is read afresh, and two calls can differ if the game moved on in between.
 */
#include "services/analytics/GameFacts.h"

#include "engine/core/Scene.h"
#include "level/loader/LevelPatternLoader.h"
#include "meta/league/screens/LeaderboardPopup.h"
#include "meta/rewards/RewardManager.h"
#include "session/GameConfigs.h"
#include "session/hub/Currency.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelFunnelController.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"
#include "session/skins/SkinContainer.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/LoadingPanel.h"

namespace vorrkal::facts {
namespace {

/// 0 while there is no such object, as in the loader scene.
template <class T>
int Ask(int (T::*question)() const) {
    // T is deduced from the member pointer, so the class named in the question is also the one
    // whose instance is looked up. A question has to be a const method without parameters that
    // returns int.
    const T* instance = T::Instance();
    return instance ? (instance->*question)() : 0;
}

// Null while the container holds no skins, so that a current skin is not asked for from an empty
// list.
const SkinValue* CurrentSkin() {
    const SkinContainer& skins = SkinContainer::Instance();
    return skins.skinValues.empty() ? nullptr : &skins.GetCurrentSkinValue();
}

}  // namespace

int ShownLevel() { return LevelSystem::GetLevelIndex(); }
int VirtualLevelIndex() { return LevelFunnelController::VirtualLevelIndex(); }
// Read through a reference, without the zero fallback that Ask gives.
int LevelId() { return LevelLoader::Instance().activeLevelID; }
int LevelBallCount() { return Ask(&LevelPatternLoader::LevelBallsCount); }
int ChallengeLevelIndex() { return Ask(&ChallengeLevelController::GetChallangeLevelIndex); }
int PuzzleLevelIndex() { return Ask(&ChallengeLevelController::GetPuzzleLevelIndex); }
int PuzzleLevelId() { return Ask(&ChallengeLevelController::GetPuzzleLevelId); }
int UpgradeLevel(UpgradeType type) { return UpgradeConfigs::Instance().GetLevel(type); }
int BallCountLevel() { return UpgradeLevel(UpgradeType::Count); }
int IncomeLevel() { return UpgradeLevel(UpgradeType::Income); }
int DirectionLevel() { return UpgradeLevel(UpgradeType::Direction); }
float Balance() { return Currency::Instance().CurrentCurrency(); }
std::string SkinName() { return CurrentSkin() ? CurrentSkin()->skinName : ""; }
int SkillLevel(const std::string& skillId) { return CurrentSkin() ? CurrentSkin()->GetSkillLevel(skillId) : 0; }
float InitializeSkipDuration() { return GameConfigs::Instance().initializeSkipDuration; }
bool AreAdsRemoved() { return RewardManager::NoAdsIsAvailable(); }

void ShowLoadingScreen() {
    // The search includes inactive objects, because a loading panel that is switched off has to be
    // found before it can be shown.
    if (auto* panel = Scene::Current().Find<LoadingPanel>(Inactive::Include)) panel->Show();
}

void ShowLeaderboardPopup() {
    if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<LeaderboardPopup>(OpenType::self_open);
}

}  // namespace vorrkal::facts
