/*
 * Runs the popup for a new skin from event to closing. Two signals feed it: the bus event queues a
 * record in the waiting list, and the container's offer asks the UI manager to open the popup.
 * Each showing then takes the oldest record and turns it into the state that the buttons and the
 * hide step share. The ways out differ in what they leave in the notice flag, which the hide step
 * reads after it has cleared the stage.
 */
#include "shop/unlock/ShopSkinUnlockPopupPanel.h"

#include <fmt/format.h>
#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "session/skins/SkinContainer.h"
#include "ui/framework/PopupPanelController.h"
#include "ui/framework/UIManager.h"
#include "ui/preview/UICameraRenderer.h"
#include "ui/preview/UIShopPreview.h"

namespace vorrkal {
namespace {

void Grant(const SkinValue& skin) {
    skin.UnLock();
    ShopPrefManager::SetBallSkinPurchase(skin.itemID);
}

}  // namespace

void ShopSkinUnlockPopupPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    Bus().Subscribe<GameEvents::OnNewSkinAvailable>(this, &ShopSkinUnlockPopupPanel::OnNewSkinAvailable);
    SkinContainer::Instance().onNewSkinOffered.Subscribe(this, [] {
        if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<ShopSkinUnlockPopupPanel>(OpenType::self_open);
    });
    claimButton->onClick.Subscribe(this, [this] { OnClaimButtonClicked(); });
    claimFreeButton->onClick.Subscribe(this, [this] { ClaimFree(); });
    close.button->onClick.Subscribe(this, [this] {
        if (!ads.IsBusy()) HidePopup();
    });
}

void ShopSkinUnlockPopupPanel::OnNewSkinAvailable(const GameEvents::OnNewSkinAvailable& record) {
    log::Info("OnNewSkinAvailable");
    // A gift is granted as the event arrives, so the player owns it even if the popup is never
    // shown. A rewarded skin waits for a finished ad.
    if (record.NewSkin && !record.IsRewarded) Grant(*record.NewSkin);
    // A record for which the popup was never asked to open gives way.
    if (waiting.size() > popupPanelController->QueuedCount(*this)) waiting.pop_back();
    // With two records waiting and one opening queued, the newest record has just been dropped, so
    // this makes two again. With one waiting and one queued, nothing is dropped.
    waiting.push_back(record);
}

void ShopSkinUnlockPopupPanel::TakeNextRecord() {
    if (waiting.empty()) return;
    const GameEvents::OnNewSkinAvailable record = std::move(waiting.front());
    waiting.pop_front();
    // Comes before any look at the skin, so that the opener's callback is also owed for a record
    // whose skin is null.
    Owe(record.OnHide);
    unlockedSkin = record.NewSkin;
    isRewardedOpen = record.IsRewarded;
    callNotAvailable = record.CallNotAvailable;
    // The default for leaving by the close button; EquipAndHide overwrites it when the skin is
    // claimed.
    owesNotice = true;
    claimButton->gameObject.SetActive(isRewardedOpen);
    claimFreeButton->gameObject.SetActive(!isRewardedOpen);
    purpleBG->SetActive(!isRewardedOpen);
    closeButtonText->text = isRewardedOpen ? "LOSE IT" : "CONTINUE";
    titleText->text = !record.Title.empty() ? record.Title : isRewardedOpen ? "UNLOCKED!" : "CHEST UNLOCKED!";
}

void ShopSkinUnlockPopupPanel::OnShown() {
    TamberPopupPanel::OnShown();
    ads.Reset();
    TakeNextRecord();
    // With no record, or one without a skin, this leaves before the camera renderer is borrowed.
    // OnHide returns early on the same null pointer, so nothing is given back either.
    if (!unlockedSkin) return HidePopup();
    Analytics::SendEvent("skin_popup_seen", {{"skin", unlockedSkin->itemID}});
    ShowTier();
    UICameraRenderer::Instance()->Borrow();
    UIShopPreview::Instance()->ShowNewShopSkinPreview(*unlockedSkin, true, 0.7f);
    ballName->text = ToUpper(unlockedSkin->itemID) + "\r\n<size=40> BALLS </size>";
    adIcons.Refresh();
    isRewardedOpen ? close.ShowLater([this] { adIcons.Refresh(); }) : close.SetVisible(true);
    ShowSkills();
}

void ShopSkinUnlockPopupPanel::ShowTier() {
    const std::vector<std::string>& tiers = RemoteValues::NewShopTiers();
    // The special tier is listed only once the shop has added it; like any unlisted one, it comes after the rest.
    const auto position = std::ranges::find(tiers, ToLower(unlockedSkin->tier)) - tiers.begin();
    // With three listed tiers, the first gives position 0, while an unlisted one gives 3, the
    // index of a fourth border.
    tierBorderImage->sprite = NearestEntry("newShop_tiers", tierBorders, int(position));
}

void ShopSkinUnlockPopupPanel::ShowSkills() {
    const int most = RemoteValues::NewShopStatsMaxLevel.Positive();
    for (const SkillView& skill : skills) {
        const int level = unlockedSkin->GetSkillLevel(skill.skillID);
        // Level 3 of 10 fills 0.3 of the bar; without the casts, integer division would give 0.
        skill.fillImage->SetFillAmount(float(level) / float(most));
        skill.text->text = fmt::format("{}/{}", level, most);
    }
}

void ShopSkinUnlockPopupPanel::OnClaimButtonClicked() {
    ads.ShowRewarded({RewardedAdCategory::Cosmetic, RewardedAdSource::Shop, "skin_claim"},
                     [this](TBRewardedAdResult result) {
                         Analytics::SendRewardedResult("ball_skin_offer", result);
                         // The pointer is null once OnHide has run, and both calls below
                         // dereference it.
                         if (result != TBRewardedAdResult::Finished || !unlockedSkin) return;
                         Grant(*unlockedSkin);
                         EquipAndHide(callNotAvailable);
                     });
}

// The skin was granted already. Unlike the other ways out, this one tells its opener first, and then the notice.
void ShopSkinUnlockPopupPanel::ClaimFree() {
    // Goes through Owe and not through the flag, which EquipAndHide sets to false here, so OnHide
    // does not fire the notice a second time.
    if (callNotAvailable && !SkinContainer::Instance().IsNewSkinUnlocked())
        Owe([] { Bus().Fire<GameEvents::OnSkinNotAvailable>(); });
    EquipAndHide(false);
}

void ShopSkinUnlockPopupPanel::EquipAndHide(bool raisesNotice) {
    ShopPrefManager::SetEquippedBallID(unlockedSkin->itemID);
    // Must be set before HidePopup, as OnHide reads it.
    owesNotice = raisesNotice;
    HidePopup();
}

void ShopSkinUnlockPopupPanel::OnHide() {
    // Clearing the pointer in the same step makes a second call do nothing, which keeps GiveBack
    // paired with the Borrow in OnShown.
    if (!std::exchange(unlockedSkin, nullptr)) return;
    // Before the notice, since the screen that follows puts its own model on the stage.
    UIShopPreview::Instance()->HidePreview(false);
    UICameraRenderer::Instance()->GiveBack();
    if (owesNotice) Bus().Fire<GameEvents::OnSkinNotAvailable>();
}

}  // namespace vorrkal
