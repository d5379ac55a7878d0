#pragma once

#include "engine/Ui.h"
#include "ui/common/AdFlow.h"

namespace vorrkal {

class ShopPanel;
class SkinValue;

/// One skin's tile: locked, claimable for an ad, or owned.
class ShopButton : public Component {
public:
    Ref<Button> button, claimRWButton;
    Ref<Image> bg, itemImage;
    Ref<Transform> ornamentParent;
    Ref<GameObject> unlockButton;    ///< Tells the level that unlocks it.
    Ref<Text> unlockButtonText;      ///< "<lvl>" stands for that level.
    Ref<GameObject> rewardOnlySign;  ///< In its place, when no level does.
    Ref<Text> claimText;
    AdIcons adIcons;
    Ref<GameObject> equippedBorder, selectedBorder, upgradeLevelTextParent;
    Ref<Text> upgradeLevelText;
    Color claimTextOutlineColor, lockedColor;

    void Initialize(ShopPanel& panel, const SkinValue& skin);
    const SkinValue& Skin() const { return *skinValue; }
    bool IsOwned() const;

    /// Brings its state up to date.
    void OnShown();
    void SetSelected(bool isSelected);
    void SetEquipped(bool isEquipped) { equippedBorder->SetActive(isEquipped); }
    void SetBG(const Sprite& sprite) { bg->sprite = sprite; }

private:
    void OnUpdate() override;
    void OnClaimAdResult(TBRewardedAdResult result);

    Ref<ShopPanel> shopPanel;
    const SkinValue* skinValue = nullptr;
    AdFlow ads{this};
};

}  // namespace vorrkal
