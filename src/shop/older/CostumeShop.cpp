/*
 * Supplies the costume side of the sliding shop: the base class decides when to show, refresh or
 * claim, and the code here answers from the costume container. Ownership, the equipped index and
 * the ads watched are read from there on each refresh, so the button follows the container. An
 * empty catalogue is handled before any lookup by index.
 */
#include "shop/older/CostumeShop.h"

#include "foundation/events/GameEvents.h"
#include "services/analytics/Quillbex.h"
#include "services/remote/RemoteValues.h"
#include "session/levels/LevelSystem.h"
#include "session/skins/CostumeContainer.h"
#include "ui/preview/UIShopPreview.h"

namespace vorrkal::older {
namespace {

CostumeContainer& Costumes() { return CostumeContainer::Instance(); }
// A negative index becomes huge in the cast, so `at` throws for it as for one past the end.
const CostumeValue& CostumeAt(int index) { return Costumes().costumeValues.at(size_t(index)); }

void Report(const std::string& event, const CostumeValue& costume) {
    Quillbex::Event(event, LevelSystem::GetLevelIndex(), Params::New().Set("costume name", costume.costumeName));
}

}  // namespace

void CostumeShop::Setup() {
    rwAmountForSkin = RemoteValues::GetChestShopRwAmount.Positive();
    firstIndex = EquippedIndex();
    if (RemoteValues::UnlockShopItems()) {
        Costumes().UnLockCostumes();
        // Puts back the costume worn before the unlocking, so that IsChanged starts out false.
        Costumes().SetCurrentCostumeIndex(firstIndex);
    }
    Listen();
}

int CostumeShop::Count() const { return int(Costumes().costumeValues.size()); }

int CostumeShop::EquippedIndex() const { return Costumes().GetCurrentCostumeIndex(); }

void CostumeShop::ShowPreview(int index) const {
    if (UIShopPreview* preview = UIShopPreview::Instance())
        preview->ShowCostumePreview(Count() > 0 ? &CostumeAt(index) : nullptr);
}

std::string CostumeShop::NameOf(int index) const { return Count() > 0 ? CostumeAt(index).costumeName : ""; }

std::string CostumeShop::BonusOf(int index) const { return Count() > 0 ? CostumeAt(index).bonusText : ""; }

void CostumeShop::UpdateState() {
    if (Count() == 0) return;
    const CostumeValue& costume = CostumeAt(currentIndex);
    button->UpdateState(costume.IsLock(), costume.IsPurchased(), currentIndex, EquippedIndex(),
                        costume.GetRwWatchedAmount(), rwAmountForSkin);
}

void CostumeShop::OnOwnedClicked(ShopButtonState state) {
    if (Count() == 0) return;
    const CostumeValue& costume = CostumeAt(currentIndex);
    if (state == ShopButtonState::Select) {
        Costumes().SetCurrentCostumeIndex(currentIndex);
        UpdateState();
        Report("costume_selected", costume);
    } else if (state == ShopButtonState::Current) {
        // A press on the worn costume takes it off; in the Lock and Loading states a press falls
        // through both branches.
        Costumes().SetCurrentCostumeIndex(CostumeContainer::kNoCostume);
        UpdateState();
        Report("costume_unequipped", costume);
    }
}

void CostumeShop::OnAdResult(TBRewardedAdResult result) {
    if (result != TBRewardedAdResult::Finished) return;
    const CostumeValue& costume = CostumeAt(currentIndex);
    if (RemoteValues::GetChestShopRwActive()) {
        costume.IncreaseRwWatchedAmount();
        // With 3 ads needed, the first two just refresh the counter and the third goes on to the
        // purchase. When the remote switch is off, one finished ad is enough.
        if (costume.GetRwWatchedAmount() < rwAmountForSkin) return UpdateState();
    }
    Costumes().Purchase(costume);
    ShowPreview(currentIndex);
    ShowBonus();
    // The index below 0 that stands for no costume is raised to 0, since UpdateState looks the
    // costume up by it.
    currentIndex = std::max(EquippedIndex(), 0);
    UpdateState();
}

void CostumeShop::RaiseChanged() { Bus().Fire<GameEvents::OnCurrentCostumeChanged>(); }

}  // namespace vorrkal::older
