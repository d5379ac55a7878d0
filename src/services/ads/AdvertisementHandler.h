#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"
#include "services/ads/AdSources.h"
#include "services/ads/TBRewardedAdResult.h"

namespace vorrkal {

/// The game's single entry to advertising; it lives for the whole run. Every result is also fired as
/// `OnRewardedAdResult` or `OnInterstitialAdResult`.
class AdvertisementHandler : public Component {
public:
    /// Any may be empty.
    struct RewardedCallbacks {
        std::function<void()> onFinished, onSkipped, onFailed;
        /// Called at once: whether there is an ad. When there is none, no result follows.
        std::function<void(bool)> hasRewarded;
    };

    /// Null before the game scene has been created.
    static AdvertisementHandler* Instance();

    bool IsInterstitialReady() const;
    /// When the policy holds the ad back, these raise `Skipped` inside the call.
    void ShowSuccessInterstitial();
    void ShowFailInterstitial();
    void ShowRestartInterstitial();
    /// Readiness alone decides, and without an ad nothing is raised.
    void ShowInterstitial(InterstitialAdSource source);

    bool IsRewardedVideoAvailable() const;
    /// The callbacks are dropped when `owner` has gone by the time of the result.
    void ShowRewarded(RewardedAdCategory category, RewardedAdSource source, const std::string& placement,
                      Owner owner = Owner::None(), RewardedCallbacks callbacks = {});

    void ReportAdIsNotReady(bool isInterstitial) const;
    void HideBanner();

    void PauseGame() { SetPaused(true); }
    void RewardedVideoAdOpenedEvent() { PauseGame(); }
    void InterstitialVideoAdOpenedEvent() { PauseGame(); }
    void ResumeGame() { SetPaused(false); }
    void RewardedVideoAdClosedEvent() { ResumeGame(); }

    /// In this run.
    int TotalWatchedRewardedCount() const { return totalWatchedRewardedCount; }
    int TotalWatchedInterstitialCount() const { return totalWatchedInterstitialCount; }

private:
    void OnCreate() override;
    void Init();
    void ListenToWrapper();
    void OnTamberAdsSdkInitialized();
    void OnTamberAdsAdLoadedEvent();
    void OnTamberAdsInterstitialShown();
    void DecideInterstitial(float interval, bool needsLevel, InterstitialAdSource source);
    void RewardedAdResultCallback(TBRewardedAdResult result);
    void CountRewarded();
    static void SetPaused(bool paused);

    RewardedCallbacks rewardedCallbacks;
    Owner rewardedOwner = Owner::None();
    Tween initSkipTween;
    bool isTamberAdsInitialized = false;
    bool isFirstLoaded = false;
    int totalWatchedRewardedCount = 0;
    int totalWatchedInterstitialCount = 0;
};

}  // namespace vorrkal
