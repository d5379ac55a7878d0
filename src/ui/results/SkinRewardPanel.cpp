/*
 * Shows a new skin of the older shop and grants it. The event record fills the fields, `Show` puts
 * them on the screen, and the buttons end in `Leave`, whose notice lets the end of the level go
 * on. The callback from the record waits in `onHide` until the panel is disabled.
 */
#include "ui/results/SkinRewardPanel.h"

#include "foundation/events/GameEvents.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "session/skins/SkinContainer.h"
#include "ui/preview/UICameraRenderer.h"
#include "ui/preview/UIShopPreview.h"

namespace vorrkal {

namespace {

void Leave() {
    // Cleared before the notice, since a listener such as `SuccessPanel` puts its own picture on
    // the same renderer.
    UICameraRenderer::Instance()->DisableModels();
    Bus().Fire<GameEvents::OnSkinNotAvailable>();
}

}  // namespace

void SkinRewardPanel::Init() {
    Bus().Subscribe<GameEvents::OnOldShopSkinAvailable>(this, &SkinRewardPanel::OnSkinAvailable);
}

void SkinRewardPanel::OnSkinAvailable(const GameEvents::OnOldShopSkinAvailable& record) {
    targetSkinValue = record.NewSkin;
    isRewardedOpen = record.IsRewarded;
    onHide = record.OnHide;
    // Without a skin the texts stay as they were, and `Show` leaves at once.
    if (!targetSkinValue) return;
    skinNameText->text = targetSkinValue->skinName + "\n<size=60>BALLS</size>";
    claimButton->SetActive(isRewardedOpen);
    claimFreeButton->SetActive(!isRewardedOpen);
    closeButtonText->text = isRewardedOpen ? "LOSE IT" : "CONTINUE";
    // A given skin is bought here unequipped, so closing the panel doesn't lose it;
    // `ClaimFreeButtonClicked` then has only to equip it.
    if (!isRewardedOpen) Grant(false);
}

void SkinRewardPanel::Show() {
    if (RemoteValues::NewShopActive()) return;
    if (!targetSkinValue) return Leave();
    isRewardedOpen ? close.ShowLater([this] { adIcons.Refresh(); }) : close.SetVisible(true);
    adIcons.Refresh();
    UICameraRenderer::Instance()->DisableModels();
    UIShopPreview::Instance()->ShowSkinPreview(targetSkinValue);
    bonusInformationText->text = "<color=white><size=55>BONUS</size></color>\n" + targetSkinValue->bonusText;
}

void SkinRewardPanel::Grant(bool equips) const {
    SkinContainer::Instance().Purchase(*targetSkinValue, equips);
    Analytics::ReportSkinClaim(targetSkinValue->skinName);
}

void SkinRewardPanel::ClaimButtonClicked() {
    const auto onResult = [this](TBRewardedAdResult result) {
        Analytics::ReportBallSkinButton(result);
        if (result == TBRewardedAdResult::Finished) Grant(true);
        Leave();
    };
    ads.ShowRewarded({RewardedAdCategory::Cosmetic, RewardedAdSource::Shop, "skin_claim"}, onResult, Leave);
}

void SkinRewardPanel::ClaimFreeButtonClicked() {
    if (ads.IsBusy()) return;
    SkinContainer::Instance().EquipItem(*targetSkinValue);
    Leave();
}

void SkinRewardPanel::CloseButtonClicked() {
    if (!ads.IsBusy()) Leave();
}

// `onHide` is emptied before use, so it runs once for a record.
void SkinRewardPanel::OnDisable() {
    // It may win the level and offer the next skin here, which must wait until this notice has been heard by all.
    if (auto action = std::exchange(onHide, {}); action && !Scene::Current().IsUnloading())
        tween::DelayedCall(this, 0, std::move(action));
}

}  // namespace vorrkal
