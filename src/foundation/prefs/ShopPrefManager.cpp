#include "foundation/prefs/ShopPrefManager.h"

#include <algorithm>

#include "foundation/prefs/PlayerPrefsController.h"

namespace vorrkal {

bool ShopPrefManager::IsShopSpecialTabActive(bool isReachableLevelEndActive,
                                             const std::vector<std::string>& purchasedTiers) {
    if (isReachableLevelEndActive && PlayerPrefsController::IsReachableLevelEndPortalReached()) return true;
    return std::ranges::count(purchasedTiers, "SPECIAL") > 0;
}

}  // namespace vorrkal
