/*
 * Keeps one skin's tile in step with stored purchases, the skin's unlock level and the player's
 * level. Initialize must run first, since the other methods read the panel and skin it stores. A
 * click on the tile hands it to the panel; a click on the claim button shows a rewarded ad, and
 * finishing that ad grants the skin and selects it the same way.
 */
#include "shop/panel/ShopButton.h"

#include "engine/text/Strings.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "session/levels/LevelSystem.h"
#include "session/skins/SkinValue.h"
#include "shop/panel/ShopPanel.h"

namespace vorrkal {
namespace {

constexpr const char* kClaimPlacement = "skin_claim";
constexpr int kNoUnlockLevel = -1;

}  // namespace

void ShopButton::Initialize(ShopPanel& panel, const SkinValue& skin) {
    shopPanel = panel;
    skinValue = &skin;
    button->gameObject.name += skin.itemID;
    claimRWButton->gameObject.name += skin.itemID;
    itemImage->sprite = skin.itemImage;
    claimText->outlineColor = claimTextOutlineColor;
    button->onClick.Subscribe(this, [this] { shopPanel->OnShopButtonSelect(*this); });
    claimRWButton->onClick.Subscribe(this, [this] {
        ads.ShowRewarded({RewardedAdCategory::Cosmetic, RewardedAdSource::Shop, kClaimPlacement},
                         [this](TBRewardedAdResult result) { OnClaimAdResult(result); });
    });
}

bool ShopButton::IsOwned() const { return ShopPrefManager::IsBallSkinPurchased(skinValue->itemID); }

void ShopButton::OnShown() {
    const int unlockLevel = skinValue->unlockLevel;
    const bool isOwned = IsOwned(), isReached = unlockLevel <= LevelSystem::GetLevelIndex();
    // An unlock level of -1 passes the reached test too, so it is excluded here. For an unowned
    // skin with unlock level 5, level index 7 offers the claim and index 3 shows the unlock
    // button.
    const bool isClaimable = !isOwned && isReached && unlockLevel != kNoUnlockLevel;
    bg->color = itemImage->color = isOwned || isClaimable ? Color{} : lockedColor;
    claimRWButton->gameObject.SetActive(isClaimable);
    unlockButton->SetActive(!isOwned && !isReached);
    rewardOnlySign->SetActive(!isOwned && unlockLevel == kNoUnlockLevel);
    unlockButtonText->text = ReplaceAll(unlockButtonText->text, "<lvl>", std::to_string(unlockLevel));
    upgradeLevelTextParent->SetActive(isOwned);
    upgradeLevelText->text =
        "<size=30>LVL</size>\r\n" + std::to_string(ShopPrefManager::GetBallUpgradeLevel(skinValue->itemID));
}

void ShopButton::SetSelected(bool isSelected) {
    selectedBorder->SetActive(isSelected);
    // Reads the stored id, so a newly equipped skin must be stored before this runs, as
    // OnShopButtonSelect does.
    SetEquipped(skinValue->itemID == ShopPrefManager::GetEquippedBallID());
}

void ShopButton::OnUpdate() {
    if (claimRWButton->gameObject.IsActive()) adIcons.Refresh();
}

void ShopButton::OnClaimAdResult(TBRewardedAdResult result) {
    if (result != TBRewardedAdResult::Finished) return;
    Analytics::SendRewardedResult(kClaimPlacement, result, {{"skin", skinValue->itemID}});
    skinValue->UnLock();
    // Stored before the selection below, because the panel equips a skin only if IsOwned already
    // holds.
    ShopPrefManager::SetBallSkinPurchase(skinValue->itemID);
    shopPanel->OnShopButtonSelect(*this);
    OnShown();
    shopPanel->onSkinClaimed.Emit();
}

}  // namespace vorrkal
