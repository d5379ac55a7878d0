#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"
#include "shop/older/ShopButton.h"
#include "ui/common/AdFlow.h"

namespace vorrkal::older {

/// One half of the older shop: a row of items shown one at a time in the 3D preview, with arrows that slide it, and the
/// action button that claims an item for a rewarded ad, equips it, or (for a costume) takes it off.
class ItemShop : public Component {
public:
    Ref<Text> itemNameText, bonusInformationText;
    Ref<RectTransform> previewRect;
    float swipeValue = 1000;  ///< How far the preview slides, in canvas units.

    virtual void Setup() = 0;
    void Show();
    void Hide();
    /// The equipped item differs from the one at set-up or at the last hide.
    bool IsChanged() const { return firstIndex != EquippedIndex(); }
    void Previous();
    void Next();
    int ShownIndex() const { return currentIndex; }

protected:
    virtual ShopButton& Button() const = 0;
    virtual int Count() const = 0;
    virtual int EquippedIndex() const = 0;
    virtual void ShowPreview(int index) const = 0;
    virtual std::string NameOf(int index) const = 0;
    virtual std::string BonusOf(int index) const = 0;
    virtual void UpdateState() = 0;
    /// The press in the states that need no ad.
    virtual void OnOwnedClicked(ShopButtonState state) = 0;
    virtual RewardedAd Ad() const = 0;
    virtual void OnAdResult(TBRewardedAdResult result) = 0;
    virtual void RaiseChanged() = 0;

    void Select(int index);
    void ShowBonus();
    void Listen();

    int firstIndex = 0;
    int currentIndex = 0;

private:
    void OnDisable() override { ads.Reset(); }
    void SetName(const std::string& text);
    void CheckAds();
    void Slide(int step, float outSign, std::optional<Ease> ease);
    void OnShopButtonClicked();

    AdFlow ads{this};
    Tween adTween, swipeTween, punchTween;
};

}  // namespace vorrkal::older
