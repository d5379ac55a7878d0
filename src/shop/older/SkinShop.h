#pragma once

#include "shop/older/ItemShop.h"

namespace vorrkal::older {

/// The skins of the older shop, by their index in the catalogue's list. The first is granted when it is locked.
class SkinShop : public ItemShop {
public:
    Ref<ShopButton> button;

    void Setup() override;

private:
    ShopButton& Button() const override { return *button; }
    int Count() const override;
    int EquippedIndex() const override;
    void ShowPreview(int index) const override;
    std::string NameOf(int index) const override;
    std::string BonusOf(int index) const override;
    void UpdateState() override;
    void OnOwnedClicked(ShopButtonState state) override;
    RewardedAd Ad() const override { return {RewardedAdCategory::Cosmetic, RewardedAdSource::Shop, "skin_claim"}; }
    void OnAdResult(TBRewardedAdResult result) override;
    void RaiseChanged() override;
};

}  // namespace vorrkal::older
