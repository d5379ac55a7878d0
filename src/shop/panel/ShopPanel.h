#pragma once

#include "engine/Ui.h"
#include "shop/panel/ShopUIPanelSprites.h"
#include "ui/common/AdFlow.h"
#include "ui/framework/TamberPanel.h"

namespace vorrkal {

class ShopButton;
class ShopPanelStat;
class ShopTabButton;
class ShopTabPage;
class SkinValue;
class UISwipeDetector;
enum class SwipeDetectorDirection;

/// The ball shop: a page of skins for each tier, and the selected skin's preview, skills and upgrade button.
/// Selecting an owned skin equips it. Closing the shop with another skin equipped restarts the level.
class ShopPanel : public TamberPanel {
public:
    Ref<Image> topPanelBG;
    Ref<Button> backButton;
    Ref<Text> currencyText, skinNameText;
    Ref<ScrollSnap> scroll;
    Ref<Transform> tabParent;
    Ref<UISwipeDetector> swipeDetector;
    Template shopButtonTemplate, shopPageTemplate, shopTabTemplate;
    std::vector<ShopUIPanelSprites> tierSprites;  ///< In tier order; further tiers take the last.
    ShopUIPanelSprites specialSprites;            ///< Follows those while the special tab is active.

    Ref<ShopPanelStat> speedStat, ballCountStat, incomeStat, luckStat;
    Ref<Text> upgradeLevelText;
    Ref<RectTransform> upgradeLevelFillImage;
    Vec2 upgradeLevelFillImageMinMax;  ///< Its width at level 0, and at the highest level.
    Ref<Button> upgradeButton;
    Ref<GameObject> upgradeButtonNormalContent, upgradeButtonRWContent, upgradeButtonMaxContent;
    Ref<GameObject> upgradeButtonLockedImage;
    Ref<GameObject> upgradeButtonTween;  ///< Moves while it is shown.
    Ref<Text> upgradeButtonCostText;
    AdIcons upgradeAdIcons;

    /// For the screen's motion and sound.
    Subject<> onSkinSelected, onSkinClaimed, onSkinUpgraded;

    void Initialize(UIManager& manager, TamberPanelController& controller) override;
    void OnDestroyPanel() override { updates.End(); }

    /// Refreshes the balance and the tiles, and a moment later selects the equipped skin.
    void UpdateInfos();
    void OnShopTabSelected(ShopTabButton& tab);
    void OnShopButtonSelect(ShopButton& button);
    /// The last skin with that id, or null.
    const SkinValue* GetShopBallItemData(std::string_view itemID) const;

private:
    void OnShown() override;
    void OnHide() override;
    void OnUpdate() override;

    void AddTier(const std::string& tier);
    void SetShopBallItemDatas();
    void AddShopButton(const SkinValue& skin);
    const ShopUIPanelSprites& SpritesOfPage(size_t index) const;
    size_t PageOf(const SkinValue& skin) const;

    void ShowBalance();
    void RefreshShopButtons();
    void SelectEquippedSkin();
    void ShowSkin(const SkinValue& skin);
    void DeselectTab(size_t index);
    void OnScrollPanelSelected(int index);
    void OnSwipe(SwipeDetectorDirection direction);

    // In ShopPanelUpgrades.cpp
    void InitializeUpgrades();
    void SetStats(const std::string& itemID);
    void ShowUpgradeButton(const ShopButton& selected);
    void DisableUpgradeButton();
    void EnableUpgradeButton();
    void SetUpgradeButtonMax(bool allMax);
    void ShowUpgradeFace(const Ref<GameObject>& face);
    bool CanAffordUpgrade() const;
    void OnUpgradeButtonClicked();
    void Upgrade(bool isPaid);

    std::vector<ShopUIPanelSprites> tabSprites;
    std::vector<Ref<ShopTabPage>> shopTabPages;
    std::vector<Ref<ShopTabButton>> shopTabButtons;
    std::vector<Ref<ShopButton>> shopButtons;
    Ref<ShopButton> currentSelectedShopButton;
    float currentSelectedItemUpgradeCost = 0;
    const SkinValue* oldSkinValue = nullptr;  ///< Equipped as it opened.
    bool firstTimeShown = true;
    Tween delayedSelection;
    Subscription updates, stageReturns;
    AdFlow ads{this};
};

}  // namespace vorrkal
