/*
 * Supplies the skin side of the sliding shop from the skin container, in the same way as the
 * costume side but with one ad per skin and no way to take a skin off. Setup grants the first skin
 * if needed and then records the equipped one, against which later changes are measured. A claim
 * goes from the ad's result through the purchase to a refreshed button.
 */
#include "shop/older/SkinShop.h"

#include "foundation/events/GameEvents.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"
#include "session/skins/SkinContainer.h"
#include "ui/preview/UIShopPreview.h"

namespace vorrkal::older {
namespace {

SkinContainer& Skins() { return SkinContainer::Instance(); }
const SkinValue& SkinAt(int index) { return *Skins().SkinValues().at(size_t(index)); }

}  // namespace

void SkinShop::Setup() {
    // Done before `firstIndex` is read, so that any effect of the grant on the equipped skin does
    // not count as a change by the player.
    if (Count() > 0 && SkinAt(0).IsLock()) Skins().Purchase(0, true);
    firstIndex = EquippedIndex();
    if (RemoteValues::UnlockShopItems()) {
        Skins().UnLockSkins();
        // Keeps the skin worn before the unlocking.
        Skins().SetCurrentSkinIndex(firstIndex);
    }
    Listen();
}

int SkinShop::Count() const { return int(Skins().SkinValues().size()); }

int SkinShop::EquippedIndex() const { return Skins().GetCurrentSkinIndex(); }

void SkinShop::ShowPreview(int index) const {
    if (UIShopPreview* preview = UIShopPreview::Instance())
        preview->ShowSkinPreview(Count() > 0 ? &SkinAt(index) : nullptr);
}

std::string SkinShop::NameOf(int index) const { return Count() > 0 ? SkinAt(index).skinName : ""; }

std::string SkinShop::BonusOf(int index) const { return Count() > 0 ? SkinAt(index).bonusText : ""; }

void SkinShop::UpdateState() {
    if (Count() == 0) return;
    const SkinValue& skin = SkinAt(currentIndex);
    button->UpdateState(skin.IsLock(), skin.IsPurchased(), currentIndex, EquippedIndex());
}

void SkinShop::OnOwnedClicked(ShopButtonState state) {
    // A press on the skin already worn does nothing, as one must stay equipped.
    if (state != ShopButtonState::Select) return;
    Skins().SetCurrentSkinIndex(currentIndex);
    UpdateState();
}

void SkinShop::OnAdResult(TBRewardedAdResult result) {
    // Reported before the check below, so an unfinished ad is counted too.
    QuillbexAnalyticsReporter::ReportBallSkinButton(result);
    if (result != TBRewardedAdResult::Finished) return;
    const SkinValue& skin = SkinAt(currentIndex);
    QuillbexAnalyticsReporter::ReportSkinClaim(skin.skinName);
    Skins().Purchase(skin, true);
    ShowPreview(currentIndex);
    ShowBonus();
    // The preview above still shows the claimed skin; from here the index follows the equipped
    // one, which must be a valid index for UpdateState.
    currentIndex = EquippedIndex();
    UpdateState();
}

void SkinShop::RaiseChanged() { Bus().Fire<GameEvents::OnCurrentSkinChanged>(); }

}  // namespace vorrkal::older
