/*
 * Switches one tab between its selected and unselected look and controls its warning icon.
 * Initialize records the unselected text position, text size and icon place from the scene, so it
 * must run before the first SetSelected, which overwrites them. A click hides the icon and passes
 * the tab to the panel, which then calls SetSelected across the row.
 */
#include "shop/panel/ShopTabButton.h"

#include "shop/panel/ShopPanel.h"
#include "shop/panel/SpecialTier.h"
#include "ui/common/WarningIcon.h"

namespace vorrkal {

void ShopTabButton::Initialize(ShopPanel& panel, const std::string& tabName) {
    gameObject.name += tabName;
    // The label doubles as the tier name: TabName reads it back for the special check and for the
    // panel's analytics event.
    tabNameText->text = tabName;
    nameTextUnselectedYPos = tabNameText->rect.AnchoredPosition().y;
    nameTextUnselectedMaxSize = tabNameText->fontSize;
    warningIconDefaultPos = warningIcon->gameObject.Get<RectTransform>().AnchoredPosition();
    button->onClick.Subscribe(this, [this, &panel] {
        warningIcon->ControlIcon(false);
        panel.OnShopTabSelected(*this);
    });
    WarnIfSpecial();
}

void ShopTabButton::SetSelected(bool isSelected) {
    constexpr float kSelectedTextY = -20, kSelectedTextSize = 75;
    selectedImage->gameObject.SetActive(isSelected);
    unselectedImage->gameObject.SetActive(!isSelected);
    tabNameText->rect.SetAnchoredY(isSelected ? kSelectedTextY : nameTextUnselectedYPos);
    tabNameText->fontSize = isSelected ? kSelectedTextSize : nameTextUnselectedMaxSize;

    // The selected tab sorts at 5 and its icon at 6, the others at 3 and 4, so even a neighbour's
    // icon lies beneath the selected tab.
    const int order = isSelected ? 5 : 3;
    gameObject.Get<Canvas>().sortingOrder = order;
    auto& icon = warningIcon->gameObject.Get<Canvas>();
    icon.sortingOrder = order + 1;
    icon.rect.SetAnchoredPosition(isSelected ? warningIconSelectedPos : warningIconDefaultPos);
    icon.transform.SetLocalScale(isSelected ? 1.f : 0.8f);

    // A deselected tab gets its borders afterwards from the caller, which knows its place in the
    // row.
    isSelected ? ShowBorders(false, false, false) : WarnIfSpecial();
}

void ShopTabButton::SetSprites(const ShopUIPanelSprites& sprites) {
    selectedImage->sprite = sprites.TabButtonSelectedBG;
    unselectedImage->sprite = sprites.TabButtonUnselectedBG;
    leftOutsideBorder->sprite = rightOutsideBorder->sprite = sprites.TabButtonOutsideBorder;
    leftInsideBorder->sprite = rightInsideBorder->sprite = sprites.TabButtonInsideBorder;
}

void ShopTabButton::ShowBorders(bool leftOutside, bool rightOutside, bool inside) {
    leftOutsideBorder->gameObject.SetActive(leftOutside);
    rightOutsideBorder->gameObject.SetActive(rightOutside);
    leftInsideBorder->gameObject.SetActive(inside);
    rightInsideBorder->gameObject.SetActive(inside);
}

void ShopTabButton::WarnIfSpecial() {
    if (SpecialTier::Is(TabName()) && SpecialTier::IsTabActive()) warningIcon->ControlIcon(true);
}

}  // namespace vorrkal
