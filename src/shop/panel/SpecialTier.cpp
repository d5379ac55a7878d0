/*
 * Decides whether a tier name is the special one and whether its shop tab shows, which rests on
 * the reachable level end being active and on the upper-cased tiers of the purchased skins.
 */
#include "shop/panel/SpecialTier.h"

#include "engine/text/Strings.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "level/data/ReachableLevelEnd.h"
#include "session/skins/SkinContainer.h"

namespace vorrkal {

bool SpecialTier::Is(std::string_view tier) { return EqualsIgnoreCase(tier, kName); }

bool SpecialTier::IsTabActive() {
    std::vector<std::string> ownedTiers;
    for (const SkinValue* skin : SkinContainer::Instance().GetPurchasedSkins())
        ownedTiers.push_back(ToUpper(skin->tier));
    return ShopPrefManager::IsShopSpecialTabActive(IsObtainable(), ownedTiers);
}

bool SpecialTier::IsObtainable() { return ReachableLevelEnd::Instance().IsReachableLevelEndActive(); }

}  // namespace vorrkal
