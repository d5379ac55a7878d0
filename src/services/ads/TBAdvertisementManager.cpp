/*
 * Runs the ads on top of the mediation: it chooses units, starts the SDK, and turns notices into
 * loads, publisher events and results. `initLegacy` fills in the settings and `InitMediation`
 * subscribes and starts; once the mediation is ready, one routine loads the first full-screen ads
 * and another announces readiness. From then on `OnNotice` directs each notice by its format, to a
 * loader, the banner's retries or the app-open reload. The text in `occasion` ties the events of
 * an ad to the request that showed it.
 */
#include "services/ads/TBAdvertisementManager.h"

#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/Singleton.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/scheduling/Run.h"
#include "services/ads/AdRevenue.h"
#include "services/analytics/Quillbex.h"
#include "services/analytics/TamberEventUtils.h"
#include "services/remote/RemoteKeywords.h"
#include "services/sdk/Providers.h"
#include "services/sdk/QuillbexCore.h"
#include "services/sdk/QuillbexLog.h"

namespace vorrkal {
namespace {

using Manager = TBAdvertisementManager;

constexpr const char* kTag = "MEDIATION";

/// Each notice of the mediation becomes a publisher event and a notice of the wrapper.
struct Announcement {
    AdFormat format;
    AdNotice::Kind kind;
    const char* event;
    // A pointer to a member, so that one constant table can name the subject to emit on for
    // whichever manager announces.
    Manager::Notice Manager::*notice;
};
// `(Banner, Loaded, AdLoaded)` becomes the event "OnAdLoadedEvent" and the subject
// `OnTamberAdsAdLoadedEvent`, so the name given must match a member of the manager.
#define VORRKAL_ANNOUNCE(format, kind, name) \
    { AdFormat::format, AdNotice::kind, "On" #name "Event", &Manager::OnTamberAds##name##Event }
// A pair without an entry, such as a banner's `Hidden`, sends no event and reaches no subscriber.
constexpr Announcement kAnnouncements[] = {
    VORRKAL_ANNOUNCE(Banner, Loaded, AdLoaded),
    VORRKAL_ANNOUNCE(Banner, LoadFailed, AdFailed),
    VORRKAL_ANNOUNCE(Banner, Clicked, AdClicked),
    VORRKAL_ANNOUNCE(Banner, Expanded, AdExpanded),
    VORRKAL_ANNOUNCE(Banner, Collapsed, AdCollapsed),
    VORRKAL_ANNOUNCE(Interstitial, Loaded, InterstitialLoaded),
    VORRKAL_ANNOUNCE(Interstitial, LoadFailed, InterstitialFailed),
    VORRKAL_ANNOUNCE(Interstitial, Displayed, InterstitialShown),
    VORRKAL_ANNOUNCE(Interstitial, DisplayFailed, InterstitialAdShowFailed),
    VORRKAL_ANNOUNCE(Interstitial, Clicked, InterstitialClicked),
    VORRKAL_ANNOUNCE(Interstitial, Hidden, InterstitialDismissed),
    VORRKAL_ANNOUNCE(Interstitial, Expired, InterstitialExpired),
    VORRKAL_ANNOUNCE(Rewarded, Loaded, RewardedVideoLoaded),
    VORRKAL_ANNOUNCE(Rewarded, LoadFailed, RewardedVideoFailed),
    VORRKAL_ANNOUNCE(Rewarded, Displayed, RewardedVideoShown),
    VORRKAL_ANNOUNCE(Rewarded, DisplayFailed, RewardedVideoFailedToPlay),
    VORRKAL_ANNOUNCE(Rewarded, Clicked, RewardedVideoClicked),
    VORRKAL_ANNOUNCE(Rewarded, Hidden, RewardedVideoClosed),
    VORRKAL_ANNOUNCE(Rewarded, RewardReceived, RewardedVideoReceivedReward),
    VORRKAL_ANNOUNCE(Rewarded, LeftApplication, RewardedVideoLeavingApplication),
};
#undef VORRKAL_ANNOUNCE

/// The "ad_config" of the open response.
struct AdConfig {
    // All off by default, so without a readable configuration the plain units are used.
    bool bidfloor_enabled = false, bidfloor_int_enabled = false, bidfloor_rw_enabled = false;
    bool bidfloor_test_flow_enabled = false;

    void Fields(JsonFields& f) {
        f("bidfloor_enabled", bidfloor_enabled)("bidfloor_int_enabled", bidfloor_int_enabled);
        f("bidfloor_rw_enabled", bidfloor_rw_enabled)("bidfloor_test_flow_enabled", bidfloor_test_flow_enabled);
    }
};

const TamberMediationIds& Ids() { return App().Service<TamberMediationIds>(); }
OpenResponse Response() {
    return QuillbexCore::Instance() ? QuillbexCore::Instance()->GetOpenResponse() : OpenResponse{};
}

std::string CustomUnit(const RemoteText& setting, const std::string& fallback) {
    const std::string custom = setting();
    return custom.empty() ? fallback : custom;
}

/// From the ad configuration's list, or else the remote setting of that name.
std::vector<int> RetryPeriods(const Json& adConfig) {
    // A list of 5 and "10" reads as 5 and 10. One wait below 1 throws and so rejects the whole
    // list, and the timer's own 2, 4, 8, 16 take its place.
    const auto read = [&] {
        std::vector<int> periods;
        for (const Json& item : adConfig["retry_periods"].Items())
            periods.push_back(item.IsText() ? ToInt(item.As<std::string>()) : item.As<int>());
        if (periods.empty()) return RemoteKeywords::RetryPeriods();
        if (std::ranges::min(periods) < 1) throw FormatError("a wait must be a second or more");
        return periods;
    };
    return TryRead("retry_periods", read).value_or(RetryTimer{}.timers);
}

/// Empty while there is to be no app-open ad.
std::string AppOpenUnit() {
    // Worked out at each call, so buying off the ads takes effect at the next return to the game.
    const bool isAvailable = RemoteKeywords::AppOpenAdsEnabled() && !PlayerPrefsController::NO_ADS_PURCHASED.Get() &&
                             QuillbexCore::HoursSinceInstall() >= RemoteKeywords::AppOpenDelayHours();
    return isAvailable ? RemoteKeywords::AppOpenUnit() : "";
}

}  // namespace

void TBAdvertisementManager::SetNoAdsPurchased(bool isPurchased) {
    PlayerPrefsController::NO_ADS_PURCHASED.Set(isPurchased);
}

Manager& Manager::Instance() { return InstanceOrCreate<Manager>("TBAdvertisementManager"); }
void Manager::OnCreate() { KeepFirstInstance(*this); }

void Manager::initLegacy() {
    const Json json = Response().ad_config;
    const AdConfig config =
        json.IsNull() ? AdConfig{} : TryRead("ad_config", [&] { return json.As<AdConfig>(); }).value_or(AdConfig{});
    const auto configure = [&](AdLoader& loader, const RemoteText& unit, const FullScreenIds& ids, bool hasBidFloor) {
        loader.plainUnit = CustomUnit(unit, ids.plain);
        loader.tiers = config.bidfloor_test_flow_enabled ? ids.testFlowTiers : ids.tiers;
        loader.bidSlot = ids.bidSlot;
        // The general switch, the format's own switch and valid tiers are all needed. The tiers
        // are assigned above because the check depends on them.
        loader.isBidFloorEnabled = config.bidfloor_enabled && hasBidFloor && loader.HasValidTiers();
        loader.retries.timers = bannerRetries.timers;
    };
    bannerAdUnit = CustomUnit(RemoteKeywords::BannerUnit, Ids().banner);
    // Has to come before `configure`, which copies these waits into both loaders.
    bannerRetries.timers = RetryPeriods(json);
    configure(interstitials, RemoteKeywords::InterstitialUnit, Ids().interstitial, config.bidfloor_int_enabled);
    configure(rewarded, RemoteKeywords::RewardedUnit, Ids().rewarded, config.bidfloor_rw_enabled);
}

void Manager::InitMediation(const std::string& consent) {
    // Checked before the flag is set, so a disabled call does not count as the start and a later
    // one can still go through.
    if (Response().internal_config.ads_disabled) return QuillbexLog::Log(kTag, "Ads are disabled via config");
    if (std::exchange(hasInitMediationStarted, true))
        return QuillbexLog::Log(kTag, "Mediation initialization already started");
    QuillbexLog::Log(kTag, "Starting mediation initialization with consent: " + consent);

    // Three tiers go out as one text, "a,b,c", for the SDK as a whole. Valid tiers suffice here,
    // even with the bid floor off.
    for (const AdLoader* loader : {&interstitials, &rewarded}) {
        const std::vector units(loader->tiers.begin(), loader->tiers.end());
        if (loader->HasValidTiers()) Mediation().SetExtraParameter("", "disable_b2b_ad_unit_ids", Join(units, ","));
    }
    if (!Ids().bidderAppId.empty()) App().Service<HeaderBidding>().Start(Ids().bidderAppId);
    // Subscribed before `Initialize`, so that the first notices find a listener.
    Mediation().onInitialized.Subscribe(this, [this] { OnMediationInitialized(); });
    Mediation().onNotice.Subscribe(this, [this](const AdNotice& notice) { OnNotice(notice); });
    Mediation().Initialize(App().Setting("VORRKAL_AD_KEY"), RemoteKeywords::AdsVerboseLogging());
}

void Manager::OnMediationInitialized() {
    isMediationInitialized = true;
    // Both the wait for the `adid` and the delay of an early banner are measured from here.
    mediationInitializeTime = Time::RealNow();
    if (!PlayerPrefsController::NO_ADS_PURCHASED.Get()) SetUpAppOpenAds();
    // Set before `LoadFirstAds` starts, so each tier has the parameter by its first load.
    for (const AdLoader* loader : {&interstitials, &rewarded}) {
        if (!loader->HasValidTiers()) continue;
        for (const std::string& unit : loader->tiers)
            Mediation().SetExtraParameter(unit, "disable_auto_retries", "true");
    }
    StartRoutine(LoadFirstAds());
    StartRoutine(AnnounceReadiness());
}

Routine Manager::LoadFirstAds() {
    // The loads are spread out: interstitials one second after initialization, rewarded ads after
    // two.
    co_await RealSeconds(1);
    interstitials.RequestFirst();
    co_await RealSeconds(1);
    rewarded.RequestFirst();
    Mediation().SetBannerBackground(Color::Hex(0xffffff));
}

Routine Manager::AnnounceReadiness() {
    const float timeout = RemoteKeywords::AdidTimeout();
    while (IAttribution::Instance().Data().adid.empty()) {
        // With a timeout of 5, the first frame at 5 seconds or later gives up. Readiness is
        // announced either way, so a lacking `adid` only delays it.
        if (Time::RealNow() - mediationInitializeTime >= timeout) {
            QuillbexLog::LogError(kTag, "ADID fetch timed out after " + FormatShortest(timeout) + " seconds");
            break;
        }
        co_await NextFrame();
    }
    Quillbex::Event("OnSdkInitializedEvent", -1);
    OnTamberAdsSdkInitializedEvent.Emit();
}

bool Manager::isInterstitialReady() const {
    const std::string unit = interstitials.BestUnit();
    // With the bid floor on, the mediation is asked about the best tier; otherwise the loader's
    // own mark decides.
    const bool isReady =
        interstitials.isBidFloorEnabled ? Mediation().IsReady(unit) : interstitials.IsMarkedLoaded(unit);
    // Sent at every call, so asking more often changes the event counts.
    SendAdEvent("OnInterstitialUserShowCall", unit, isReady ? "ready" : "not ready");
    return isReady;
}

void Manager::showInterstitial(InterstitialAdSource source) {
    // Set before the show, since the ad's later events carry it: `LevelComplete` gives "source 1".
    occasion = fmt::format("source {}", int(source));
    interstitials.Show("showInterstitial", "");
}

bool Manager::isRewardedVideoAvailable() const {
    return isMediationInitialized && Mediation().IsReady(rewarded.BestUnit());
}

void Manager::showRewardedVideo(RewardedAdCategory category, RewardedAdSource source, const std::string& placement) {
    // Leaves without a result. The handler asks `isRewardedVideoAvailable` first, which is false
    // until initialization as well.
    if (!isMediationInitialized) return;
    occasion = fmt::format("category {}, source {}, placement {}", int(category), int(source), placement);
    rewarded.Show("showRewardedVideo", placement);
}

void Manager::loadBanner(bool autoShow) {
    if (!isMediationInitialized) return;
    isBannerAutoShowEnabled = autoShow;
    // An early call waits two full seconds from now: made 1.5 seconds after initialization, it
    // requests the banner at 3.5.
    const bool isEarly = Time::RealNow() - mediationInitializeTime < 2;
    Run::AfterRealtime(this, isEarly ? 2 : 0, [this] { RequestBanner(); });
}

void Manager::RequestBanner() {
    QuillbexLog::Log("TBADS-EVENTS", "RequestBanner");
    SendAdEvent("OnBannerRequested", bannerAdUnit);
    // The unit is captured by value, because a bid may be answered after this method has returned.
    const auto create = [unit = bannerAdUnit](const std::string& bid) {
        Mediation().CreateBanner(unit, "MY_BANNER_PLACEMENT", bid);
        Mediation().SetExtraParameter(unit, "adaptive_banner", "false");
    };
    if (Ids().bannerBidSlot.empty()) return create("");
    App().Service<HeaderBidding>().RequestBid(Ids().bannerBidSlot, 320, 50, create);
}

void Manager::SetUpAppOpenAds() {
    ShowOrLoadAppOpenAd();
    App().onPause.Subscribe(this, [this](bool isPaused) {
        // No frames run in the background, so only the wall clock knows how long the player was away.
        const double away = App().UnixTime() - std::exchange(pausedAt, App().UnixTime());
        if (!isPaused && away >= RemoteKeywords::AppOpenPauseSeconds()) ShowOrLoadAppOpenAd();
    });
}

void Manager::ShowOrLoadAppOpenAd() const {
    const std::string unit = AppOpenUnit();
    if (unit.empty()) return;
    const bool isReady = Mediation().IsReady(unit);
    if (RemoteKeywords::AppOpenAdsDebuggerEnabled())
        log::Info(isReady ? "Showing an app-open ad" : "Loading an app-open ad");
    // An ad that is not ready is only loaded, and gets its chance at the next long enough absence.
    isReady ? Mediation().Show(AdFormat::AppOpen, unit, "") : Mediation().Load(AdFormat::AppOpen, unit, "");
}

void Manager::OnNotice(const AdNotice& notice) {
    // Revenue is handled alike for every format, and goes neither to the loaders nor to the
    // announcements.
    if (notice.kind == AdNotice::RevenuePaid) return ReportImpression(notice);
    switch (notice.format) {
        case AdFormat::Banner: return FollowBanner(notice);
        case AdFormat::Rewarded: return FollowRewarded(notice);
        case AdFormat::Interstitial:
            // The loader comes before the announcement, so that subscribers who ask about
            // readiness find its state up to date.
            interstitials.Follow(notice);
            Announce(notice);
            if (notice.kind == AdNotice::Hidden) TamberEventUtils::GetInstance().OnInterstitialWatched();
            return;
        case AdFormat::AppOpen:
            // Prepares the ad for the next return. A failed load is not retried here, but by the
            // next `ShowOrLoadAppOpenAd`.
            if (notice.kind == AdNotice::Hidden || notice.kind == AdNotice::DisplayFailed)
                Mediation().Load(notice.format, notice.unit, "");
    }
}

void Manager::Announce(const AdNotice& notice) {
    for (const Announcement& announcement : kAnnouncements) {
        if (announcement.format != notice.format || announcement.kind != notice.kind) continue;
        // An error text takes precedence. Without one, full-screen notices other than `Loaded`
        // carry the occasion, and banner notices carry nothing.
        const bool isOfAShow = notice.format != AdFormat::Banner && notice.kind != AdNotice::Loaded;
        SendAdEvent(announcement.event, notice.unit, !notice.error.empty() ? notice.error : isOfAShow ? occasion : "");
        (this->*announcement.notice).Emit(notice);
    }
}

void Manager::FollowBanner(const AdNotice& notice) {
    Announce(notice);
    // Retries through `RequestBanner`, so a new bid is asked for where there is a slot.
    if (notice.kind == AdNotice::LoadFailed) bannerRetries.Schedule(this, [this] { RequestBanner(); });
    if (notice.kind != AdNotice::Loaded) return;
    // After a success, the next failure begins again with the shortest first wait of the list.
    bannerRetries.Reset();
    if (isBannerAutoShowEnabled) showBanner();
}

void Manager::FollowRewarded(const AdNotice& notice) {
    rewarded.Follow(notice);
    Announce(notice);
    switch (notice.kind) {
        // Forgets the reward of an earlier ad, which would otherwise make a skipped one count as
        // finished.
        case AdNotice::Displayed: isRewardAvailable = false; return;
        case AdNotice::RewardReceived:
            isRewardAvailable = true;
            return TamberEventUtils::GetInstance().OnRewardedWatched();
        // A failed display ends the request with a result of its own; a failed load gives none.
        case AdNotice::DisplayFailed: return rewardedAdResultCallback.Emit(TBRewardedAdResult::Failed);
        case AdNotice::Hidden:
            if (!isRewardAvailable) SendAdEvent("OnRewardedVideoSkipped", notice.unit, occasion);
            // Rests on the reward arriving before `Hidden`: `Displayed`, `RewardReceived`,
            // `Hidden` gives `Finished`, and without the middle one it is `Skipped`.
            return rewardedAdResultCallback.Emit(isRewardAvailable ? TBRewardedAdResult::Finished
                                                                   : TBRewardedAdResult::Skipped);
        default: return;
    }
}

}  // namespace vorrkal
