#include "ui/common/AdFlow.h"

#include "foundation/events/EventAssets.h"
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
    pending = Signals().onRewardedAdResultCallback.SubscribeOnce(screen, std::move(onResult));
    Ads().ShowRewarded(ad.category, ad.source, ad.placement);
}

void AdFlow::LeaveThrough(Interstitial kind, Action leave, OnResult onResult) {
    if (IsBusy()) return;
    Lock();
    if (!Ads().IsInterstitialReady()) {
        Ads().ReportAdIsNotReady(true);
        return leave();
    }
    pending = Signals().onInterstitialAdResultCallback.SubscribeOnce(screen, [=](TBRewardedAdResult result) {
        if (onResult) onResult(result);
        leave();
    });
    Show(kind);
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
