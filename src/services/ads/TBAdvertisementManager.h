#pragma once

#include "engine/Core.h"
#include "services/ads/AdLoader.h"
#include "services/ads/AdSources.h"
#include "services/ads/TBRewardedAdResult.h"

namespace vorrkal {

/// The publisher's wrapper around the ad mediation: it keeps each format loaded and reports every ad event.
/// Only the ad policy uses it.
class TBAdvertisementManager : public Component {
public:
    /// Made on first use, and kept across scene loads. It starts the mediation when it starts.
    static TBAdvertisementManager& Instance();

    /// Reads the ids and settings; call it before the start.
    void initLegacy();
    /// The ads-removed flag, which the stored keys also write themselves: they stand below the ads.
    static void SetNoAdsPurchased(bool isPurchased);

    bool isInterstitialReady() const;
    void showInterstitial(InterstitialAdSource source);
    bool isRewardedVideoAvailable() const;
    void showRewardedVideo(RewardedAdCategory category, RewardedAdSource source, const std::string& placement);

    void loadBanner(bool autoShow);
    void showBanner() { Mediation().SetBannerVisible(true); }
    void hideBanner() { Mediation().SetBannerVisible(false); }
    void destroyBanner() { Mediation().DestroyBanner(); }

    Subject<TBRewardedAdResult> rewardedAdResultCallback;
    Subject<> OnTamberAdsSdkInitializedEvent;

    using Notice = Subject<const AdNotice&>;
    Notice OnTamberAdsAdLoadedEvent, OnTamberAdsAdFailedEvent, OnTamberAdsAdClickedEvent;
    Notice OnTamberAdsAdExpandedEvent, OnTamberAdsAdCollapsedEvent;
    Notice OnTamberAdsInterstitialLoadedEvent, OnTamberAdsInterstitialFailedEvent;
    Notice OnTamberAdsInterstitialShownEvent, OnTamberAdsInterstitialAdShowFailedEvent;
    Notice OnTamberAdsInterstitialClickedEvent, OnTamberAdsInterstitialDismissedEvent;
    Notice OnTamberAdsInterstitialExpiredEvent;
    Notice OnTamberAdsRewardedVideoLoadedEvent, OnTamberAdsRewardedVideoFailedEvent;
    Notice OnTamberAdsRewardedVideoShownEvent, OnTamberAdsRewardedVideoFailedToPlayEvent;
    Notice OnTamberAdsRewardedVideoClickedEvent, OnTamberAdsRewardedVideoClosedEvent;
    Notice OnTamberAdsRewardedVideoReceivedRewardEvent, OnTamberAdsRewardedVideoLeavingApplicationEvent;

private:
    void OnCreate() override;
    void OnStart() override { InitMediation("consent_disabled"); }
    void InitMediation(const std::string& consent);
    void OnMediationInitialized();
    Routine LoadFirstAds();
    Routine AnnounceReadiness();
    void RequestBanner();
    void SetUpAppOpenAds();
    void ShowOrLoadAppOpenAd() const;

    void OnNotice(const AdNotice& notice);
    void Announce(const AdNotice& notice);
    void FollowBanner(const AdNotice& notice);
    void FollowRewarded(const AdNotice& notice);

    AdLoader interstitials{AdFormat::Interstitial, "Interstitial"};
    AdLoader rewarded{AdFormat::Rewarded, "RewardedVideo"};
    std::string bannerAdUnit;
    RetryTimer bannerRetries;
    std::string occasion;  ///< Why the full-screen ad was asked for; it goes into that ad's events.
    double mediationInitializeTime = 0;
    double pausedAt = 0;
    bool hasInitMediationStarted = false;
    bool isMediationInitialized = false;
    bool isRewardAvailable = false;
    bool isBannerAutoShowEnabled = false;
};

}  // namespace vorrkal
