/*
 * Switches between the skin and costume halves of the older shop and closes them together. Init
 * sets up both halves, and a tab press hides one before showing the other. Closing compares each
 * half's equipped item with the one it recorded, and either forces a restart or puts the preview
 * away. While the tiered shop is on, each of these steps returns at once.
 */
#include "shop/older/ShopPanel.h"

#include "foundation/events/GameEvents.h"
#include "services/analytics/Quillbex.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelSystem.h"
#include "ui/preview/UICameraRenderer.h"
#include "ui/preview/UIShopPreview.h"

namespace vorrkal::older {

void ShopPanel::Init() {
    if (RemoteValues::NewShopActive()) return;
    skinShop->Setup();
    // Set up even when the tabs are switched off below, since switching and closing use both
    // halves.
    costumeShop->Setup();
    skinCategorySelected = true;
    categoryContent->SetActive(RemoteValues::GetCostumeShopActive());
    isInitialised = true;
}

void ShopPanel::Show() {
    if (RemoteValues::NewShopActive()) return;
    skinCategorySelected ? ShowSkin() : ShowCostume();
}

void ShopPanel::ShowSkin() { ShowCategory(true); }

void ShopPanel::ShowCostume() { ShowCategory(false); }

void ShopPanel::ShowCategory(bool isSkin) {
    if (RemoteValues::NewShopActive()) return;
    skinCategorySelected = isSkin;
    // The cast gives both branches one type; the two shops are unrelated except through ItemShop,
    // so the conditional would not compile without it.
    ItemShop& shown = isSkin ? static_cast<ItemShop&>(*skinShop) : *costumeShop;
    ItemShop& hidden = isSkin ? static_cast<ItemShop&>(*costumeShop) : *skinShop;
    // Stops the repeating refresh of the half that goes away, and announces its change if there
    // was one.
    hidden.Hide();
    costumeContent->SetActive(!isSkin);
    skinContent->SetActive(isSkin);
    shown.Show();
    if (!isSkin) Quillbex::Event("costume_tap_tapped", LevelSystem::GetLevelIndex());
    SetCategoryColours(isSkin);
}

void ShopPanel::SetCategoryColours(bool isSkin) {
    skinButtonImage->color = isSkin ? selectedButtonColor : unselectedButtonColor;
    skinButtonShadow->color = isSkin ? selectedShadowColor : unselectedShadowColor;
    costumeButtonImage->color = isSkin ? unselectedButtonColor : selectedButtonColor;
    costumeButtonShadow->color = isSkin ? unselectedShadowColor : selectedShadowColor;
}

void ShopPanel::Hide() {
    // A shop that was never set up, as when the tiered shop serves, has nothing to put away.
    if (RemoteValues::NewShopActive() || !isInitialised) return;
    Bus().Fire<GameEvents::OnShopDisabled>();
    // Returning here skips the steps below, so a close that restarts fires OnShopDisabled but not
    // OnShopPanelDisabled.
    if (skinShop->IsChanged() || costumeShop->IsChanged()) return GameStatusHandler::Instance()->ForceRestart();
    skinShop->Hide();
    costumeShop->Hide();
    if (UIShopPreview* preview = UIShopPreview::Instance()) preview->HidePreview(true);
    if (UICameraRenderer* renderer = UICameraRenderer::Instance()) renderer->ShowShopIcon();
    Bus().Fire<GameEvents::OnShopPanelDisabled>();
}

}  // namespace vorrkal::older
