/*
 * Keeps one tier's tiles in a grid, sorted by unlock level, and scrolls to a given tile. The panel
 * names the page, adds the tiles and has them ordered at its first opening. Scrolling relies on
 * the sibling indices that OrderDatas sets.
 */
#include "shop/panel/ShopTabPage.h"

#include "engine/tween/Tween.h"
#include "session/skins/SkinValue.h"
#include "shop/panel/ShopButton.h"
#include "shop/panel/SpecialTier.h"

namespace vorrkal {

void ShopTabPage::Initialize(const std::string& tierName) {
    constexpr float kRoomForInfo = 85;
    tier = tierName;
    const bool showsInfo = SpecialTier::Is(tier) && SpecialTier::IsObtainable();
    specialTabInfoText->SetActive(showsInfo);
    specialTabInfoText->transform.SetAsLastSibling();
    if (showsInfo) gridLayoutGroup->padding.top = kRoomForInfo;
}

void ShopTabPage::AddShopButton(ShopButton& button) {
    if (Holds(button)) return;
    shopButtons.emplace_back(button);
    button.transform.SetParent(gridLayoutGroup->transform, false);
}

bool ShopTabPage::Holds(const ShopButton& button) const {
    return std::ranges::count(shopButtons, &button, &Ref<ShopButton>::Get) > 0;
}

void ShopTabPage::OrderDatas() {
    // An unlock level of -1 sorts ahead of 0 and up, and skins with equal levels keep the order in
    // which they were added.
    std::ranges::stable_sort(shopButtons, {}, [](const Ref<ShopButton>& button) { return button->Skin().unlockLevel; });
    for (int place = 0; const auto& button : shopButtons) button->transform.SetSiblingIndex(place++);
}

void ShopTabPage::ScrollToShopButton(const ShopButton& button) {
    constexpr int kColumns = 3;
    constexpr float kTilesInSight = 6;
    const int row = button.transform.SiblingIndex() / kColumns;
    // The button must be on this page, so the count is at least 1 and the division is sound. With
    // 18 tiles the step is 1/3; sibling index 7 is in row 2, which gives 1/6 + 1 - 2/3 = 0.5.
    const float step = 1 / std::ceil(float(shopButtons.size()) / kTilesInSight);
    SetScroll(step * 0.5f + (1 - step * float(row)), 1);
}

void ShopTabPage::SetScroll(float value, float seconds) {
    tween::Value(this, verticalScroll->NormalizedPosition(), value, seconds,
                 [this](float now) { verticalScroll->SetNormalizedPosition(now); });
}

}  // namespace vorrkal
