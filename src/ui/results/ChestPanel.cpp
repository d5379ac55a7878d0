/*
 * Runs the chest room: a shuffle that swaps chests by half turns, and a panel that opens them for
 * money or a costume. When first enabled, the panel picks the offered costume and works out the
 * prize pool. The free chest goes straight to OpenForMoney; a rewarded one waits for its ad, and
 * OnAdResult then chooses between OpenForMoney and GiveCostume. Money is shown at once but stays
 * in owed until a delayed call or PayOwed credits it, whichever comes first. openedChestCount
 * counts the chests that paid money, and decides when a costume is certain.
 */
#include "ui/results/ChestPanel.h"

#include <fmt/format.h>

#include "services/analytics/Quillbex.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelSystem.h"
#include "session/skins/CostumeContainer.h"
#include "ui/hud/UICurrencyMovement.h"
#include "ui/preview/UIShopPreview.h"
#include "ui/results/SuccessPanel.h"

namespace vorrkal {
namespace {

constexpr int kFlyingCoins = 10;
constexpr float kShuffleScale = 0.25f;

std::string OneDecimal(float value) { return fmt::format("{:.1f}", value); }

float MoneyMultiplier() { return RemoteValues::GetChestMoneyPrizeMultiplier(); }

}  // namespace

// The shuffle

void ChestShuffle::OnStart() {
    // In the shuffle's own space, which springs in as it starts.
    slots = {Chest1->LocalPosition(), Chest2->LocalPosition(), Chest3->LocalPosition()};
    // Where each chest stands in the shuffle, whichever slot carries it: the stop puts it back there, above its own
    // buttons. The slots stand unturned and unscaled in the shuffle.
    for (const auto& chest : ChestList)
        chestListPositions.push_back(chest->Parent()->LocalPosition() + chest->LocalPosition());
}

void ChestShuffle::FlipRight(bool direction) { Flip(*RotRight, Chest1, Chest2, direction); }

void ChestShuffle::FlipLeft(bool direction) { Flip(*RotLeft, Chest2, Chest3, direction); }

// Hangs both chests on the pivot and turns it by half a circle, which carries each to the other's
// slot. The references are to the Chest1 to Chest3 members themselves, so the swap at the end
// renames them by slot: after FlipRight, Chest1 is again the chest in the first slot. ResetTrans
// then sets them exactly on their slots.
void ChestShuffle::Flip(Transform& pivot, Ref<Transform>& first, Ref<Transform>& second, bool direction) {
    if (isMoving) return;
    isMoving = true;
    first->SetParent(pivot);
    second->SetParent(pivot);
    tween::LocalRotate(this, pivot, {0, direction ? 180.f : -180.f, 0}, Speed, RotateMode::Beyond360)
        .SetRelative()
        .OnComplete([this, &first, &second] {
            std::swap(first, second);
            ResetTrans();
            isMoving = false;
        });
}

// The chests leave the pivots before these are turned back to zero; still attached, they would
// swing back with them.
void ChestShuffle::ParentBack() {
    for (const auto& chest : {Chest1, Chest2, Chest3}) chest->SetParent(transform);
    for (const auto& pivot : {RotRight, RotLeft}) pivot->SetLocalRotation({});
    for (const auto& chest : {Chest1, Chest2, Chest3}) chest->SetLocalRotation({});
}

void ChestShuffle::ResetTrans() {
    ParentBack();
    Chest1->SetLocalPosition(slots[0]);
    Chest2->SetLocalPosition(slots[1]);
    Chest3->SetLocalPosition(slots[2]);
}

void ChestShuffle::StopShuffle() {
    tween::Kill(transform);
    tween::Kill(*RotRight);
    tween::Kill(*RotLeft);
    // A turn that is killed halfway does not reach the completion that clears this flag. Left set,
    // it would make Flip ignore the turns that follow.
    isMoving = false;
    ParentBack();
    // The stored places are in the shuffle's own space, so they hold at whatever scale it has now:
    // at 0.25, a stored x of 4 lies 1 from the shuffle's origin in its parent's units.
    for (size_t i = 0; i < ChestList.size() && i < chestListPositions.size(); ++i)
        ChestList[i]->SetPosition(transform.TransformPoint(chestListPositions[i]));
}

// The room

void ChestPanel::OnEnable() {
    // Only the first enabling sets the room up. A second run would reset the prize pool and move
    // the costume offer on again.
    if (!std::exchange(isStarted, true)) InitChests();
}

float ChestPanel::LevelCoins() { return Hub().GetCollectedCurrency(); }

int ChestPanel::ShownLevel() { return LevelSystem::GetLevelIndex(); }

void ChestPanel::InitChests() {
    claimButtons->SetActive(true);
    chestShuffle->gameObject.SetActive(true);
    claimButtons->transform.SetLocalScale(0);
    tween::Scale(this, claimButtons->transform, 1, 0.5f);
    tween::Scale(this, chestShuffle->transform, kShuffleScale, 0.5f);

    const CostumeContainer& costumes = CostumeContainer::Instance();
    // Taken before the offer index moves on below, so this room keeps the present offer and the
    // new index serves a later one.
    targetCostumeValue = &costumes.GetOfferCostumeValue();
    if (RemoteValues::GetChestShopRwActive()) targetCostumeValue->UnLock();
    // The pool covers the free chest and one rewarded chest that pays money: with 100 coins and a
    // multiplier of 5 it is 100 + 500 = 600.
    totalMoneyPrize = LevelCoins() + LevelCoins() * MoneyMultiplier();
    totalMoneyPrizeText->text = OneDecimal(totalMoneyPrize);

    costumeIcons->sprite = targetCostumeValue->previewSprite;
    const int oldIndex = CostumeContainer::OfferIndexSaveKey.Get();
    costumes.ProgressCostumeOfferIndex();
    log::Info(fmt::format("old index {}", oldIndex));
    log::Info(fmt::format("new index {}", CostumeContainer::OfferIndexSaveKey.Get()));
    if (costumes.GetAllCostumesPurchased()) costumeIcons->gameObject.SetActive(false);
}

// The buttons come back 2 + 1.5 = 3.5 seconds after the call, the last 1.5 of them with the chests
// already at rest.
void ChestPanel::StopShuffle() {
    tween::DelayedCall(this, 2, [this] {
        chestShuffle->StopShuffle();
        tween::DelayedCall(this, 1.5f, [this] {
            claimButtons->SetActive(true);
            tween::Scale(this, claimButtons->transform, 1, 0.5f);
        });
    });
}

// Opening

void ChestPanel::OnOpenChestButtonClicked(int index) {
    if (hasPaidLevelCoins || ads.IsBusy()) return;
    // Set before the chest opens, so a second click gives nothing, whichever chest it is on.
    hasPaidLevelCoins = true;
    OpenForMoney(index, 1);
    ++openedChestCount;
    Quillbex::Event("chest_opened", ShownLevel(),
                    Params::New().Set("prize", std::string("money")).Set("chest number", openedChestCount));
}

// Two relative turns of 360 degrees, 0.25 seconds each, so the whole spin lasts half a second. The
// tween is returned so that a caller can wait for its end.
Tween ChestPanel::Spin(const Chest& chest) const {
    return tween::LocalRotate(Owner(this), chest.chestImage->transform, {0, 360, 0}, 0.25f, RotateMode::Beyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
}

void ChestPanel::OpenForMoney(int index, float multiplier) {
    const Chest& chest = chests.at(size_t(index));
    claimButtons->SetActive(false);
    chest.claimRWButton->SetActive(false);
    // Left at zero, so that the buttons grow from nothing if StopShuffle shows them again.
    claimButtons->transform.SetLocalScale(0);
    Spin(chest);
    tween::Scale(this, chest.chestImage->transform, 0, 0.35f).SetEase(Ease::Linear).OnComplete([this] {
        claimRWButtons->SetActive(true);
        succesPanel->AutoShowCloseButtons();
    });
    GiveMoney(index, multiplier);
}

void ChestPanel::GiveMoney(int index, float multiplier) {
    const Chest& chest = chests.at(size_t(index));
    const float prize = LevelCoins() * multiplier;
    chest.rewardMoneyText->text = OneDecimal(prize);
    chest.rewardMoney->SetActive(true);
    tween::Scale(this, chest.rewardMoney->transform, 1, 0.45f);
    pricePoolHeader->text = "REMAINING PRICE";
    totalMoneyPrize -= prize;
    totalMoneyPrizeText->text = OneDecimal(totalMoneyPrize);
    owed += prize;
    // Where the chest stands; its picture sits inside the shuffle.
    const Vec2 from = chest.rewardMoney->Get<RectTransform>().AnchoredPosition();
    tween::DelayedCall(this, 1, [this, prize, from] {
        if (UICurrencyMovement* coins = UICurrencyMovement::Instance()) coins->AddCurrencyInCanvas(from, kFlyingCoins);
        // PayOwed may have settled the debt during the delay. Then owed is 0 and nothing is paid
        // twice. With two prizes of 100 and 500 waiting, the first call pays 100 and leaves 500
        // for the other.
        const float due = std::min(owed, prize);
        owed -= due;
        Currency::Instance().AddCurrency(due);
    }).UseRealTime();
}

void ChestPanel::PayOwed() {
    if (owed <= 0) return;
    // The debt is zeroed as it is read, so a further call, such as the one from OnDestroy, pays
    // nothing more.
    Currency::Instance().AddCurrency(std::exchange(owed, 0.f));
}

// The rewarded chests

void ChestPanel::OnRewardedButtonClick(int index) {
    ads.ShowRewarded({RewardedAdCategory::Other, RewardedAdSource::Other, "chest"},
                     [this, index](TBRewardedAdResult result) { OnAdResult(index, result); });
}

bool ChestPanel::IsCostumePossible() const {
    return !isCostumeGiven && !CostumeContainer::Instance().GetAllCostumesPurchased();
}

bool ChestPanel::IsBestPrize() const {
    // A probability of 30 wins on the rolls 1 to 30, and 0 never wins, as the lowest roll is 1.
    return !isCostumeGiven && Random().Range(1, 101) <= RemoteValues::GetChestCostumeProbability();
}

void ChestPanel::OnAdResult(int index, TBRewardedAdResult result) {
    // An ad that was not watched to its end changes nothing, and the chest can be tried again.
    if (result != TBRewardedAdResult::Finished) return;
    const bool isCertain = openedChestCount >= 2;
    // Once two chests have paid money, the costume comes without a roll, unless it has been given
    // or there is none left to buy. Otherwise the roll decides, and a lost one pays money.
    if (IsCostumePossible() && (isCertain || IsBestPrize())) return GiveCostume(index, isCertain);
    OpenForMoney(index, MoneyMultiplier());
    ++openedChestCount;
    Quillbex::Event("RW_chest_opened", ShownLevel(),
                    Params::New().Set("prize", std::string("money")).Set("chest number", openedChestCount));
}

void ChestPanel::GiveCostume(int index, bool isCertain) {
    const Chest& chest = chests.at(size_t(index));
    claimButtons->SetActive(false);
    chest.claimRWButton->SetActive(false);
    claimRWButtons->SetActive(false);
    Quillbex::Event("RW_chest_opened", ShownLevel(),
                    Params::New()
                        .Set("prize", std::string("costume"))
                        .Set("costume name", targetCostumeValue->costumeName)
                        .Set("chest number", openedChestCount));
    succesPanel->AutoShowCloseButtons();

    chest.rewardCostumeImage->sprite = targetCostumeValue->previewSprite;
    chest.rewardCostumeImage->gameObject.SetActive(true);
    // The chest is captured as a copy of its references, so the callbacks do not depend on the
    // local one. The chest shrinks only after the spin, and OnCostumeShown follows about 0.5 +
    // 0.35 seconds from here.
    Spin(chest).OnComplete([this, chest, isCertain] {
        claimRWButtons->SetActive(true);
        tween::Scale(this, chest.rewardCostumeImage->transform, 1.25f, 0.45f);
        tween::Scale(this, chest.chestImage->transform, 0, 0.35f).SetEase(Ease::Linear).OnComplete([this, isCertain] {
            OnCostumeShown(isCertain);
        });
    });
}

void ChestPanel::OnCostumeShown(bool isCertain) {
    if (UIShopPreview* preview = UIShopPreview::Instance()) preview->ShowCostumePreview(targetCostumeValue);
    CostumeContainer::Instance().Purchase(*targetCostumeValue);
    costumeGivenPanel->transform.SetLocalScale(0);
    costumeGivenPanel->SetActive(true);
    // A certain costume shows its panel at once; one won by the roll waits a second first.
    tween::Scale(this, costumeGivenPanel->transform, 1, 1).SetDelay(isCertain ? 0 : 1);
    chestShuffle->gameObject.SetActive(false);
    // From here on IsCostumePossible is false, so a later rewarded chest can only pay money.
    isCostumeGiven = true;
}

}  // namespace vorrkal
