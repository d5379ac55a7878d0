#pragma once

#include <vector>

#include "engine/storage/Prefs.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The ball shop's stored purchases, equipped ball and upgrade levels.
struct ShopPrefManager {
    static constexpr const char* ITEM_BUY = "shop_item_is_buy_";
    static constexpr const char* BALL_UPGRADE = "shop_ball_upgrade_";
    static constexpr const char* SKIN_PURCHASE_STATE = "_skin_purchase_state";
    static constexpr PrefText EQUIPPED_BALL{"shop_equipped_ball_", "classic"};

    static bool GetItemIsPurchased(const std::string& itemID) { return Prefs::GetBool(ITEM_BUY + itemID); }
    static void SetItemIsPurchased(const std::string& itemID, bool value) { Prefs::SetBool(ITEM_BUY + itemID, value); }

    static bool IsBallSkinPurchased(const std::string& itemID) { return Prefs::GetBool(itemID + SKIN_PURCHASE_STATE); }
    static void SetBallSkinPurchase(const std::string& itemID) { Prefs::SetBool(itemID + SKIN_PURCHASE_STATE, true); }

    static std::string GetEquippedBallID() { return EQUIPPED_BALL.Get(); }
    static void SetEquippedBallID(const std::string& itemID) { EQUIPPED_BALL.Set(itemID); }

    /// From 0 to the remote most; a stored level beyond that is reported, and reads 0.
    static int GetBallUpgradeLevel(const std::string& itemID);
    static void SetBallUpgradeLevel(const std::string& itemID, int level) {
        Prefs::SetInt(BALL_UPGRADE + itemID, level);
    }
    static int GetEquippedBallUpgradeLevel() { return GetBallUpgradeLevel(GetEquippedBallID()); }

    /// True once the player has reached the level end's portal, or owns a skin of the special tier.
    static bool IsShopSpecialTabActive(bool isReachableLevelEndActive, const std::vector<std::string>& purchasedTiers);
};

}  // namespace vorrkal
