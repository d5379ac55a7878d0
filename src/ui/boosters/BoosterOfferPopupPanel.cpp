/*
 * Runs the popup that offers a booster at a level's start, as a gift or for an ad. OnShown chooses
 * between the two from the saved count of showings and keeps the choice in isIntroducing, which
 * OnHide uses to hand out the gift. The closing buttons only hide the popup, so the gift is given
 * in a single place. A finished ad arms the booster first and then closes the popup.
 */
#include "ui/boosters/BoosterOfferPopupPanel.h"

#include "engine/text/Numbers.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {

void BoosterOfferPopupPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    okButton->onClick.Subscribe(this, [this] { HidePopup(); });
    introCloseButton->onClick.Subscribe(this, [this] { HidePopup(); });
    claimButton->onClick.Subscribe(this, [this] { OnClaimButtonClicked(); });
    closeButton->onClick.Subscribe(this, [this] { HidePopup(); });
}

void BoosterOfferPopupPanel::OnDestroyPanel() { autoShowRun.Abort(); }

void BoosterOfferPopupPanel::OnShown() {
    TamberPopupPanel::OnShown();
    // A negative saved count is treated like zero: -3 shows the introduction and is saved as 1, so
    // the next showing asks for an ad.
    const int seenCount = kind.seenCount.Get();
    isIntroducing = seenCount <= 0;
    introducingParent->SetActive(isIntroducing);
    rwParent->SetActive(!isIntroducing);
    kind.seenCount.Set(std::max(seenCount, 0) + 1);
    kind.lastLevel.Set(LevelSystem::GetLevelIndex());
    adIcons.Refresh();
    // A timer left from an earlier showing would reveal the close button too soon in this one.
    autoShowRun.Abort();
    closeButton->gameObject.SetActive(false);
    autoShowRun = Run::After(this, RemoteValues::GetVisibleTimeForCloseButton(), [this] {
        closeButton->gameObject.SetActive(true);
        adIcons.Refresh();
    });
    SendEvent("_popup_showed");
}

void BoosterOfferPopupPanel::OnHide() {
    autoShowRun.Abort();
    ads.Reset();
    // The flag is cleared as it is read, so hiding again without a new showing gives nothing more.
    if (!std::exchange(isIntroducing, false)) return;
    // Activate takes nothing from the stock, so this adds one booster and arms one for the level
    // as well.
    kind.AddStock(1);
    kind.Activate();
}

void BoosterOfferPopupPanel::OnClaimButtonClicked() {
    if (ads.IsBusy()) return;
    // The click is reported only when an ad is ready, though the request below is made either way.
    if (AdFlow::IsRewardedReady()) SendEvent("_popup_rw_clicked");
    ads.ShowRewarded({RewardedAdCategory::Booster, RewardedAdSource::NormalLevel, "booster_" + kind.name + "_popup"},
                     [this](TBRewardedAdResult result) { OnAdResult(result); });
}

void BoosterOfferPopupPanel::OnAdResult(TBRewardedAdResult result) {
    switch (result) {
        case TBRewardedAdResult::Finished:
            SendEvent("_popup_rw_completed");
            kind.Activate();
            // isIntroducing is false in an ad showing, so this close adds no gift to the booster
            // just armed.
            return HidePopup();
        case TBRewardedAdResult::Skipped: return SendEvent("_popup_rw_skipped");
        case TBRewardedAdResult::Failed: return SendEvent("_popup_rw_failed");
    }
}

void BoosterOfferPopupPanel::SendEvent(const std::string& what) const {
    Analytics::SendEvent("booster_" + kind.name + what);
}

void PowerPunchBoosterOfferPopupPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    BoosterOfferPopupPanel::Initialize(manager, controller);
    Bus().Subscribe<GameEvents::OnTaskPanelOpened>(this, [this] { ball->SetActive(false); });
    Bus().Subscribe<GameEvents::OnTaskPanelClosed>(this, [this] { ball->SetActive(true); });
    const float multiplier = ConfigVars::Instance().booster_powerPunch_multiplier;
    // Written once during initialization, so a multiplier that changes later does not alter the
    // text.
    infoText->text = "<color=green><size=55>X" + FormatShortest(multiplier) + " MORE</size></color> \r\nBALLS ON HIT";
}

}  // namespace vorrkal
