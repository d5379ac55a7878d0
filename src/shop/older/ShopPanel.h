#pragma once

#include "engine/canvas/Image.h"
#include "shop/older/CostumeShop.h"
#include "shop/older/SkinShop.h"

namespace vorrkal::older {

/// The older shop's screen: its skin half and its costume half, and the tabs between them. It does nothing while the
/// tiered shop is switched on.
class ShopPanel : public Component {
public:
    Ref<SkinShop> skinShop;
    Ref<CostumeShop> costumeShop;
    Ref<GameObject> skinContent, costumeContent, categoryContent;
    Ref<Image> skinButtonImage, costumeButtonImage, skinButtonShadow, costumeButtonShadow;
    Color selectedButtonColor, selectedShadowColor, unselectedButtonColor, unselectedShadowColor;

    /// Once, before the first show.
    void Init();
    void Show();
    /// Restarts the level when another skin or costume was equipped.
    void Hide();
    void ShowSkin();
    void ShowCostume();
    bool IsSkinCategorySelected() const { return skinCategorySelected; }

private:
    void ShowCategory(bool isSkin);
    void SetCategoryColours(bool isSkin);

    bool skinCategorySelected = true;
    bool isInitialised = false;
};

}  // namespace vorrkal::older
