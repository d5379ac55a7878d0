/*
 * Builds the shop's tabs, pages and tiles, then keeps them in step with the equipped and the
 * selected skin. Initialize makes a tab and a page for each tier under the same index, and places
 * each listed skin on its tier's page. Opening the panel or a shop update leads to UpdateInfos,
 * which shows the equipped skin at once and selects its tile shortly after. That selection and a
 * tile click both go through OnShopButtonSelect, which stores the equipped id and then redraws
 * borders, stats, preview and upgrade button.
 */
#include "shop/panel/ShopPanel.h"

#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/skins/SkinContainer.h"
#include "shop/panel/ShopButton.h"
#include "shop/panel/ShopPanelStat.h"
#include "shop/panel/ShopTabButton.h"
#include "shop/panel/ShopTabPage.h"
#include "shop/panel/SpecialTier.h"
#include "ui/common/UISwipeDetector.h"
#include "ui/framework/TamberPanelController.h"
#include "ui/preview/UICameraRenderer.h"
#include "ui/preview/UIShopPreview.h"

namespace vorrkal {
namespace {

const SkinValue* EquippedSkin() {
    return SkinContainer::Instance().NewShopGetSkinValueWithId(ShopPrefManager::GetEquippedBallID());
}

void ScaleTab(ShopTabButton& tab, float scale) {
    // Ends a running scale first, or a quick change of tabs would leave two tweens pulling at one
    // transform.
    tween::Kill(tab.transform);
    tween::Scale(tab, tab.transform, scale, 0.25f).SetEase(Ease::InOutSine);
}

}  // namespace

void ShopPanel::Initialize(UIManager& manager, TamberPanelController& controller) {
    TamberPanel::Initialize(manager, controller);
    updates = Bus().Subscribe<GameEvents::OnShopUpdateInfos>(this, [this] { UpdateInfos(); });
    backButton->onClick.Subscribe(this, [this] { panelController->HidePanel(); });
    swipeDetector->OnSwipe.Subscribe(this, [this](SwipeDetectorDirection direction) { OnSwipe(direction); });
    scroll->onPageSelected.Subscribe(this, [this](int index) { OnScrollPanelSelected(index); });

    std::vector<std::string>& tiers = RemoteValues::NewShopTiers();
    tabSprites = tierSprites;
    if (SpecialTier::IsTabActive()) {
        tabSprites.push_back(specialSprites);
        // The list is changed through a reference, so the check keeps the tier from being listed
        // twice.
        if (std::ranges::none_of(tiers, SpecialTier::Is)) tiers.emplace_back(SpecialTier::kName);
    }
    for (const std::string& tier : tiers) AddTier(ToUpper(tier));
    InitializeUpgrades();
    // Tiles are placed by page index, so the pages must exist by now. The call after it paints
    // both tabs and tiles, so it comes last.
    SetShopBallItemDatas();
    OnScrollPanelSelected(0);
}

void ShopPanel::AddTier(const std::string& tier) {
    shopTabButtons.emplace_back(shopTabTemplate.Instantiate(tabParent.Get()).Get<ShopTabButton>());
    shopTabButtons.back()->Initialize(*this, tier);
    shopTabPages.emplace_back(shopPageTemplate.Instantiate(&scroll->Content().transform).Get<ShopTabPage>());
    shopTabPages.back()->Initialize(tier);
}

// Unless the special tab is active and its skins obtainable, specials are listed only for their
// owners. A skin with isActiveForce off gets no tile even when owned, and if equipped it gives way
// to the default skin. One with only isActive off stays listed for its owner.
void ShopPanel::SetShopBallItemDatas() {
    const bool listsAllSpecials = SpecialTier::IsTabActive() && SpecialTier::IsObtainable();
    for (const SkinValue* skin : SkinContainer::Instance().SkinValues()) {
        const bool isOwned = ShopPrefManager::IsBallSkinPurchased(skin->itemID);
        if (SpecialTier::Is(skin->tier) && !listsAllSpecials && !isOwned) continue;
        if (!skin->isActiveForce) {
            if (skin == EquippedSkin()) ShopPrefManager::SetEquippedBallID(SkinContainer::kDefaultSkinID);
        } else if (skin->isActive || isOwned) {
            AddShopButton(*skin);
        }
    }
}

void ShopPanel::AddShopButton(const SkinValue& skin) {
    const size_t page = PageOf(skin);
    auto& button = shopButtonTemplate.Instantiate(&transform).Get<ShopButton>();
    button.Initialize(*this, skin);
    SpritesOfPage(page).ShopButtonOrnament.Instantiate(button.ornamentParent.Get());
    shopTabPages[page]->AddShopButton(button);
    shopButtons.emplace_back(button);
}

const ShopUIPanelSprites& ShopPanel::SpritesOfPage(size_t index) const {
    return tabSprites[size_t(NearestIndex("newShop_tiers", int(index), tabSprites.size()))];
}

// Compares in upper case, as Initialize named the pages that way. An unknown tier falls back to
// page 0, so at least one page must exist.
size_t ShopPanel::PageOf(const SkinValue& skin) const {
    const auto found = std::ranges::find(shopTabPages, ToUpper(skin.tier), [](auto& page) { return page->Tier(); });
    return found == shopTabPages.end() ? 0 : size_t(found - shopTabPages.begin());
}

const SkinValue* ShopPanel::GetShopBallItemData(std::string_view itemID) const {
    const SkinContainer::Skins& skins = SkinContainer::Instance().SkinValues();
    const auto found = std::ranges::find(skins.rbegin(), skins.rend(), itemID, &SkinValue::itemID);
    return found == skins.rend() ? nullptr : *found;
}

void ShopPanel::OnShown() {
    Analytics::SendEvent("shop_open");
    if (std::exchange(firstTimeShown, false)) {
        for (const auto& page : shopTabPages) page->OrderDatas();
    }
    oldSkinValue = EquippedSkin();
    UpdateInfos();
    // The popup of a new skin may come and go over the shop.
    stageReturns = UICameraRenderer::Instance()->onGivenBack.Subscribe(this, [this] { UpdateInfos(); });
}

void ShopPanel::OnHide() {
    stageReturns.End();
    // A selection still pending would otherwise run after closing and bring the preview back.
    delayedSelection.Kill();
    Analytics::SendEvent("shop_closed");
    Bus().Fire<GameEvents::OnShopDisabled>();
    UIShopPreview::Instance()->HidePreview(true);
    UICameraRenderer::Instance()->ShowShopIcon();
    // Not the selection: a look at a locked skin may have followed the change.
    if (EquippedSkin() != oldSkinValue) GameStatusHandler::Instance()->ForceRestart();
}

void ShopPanel::UpdateInfos() {
    ShowBalance();
    RefreshShopButtons();
    // Dropping the pending selection makes updates less than 0.1 seconds apart end in a single
    // one.
    delayedSelection.Kill();
    // A closed shop leaves the stage to others; it selects when it opens.
    if (!gameObject.IsActive()) return;
    if (const SkinValue* skin = EquippedSkin()) ShowSkin(*skin);  // Or the screen would be stale meanwhile.
    delayedSelection = tween::DelayedCall(this, 0.1f, [this] { SelectEquippedSkin(); });
}

void ShopPanel::ShowBalance() { currencyText->text = FormatFixed(Currency::Instance().CurrentCurrency(), 1); }

void ShopPanel::RefreshShopButtons() {
    for (const auto& button : shopButtons) button->OnShown();
}

void ShopPanel::SelectEquippedSkin() {
    const auto found = std::ranges::find(shopButtons, EquippedSkin(), [](auto& button) { return &button->Skin(); });
    // An equipped skin without a tile leads to the first tab, with no tile selected.
    if (found == shopButtons.end()) return OnShopTabSelected(*shopTabButtons.front());
    ShopButton& button = **found;
    const size_t page = PageOf(button.Skin());
    // The tab comes first, because OnShopButtonSelect takes the top panel's background from the
    // scroll's current page.
    OnShopTabSelected(*shopTabButtons[page]);
    OnShopButtonSelect(button);
    shopTabPages[page]->ScrollToShopButton(button);
}

void ShopPanel::OnShopTabSelected(ShopTabButton& tab) {
    for (size_t i = 0; i < shopTabButtons.size(); ++i)
        shopTabButtons[i].Get() == &tab ? scroll->GoToPage(int(i)) : DeselectTab(i);
    tab.SetSelected(true);
    ScaleTab(tab, 1.1f);
    Analytics::SendEvent(ToLower(tab.TabName()) + "_open");
}

void ShopPanel::DeselectTab(size_t index) {
    ShopTabButton& tab = *shopTabButtons[index];
    tab.SetSelected(false);
    ScaleTab(tab, 1);
    // Of four tabs, 0 takes the left borders, 1 and 2 the middle ones and 3 the right ones. A sole
    // tab counts as left.
    if (index == 0) return tab.SetLeftButton();
    index + 1 == shopTabButtons.size() ? tab.SetRightButton() : tab.SetMiddleButton();
}

// Each tab and tile takes the backgrounds of the page in view, not those of its own tier.
void ShopPanel::OnScrollPanelSelected(int index) {
    const ShopUIPanelSprites& sprites = SpritesOfPage(size_t(index));
    for (const auto& tab : shopTabButtons) tab->SetSprites(sprites);
    for (const auto& button : shopButtons) button->SetBG(sprites.ShopButtonBG);
    speedStat->SetBG(sprites.SpeedStatBG);
    ballCountStat->SetBG(sprites.BallCountStatBG);
    incomeStat->SetBG(sprites.IncomeStatBG);
    luckStat->SetBG(sprites.LuckStatBG);
}

void ShopPanel::OnSwipe(SwipeDetectorDirection direction) {
    using enum SwipeDetectorDirection;
    if (direction == Up || direction == Down) return;
    // From page 1 a left swipe leads to page 2 and a right swipe to page 0. A step past either end
    // is dropped.
    const int next = scroll->Page() + (direction == Left ? 1 : -1);
    if (next >= 0 && next < int(shopTabButtons.size())) OnShopTabSelected(*shopTabButtons[size_t(next)]);
}

// The order matters: the equipped id is stored before SetSelected compares with it, and ShowSkin
// sets the upgrade cost before ShowUpgradeButton weighs it against the balance. A skin that is not
// owned is only looked at, and the equipped one stays.
void ShopPanel::OnShopButtonSelect(ShopButton& button) {
    const SkinValue& skin = button.Skin();
    currentSelectedShopButton = button;
    if (button.IsOwned()) ShopPrefManager::SetEquippedBallID(skin.itemID);
    for (const auto& each : shopButtons) each->SetSelected(each.Get() == &button);
    topPanelBG->sprite = SpritesOfPage(size_t(scroll->Page())).TopPanelBG;
    ShowSkin(skin);
    ShowUpgradeButton(button);
    onSkinSelected.Emit();
}

void ShopPanel::ShowSkin(const SkinValue& skin) {
    skinNameText->text = skin.skinName;
    SetStats(skin.itemID);
    // While the stage is lent out, only the name and stats change. When it is given back,
    // OnShown's subscription runs UpdateInfos, which comes here again to draw the preview.
    if (UICameraRenderer::Instance()->IsBorrowed()) return;
    UICameraRenderer::Instance()->DisableModels();
    UIShopPreview::Instance()->ShowNewShopSkinPreview(skin, false, 1);
}

}  // namespace vorrkal
