/*
 * Decides when the game may show an ad, and turns the manager's notices into game events and
 * callbacks. Setup subscribes to the manager and then waits for it to be ready, or assumes so
 * after a delay. Interstitials at level ends and restarts pass one decision on time, level and
 * readiness, while a rewarded request keeps its callbacks until the manager returns a result. Both
 * kinds of ad write the same stored time stamp, from which the interval to the next interstitial
 * is measured.
 */
#include "services/ads/AdvertisementHandler.h"

#include "engine/audio/Audio.h"
#include "foundation/BadValues.h"
#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "services/ads/StagingAds.h"
#include "services/ads/TBAdvertisementManager.h"
#include "services/analytics/GameFacts.h"
#include "services/analytics/MilestoneReporters.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"

namespace vorrkal {
namespace {

using Result = TBRewardedAdResult;

constexpr PrefText kLastInterstitialTime{"lastInterstitialUsedTime"};
constexpr PrefFloat kInterRemainingTime{"InterRemainingTime"};

TBAdvertisementManager& Wrapper() { return TBAdvertisementManager::Instance(); }
bool AreAdsWanted() { return !facts::AreAdsRemoved() && !StagingAds::AreOff(); }

// A stamp can be set back in time: with 40, the next check finds 40 seconds already gone.
void WriteStamp(double secondsAgo = 0) {
    kLastInterstitialTime.Set(std::to_string(DateTime::Now().AddSeconds(-secondsAgo).ToBinary()));
}

// Without a stamp, twice the success interval is returned: an interval of 30 gives 60, so a first
// success interstitial is not held back by time.
double SecondsSinceLastInterstitial() {
    const auto stamp = StoredBinaryDate(kLastInterstitialTime.key);
    return stamp ? (DateTime::Now() - *stamp).TotalSeconds() : 2.0 * RemoteValues::GetSuccessInterstitialInterval();
}

template <class... Args>
void Call(const std::function<void(Args...)>& callback, Args... args) {
    if (callback) callback(args...);
}

}  // namespace

AdvertisementHandler* AdvertisementHandler::Instance() { return InstanceSlot<AdvertisementHandler>().Get(); }

void AdvertisementHandler::OnCreate() {
    // A copy that is turned down here subscribes to nothing and starts no timer.
    if (KeepFirstInstance(*this)) Init();
}

void AdvertisementHandler::Init() {
    Bus().Fire<GameEvents::OnAdvertisementInitStarted>();
    facts::ShowLoadingScreen();
    ListenToWrapper();
    Wrapper().initLegacy();
    Wrapper().rewardedAdResultCallback.Subscribe(this, [this](Result result) { RewardedAdResultCallback(result); });

    // The objects of each new scene have to learn that the SDK is ready.
    Bus().Subscribe<GameEvents::OnLevelLoaded>(this, [this] {
        if (std::exchange(isFirstLoaded, true)) Bus().Fire<GameEvents::OnTamberInitialized>();
    });
    // If the SDK has not answered by then, the game goes on without it. A real answer that comes
    // later still runs the same method.
    initSkipTween = tween::DelayedCall(this, facts::InitializeSkipDuration(), [this] { OnTamberAdsSdkInitialized(); });
}

void AdvertisementHandler::ListenToWrapper() {
    const auto fail = [] { Bus().Fire(GameEvents::OnInterstitialAdResult{Result::Failed}); };
    TBAdvertisementManager& wrapper = Wrapper();
    wrapper.OnTamberAdsSdkInitializedEvent.Subscribe(this, [this] { OnTamberAdsSdkInitialized(); });
    wrapper.OnTamberAdsInterstitialDismissedEvent.Subscribe(this, [this] { OnTamberAdsInterstitialShown(); });
    wrapper.OnTamberAdsAdLoadedEvent.Subscribe(this, [this] { OnTamberAdsAdLoadedEvent(); });
    wrapper.OnTamberAdsInterstitialAdShowFailedEvent.Subscribe(this, fail);
    wrapper.OnTamberAdsInterstitialFailedEvent.Subscribe(this, fail);
}

void AdvertisementHandler::OnTamberAdsSdkInitialized() {
    // Both the timer and the SDK can lead here, so the flag lets the events out once.
    if (!std::exchange(isTamberAdsInitialized, true)) {
        initSkipTween.Kill();
        Bus().Fire<GameEvents::OnTamberInitialized>();
        Bus().Fire<GameEvents::OnTamberAdsSdkInitialized>();
    }
    // Outside the flag on purpose: `loadBanner` does nothing before the mediation is initialized,
    // so after an early timer it is the SDK's own answer that gets the banner loaded.
    if (RemoteValues::BannerIsEnable() && AreAdsWanted()) Wrapper().loadBanner(true);
}

void AdvertisementHandler::OnTamberAdsAdLoadedEvent() {
    // Ads may have been removed between the request and the load, and then the banner is destroyed
    // instead of shown.
    if (facts::AreAdsRemoved()) return HideBanner();
    if (RemoteValues::BannerIsEnable()) Wrapper().showBanner();
}

void AdvertisementHandler::HideBanner() { Wrapper().destroyBanner(); }

bool AdvertisementHandler::IsInterstitialReady() const { return AreAdsWanted() && Wrapper().isInterstitialReady(); }

void AdvertisementHandler::ShowInterstitial(InterstitialAdSource source) {
    if (IsInterstitialReady()) Wrapper().showInterstitial(source);
}

void AdvertisementHandler::ShowSuccessInterstitial() {
    DecideInterstitial(RemoteValues::GetSuccessInterstitialInterval(), true, InterstitialAdSource::LevelComplete);
}

void AdvertisementHandler::ShowFailInterstitial() {
    DecideInterstitial(RemoteValues::GetFailInterstitialInterval(), true, InterstitialAdSource::LevelFail);
}

void AdvertisementHandler::ShowRestartInterstitial() {
    DecideInterstitial(RemoteValues::GetSuccessInterstitialInterval(), false, InterstitialAdSource::LevelFail);
}

void AdvertisementHandler::DecideInterstitial(float interval, bool needsLevel, InterstitialAdSource source) {
    const double seconds = SecondsSinceLastInterstitial();
    // Strictly more: with an interval of 30, exactly 30 seconds is still too soon.
    const bool isUsable = seconds > interval;
    const bool isLevelReached = facts::VirtualLevelIndex() >= RemoteValues::GetFirstInterstitialLevelIndex();
    // Reported only when the wait is what holds the ad back, not below the first level or with ads
    // removed.
    if (isLevelReached && !isUsable && !facts::AreAdsRemoved()) Analytics::ReportAdNotShown(seconds, interval);

    // The readiness check sends an event of its own, so its place in this condition affects what
    // is reported.
    if (!IsInterstitialReady() || !isUsable || (needsLevel && !isLevelReached))
        return Bus().Fire(GameEvents::OnInterstitialAdResult{Result::Skipped});
    // Stamped before the show and again when the ad is dismissed. The interval thus runs from the
    // closing, and an ad that fails to display has still used it up.
    WriteStamp();
    ShowInterstitial(source);
}

void AdvertisementHandler::OnTamberAdsInterstitialShown() {
    WriteStamp();
    Bus().Fire(GameEvents::OnInterstitialAdResult{Result::Finished});
    ++totalWatchedInterstitialCount;
    FacebookAnalyticsReporter::ReportAdsStatus(false);
}

// With the staging ads off, a rewarded ad is granted at once, so one is always at hand.
bool AdvertisementHandler::IsRewardedVideoAvailable() const {
    return StagingAds::AreOff() || Wrapper().isRewardedVideoAvailable();
}

void AdvertisementHandler::ShowRewarded(RewardedAdCategory category, RewardedAdSource source,
                                        const std::string& placement, Owner owner, RewardedCallbacks callbacks) {
    // Granted without counting a watched ad or touching the time stamp.
    if (StagingAds::AreOff()) {
        Call(callbacks.onFinished);
        Call(callbacks.hasRewarded, true);
        return Bus().Fire(GameEvents::OnRewardedAdResult{Result::Finished});
    }

    rewardedCallbacks = {};
    const bool isAvailable = IsRewardedVideoAvailable();
    Call(callbacks.hasRewarded, isAvailable);
    if (!isAvailable) return ReportAdIsNotReady(false);
    rewardedCallbacks = std::move(callbacks);
    rewardedOwner = owner;
    // Holds the seconds already elapsed since the last interstitial, not those remaining; the
    // result may give them back to the stamp.
    kInterRemainingTime.Set(float(SecondsSinceLastInterstitial()));
    Wrapper().showRewardedVideo(category, source, placement);
}

void AdvertisementHandler::RewardedAdResultCallback(Result result) {
    // Moved out before anything runs, so that a listener or callback can start another rewarded ad
    // without losing the new callbacks.
    RewardedCallbacks callbacks = std::exchange(rewardedCallbacks, {});
    if (!rewardedOwner.IsAlive()) callbacks = {};
    Bus().Fire(GameEvents::OnRewardedAdResult{result});
    if (result == Result::Failed) return Call(callbacks.onFailed);

    // With the setting on, 40 seconds elapsed at the request are 40 again now, so the rewarded ad
    // leaves the interval where it was. With it off, the interval starts anew. A failed ad has
    // returned above and leaves the stamp alone.
    WriteStamp(RemoteValues::RwNotResetInterIntervalActive() ? kInterRemainingTime.Get() : 0);
    if (result == Result::Skipped) return Call(callbacks.onSkipped);
    CountRewarded();
    Call(callbacks.onFinished);
    // Goes past the interval and level checks of `DecideInterstitial`.
    if (RemoteValues::NewInterActive()) ShowInterstitial(InterstitialAdSource::Other);
}

void AdvertisementHandler::CountRewarded() {
    ++totalWatchedRewardedCount;
    FacebookAnalyticsReporter::ReportAdsStatus(true);
    AdjustAnalyticsReporter::ReportAdsStatus();
}

void AdvertisementHandler::ReportAdIsNotReady(bool isInterstitial) const {
    if (!facts::AreAdsRemoved()) Analytics::ReportAdIsNotReady(isInterstitial);
}

// Resuming sets the scale to 1 and unmutes the enabled sources, whatever they were before the
// pause.
void AdvertisementHandler::SetPaused(bool paused) {
    Time::SetScale(paused ? 0 : 1);
    for (AudioSource* source : Scene::Current().FindAll<AudioSource>()) {
        if (source->IsEnabled()) source->mute = paused;
    }
}

}  // namespace vorrkal
