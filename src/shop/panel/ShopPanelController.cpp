/*
 * Decides when the shop opens by itself. At start, the session's wins are weighed against a remote
 * period; if a landing is due, the input blocker's callback opens the panel and then stores the
 * level, so that the same level does not bring it up twice in a row.
 */
#include "shop/panel/ShopPanelController.h"

#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "services/remote/RemoteValues.h"
#include "session/levels/LevelSystem.h"
#include "session/skins/SkinContainer.h"
#include "session/startup/GameController.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {
namespace {

bool IsLandingDue() {
    const int wins = GameController::Instance()->SessionTotalLevelCompleteCount();
    const int period = RemoteValues::NewShopForceLandLevelCount();
    // The period is checked before the modulo, which would otherwise divide by zero. With a period
    // of 3, wins 3 and 6 qualify and 4 does not; 0 wins needs its own check, as 0 % 3 is also 0.
    return RemoteValues::NewShopActive() && wins >= 1 && period >= 1 && wins % period == 0 &&
           PlayerPrefsController::GetShopForcelandLastLevel() != LevelSystem::GetLevelIndex();
}

}  // namespace

void ShopPanelController::Initialize(UIManager& manager, int activeIndex) {
    TamberPanelController::Initialize(manager, activeIndex);
    ShopPrefManager::SetBallSkinPurchase(SkinContainer::kDefaultSkinID);
}

void ShopPanelController::OnStart() {
    if (!IsLandingDue()) return;
    uiManager->StartInputBlocker(1, [this] {
        ShowPanel(OpenType::forced_open);
        PlayerPrefsController::SetShopForcelandLastLevel(LevelSystem::GetLevelIndex());
    });
}

}  // namespace vorrkal
