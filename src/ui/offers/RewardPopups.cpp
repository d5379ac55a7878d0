/*
 * Runs the popups that hand over what a level end has earned. Each one subscribes to its own bus
 * record when it is initialized. The record must arrive before the popup is shown, because it
 * brings both the content to display and the callbacks, which are put aside with Owe. The buttons
 * do no more than hide the popup, so granting and going on hang on the closing and not on the
 * button.
 */
#include "ui/offers/RewardPopups.h"

#include "engine/Core.h"
#include "engine/text/Strings.h"
#include "foundation/events/GameEvents.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/Currency.h"
#include "session/skins/SkinContainer.h"
#include "shop/unlock/ShopSkinUnlockPopupPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/preview/UICameraRenderer.h"
#include "ui/preview/UIShopPreview.h"

namespace vorrkal {

using Events = GameEvents;

void OpenLevelEndPopup(LevelEndPopup popup) {
    // By LevelEndPopup.
    constexpr PopupKey kPopups[] = {PopupKey::Of<ShopSkinUnlockPopupPanel>(), PopupKey::Of<RewardClaimPopupPanel>(),
                                    PopupKey::Of<NewReachableLevelEndRewardPopupPanel>(),
                                    PopupKey::Of<NewReachableLevelEndPopupPanel>()};
    // The enum's value is the index into the table, so both must keep the same order. A new
    // LevelEndPopup value needs its entry here, or the read runs past the end of the array.
    UIManager::Instance()->ShowPopup(kPopups[int(popup)], OpenType::self_open);
}

void RewardClaimPopupPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    claimButton->onClick.Subscribe(this, [this] { HidePopup(); });
    Bus().Subscribe<Events::OnClaimableRewardAvailable>(this, [this](const Events::OnClaimableRewardAvailable& reward) {
        coin = reward.coin;
        rewardText->text = std::to_string(coin);
        if (reward.giveReward) {
            // The amount is captured by value, so a later record that overwrites the field cannot
            // change this debt. The balance is read when the debt is paid: coins earned in the
            // meantime stay, and 50 owed on a balance of 120 makes 170. Without giveReward the
            // popup just displays the sum.
            Owe([coins = float(coin)] {
                Currency::Instance().SetCurrency(Currency::Instance().CurrentCurrency() + coins);
            });
        }
        Owe(reward.onHide);
    });
}

void RewardClaimPopupPanel::OnShown() {
    TamberPopupPanel::OnShown();
    Analytics::SendEvent("reward_claim_popup_seen", {{"coin", coin}});
}

void ShrineRewardPopupPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    claimButton->onClick.Subscribe(this, [this] { HidePopup(); });
    Bus().Subscribe<Events::OnShrineSkinRewardAvailable>(this,
                                                         [this](const Events::OnShrineSkinRewardAvailable& reward) {
                                                             skinID = ToLower(reward.skinID);
                                                             // Matches the preview that OnShown opens. It is owed
                                                             // here so that the preview goes away with the popup.
                                                             Owe([] { UIShopPreview::Instance()->HidePreview(false); });
                                                             Owe(reward.onHide);
                                                         });
}

void ShrineRewardPopupPanel::OnShown() {
    TamberPopupPanel::OnShown();
    Analytics::SendEvent("shrine_reward_claim_popup_seen");
    const SkinValue* skin = SkinContainer::Instance().GetSkin(skinID);
    // An id that the container does not know closes the popup at once, before anything is
    // previewed or purchased.
    if (!skin) return HidePopup();
    UICameraRenderer::Instance()->DisableModels();
    UIShopPreview::Instance()->ShowNewShopSkinPreview(*skin, false, 0.7f);
    SkinContainer::Instance().Purchase(*skin, true);
}

void NewReachableLevelEndPopupPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    onCompleteButton->onClick.Subscribe(this, [this] { HidePopup(); });
    Bus().Subscribe<Events::OnNewReachableLevelEndPopupShown>(
        this, [this](const Events::OnNewReachableLevelEndPopupShown& record) { Owe(record.OnComplete); });
}

void NewReachableLevelEndPopupPanel::OnShown() {
    TamberPopupPanel::OnShown();
    StartRoutine(Unlock());
}

// Plays the lock's clip, fades the lock out over one second and then brings up the continue text.
// With the default clipSeconds of 1, the text comes no sooner than two seconds after the showing.
// clipSeconds has to match the clip's length, or the fade cuts into it or lags behind.
Routine NewReachableLevelEndPopupPanel::Unlock() {
    constexpr float kFadeSeconds = 1;
    continueText->SetActive(false);
    // An earlier showing leaves the lock faded to 0, so it has to be made visible again before the
    // clip plays.
    lockParent->alpha = 1;
    lockAnimation->Play(kClip);
    co_await Seconds(clipSeconds);
    tween::Field(this, *lockParent, &CanvasGroup::alpha, 0, kFadeSeconds);
    co_await Seconds(kFadeSeconds + RemoteValues::GetVisibleTimeForCloseButton.fallback);
    continueText->SetActive(true);
}

void NewReachableLevelEndRewardPopupPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    using Shown = Events::OnNewReachableLevelEndRewardPopupShown;
    TamberPopupPanel::Initialize(manager, controller);
    claimButton->onClick.Subscribe(this, [this] { HidePopup(); });
    Bus().Subscribe<Shown>(this, [this](const Shown& record) {
        rewards = record.Rewards;
        // Owed to the closing in spite of its name, so the opener's callback does not depend on
        // the claim button. This popup grants nothing itself.
        Owe(record.OnClaimButtonClicked);
    });
}

void NewReachableLevelEndRewardPopupPanel::OnShown() {
    TamberPopupPanel::OnShown();
    Analytics::SendEvent("shrine_reward_claim_popup_seen");
    display->Show(rewards);
}

}  // namespace vorrkal
