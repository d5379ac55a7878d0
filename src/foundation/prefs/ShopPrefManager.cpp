/*
 * Reads the shop values that need more than a plain lookup: an upgrade level checked against its
 * remote limit, and the condition that opens the special tab.
 */
#include "foundation/prefs/ShopPrefManager.h"

#include <algorithm>

#include "foundation/BadValues.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/StoredLimits.h"

namespace vorrkal {

int ShopPrefManager::GetBallUpgradeLevel(const std::string& itemID) {
    const std::string key = BALL_UPGRADE + itemID;
    return WithinOr(key, Prefs::GetInt(key), 0, limits::MostBallUpgradeLevel(), 0);
}

bool ShopPrefManager::IsShopSpecialTabActive(bool isReachableLevelEndActive,
                                             const std::vector<std::string>& purchasedTiers) {
    if (isReachableLevelEndActive && PlayerPrefsController::IsReachableLevelEndPortalReached()) return true;
    // The tier name must match exactly, case included; an empty list gives false.
    return std::ranges::count(purchasedTiers, "SPECIAL") > 0;
}

}  // namespace vorrkal
