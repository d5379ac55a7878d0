/*
 * Trades a rewarded ad for upgrade levels of the equipped skin. Showing the popup stores the
 * skin's id, and the level on offer is worked out from that id both for the label and again when
 * the ad has finished.
 */
#include "shop/unlock/SkinUpgradeOfferPopupPanel.h"

#include <fmt/format.h>
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "session/skins/SkinContainer.h"

namespace vorrkal {

void SkinUpgradeOfferPopupPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    close.button->onClick.Subscribe(this, [this] { HidePopup(); });
    claimButton->onClick.Subscribe(this, [this] {
        ads.ShowRewarded({RewardedAdCategory::Cosmetic, RewardedAdSource::Shop, "skin_offer"},
                         [this](TBRewardedAdResult result) { OnAdResult(result); });
    });
}

void SkinUpgradeOfferPopupPanel::OnShown() {
    TamberPopupPanel::OnShown();
    // Checked before any content is filled in, since without an ad there is nothing to offer.
    if (!adIcons.Refresh()) return HidePopup();
    const SkinValue& skin = SkinContainer::Instance().GetCurrentSkinValue();
    skinID = skin.itemID;
    oldIcon->sprite = newIcon->sprite = skin.itemImage;
    oldLevel->text =
        fmt::format("<size=45>{}</size>\r\n<size=20>lvl</size>", ShopPrefManager::GetBallUpgradeLevel(skinID));
    newLevel->text = fmt::format("<size=60>{}</size>\r\n<size=30>lvl</size>", LevelOnOffer());
    close.ShowLater([this] { adIcons.Refresh(); });
}

int SkinUpgradeOfferPopupPanel::LevelOnOffer() const {
    constexpr int64_t kLevels = 3;
    // Keeps the upper bound from falling below 0, as std::clamp needs ordered bounds. With a
    // maximum of 5, level 1 is offered 4 and level 4 is offered 5.
    const int most = std::max(0, RemoteValues::NewShopUpgradeMaxLevel());
    return int(std::clamp<int64_t>(ShopPrefManager::GetBallUpgradeLevel(skinID) + kLevels, 0, most));
}

void SkinUpgradeOfferPopupPanel::OnAdResult(TBRewardedAdResult result) {
    if (result != TBRewardedAdResult::Finished) return;
    ShopPrefManager::SetBallUpgradeLevel(skinID, LevelOnOffer());
    // Fired after the new level is stored, so that listeners can read it.
    Bus().Fire<GameEvents::OnShopUpdateInfos>();
    HidePopup();
}

}  // namespace vorrkal
