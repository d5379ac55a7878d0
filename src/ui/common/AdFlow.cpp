/*
 * Lets a screen run one ad at a time and hands each result back once. Both show calls subscribe to
 * the result event before they ask for the ad, and that live subscription or the leaving flag is
 * what makes the flow busy. After `LeaveThrough` or `Lock`, only `Reset` frees it.
 */
#include "ui/common/AdFlow.h"

#include "foundation/events/GameEvents.h"
#include "services/ads/AdvertisementHandler.h"

namespace vorrkal {
namespace {

AdvertisementHandler& Ads() { return *Ref(AdvertisementHandler::Instance()); }

void Show(Interstitial kind) {
    switch (kind) {
        case Interstitial::Success: return Ads().ShowSuccessInterstitial();
        case Interstitial::Fail: return Ads().ShowFailInterstitial();
        case Interstitial::Restart: return Ads().ShowRestartInterstitial();
    }
}

}  // namespace

bool AdFlow::IsRewardedReady() { return Ads().IsRewardedVideoAvailable(); }

void AdFlow::ShowRewarded(const RewardedAd& ad, OnResult onResult, const Action& onNotReady) {
    if (IsBusy()) return;
    if (!IsRewardedReady()) {
        Ads().ReportAdIsNotReady(false);
        if (onNotReady) onNotReady();
        return;
    }
    // Subscribing first means that a result which arrives during the call below is still heard.
    AwaitOnce<GameEvents::OnRewardedAdResult>(std::move(onResult));
    Ads().ShowRewarded(ad.category, ad.source, ad.placement);
}

void AdFlow::LeaveThrough(Interstitial kind, Action leave, OnResult onResult) {
    if (IsBusy()) return;
    // Locked before anything else, so a second tap cannot leave twice, not even after the ad's
    // result has ended the subscription.
    Lock();
    if (!Ads().IsInterstitialReady()) {
        Ads().ReportAdIsNotReady(true);
        return leave();
    }
    AwaitOnce<GameEvents::OnInterstitialAdResult>([=](TBRewardedAdResult result) {
        if (onResult) onResult(result);
        leave();
    });
    Show(kind);
}

template <class Record>
void AdFlow::AwaitOnce(OnResult onResult) {
    pending = Bus().Subscribe<Record>(screen, [this, onResult = std::move(onResult)](const Record& ad) {
        if (!pending.IsActive()) return;  // Reset by an earlier listener of this very result.
        // Ended before the callback, which may start another ad; ending it afterwards would cut
        // off the new subscription.
        pending.End();
        onResult(ad.Result);
    });
}

void AdFlow::Reset() {
    pending.End();
    isLeaving = false;
}

bool AdIcons::Refresh() const {
    const bool isReady = AdFlow::IsRewardedReady();
    Show(isReady);
    return isReady;
}

void AdIcons::Show(bool isReady) const {
    adIcon->SetActive(isReady);
    loadingIcon->SetActive(!isReady);
}

}  // namespace vorrkal
