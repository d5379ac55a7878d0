/*
 * Lets the base shop work on costumes by overriding its hooks, with its own button type that also
 * shows an ad count.
 */
#pragma once

#include "shop/older/ItemShop.h"

namespace vorrkal::older {

/// The costumes of the older shop. With `chest_shop_rw_active` a costume takes several ads.
class CostumeShop : public ItemShop {
public:
    // Must be assigned before Setup, which subscribes to its clicks.
    Ref<CostumeShopButton> button;

    void Setup() override;
    int AdsPerCostume() const { return rwAmountForSkin; }

private:
    ShopButton& Button() const override { return *button; }
    int Count() const override;
    int EquippedIndex() const override;
    void ShowPreview(int index) const override;
    std::string NameOf(int index) const override;
    std::string BonusOf(int index) const override;
    void UpdateState() override;
    void OnOwnedClicked(ShopButtonState state) override;
    RewardedAd Ad() const override { return {RewardedAdCategory::Cosmetic, RewardedAdSource::Shop, "costume_claim"}; }
    void OnAdResult(TBRewardedAdResult result) override;
    void RaiseChanged() override;

    // Setup replaces this with the remote amount; until then AdsPerCostume gives 3.
    int rwAmountForSkin = 3;
};

}  // namespace vorrkal::older
