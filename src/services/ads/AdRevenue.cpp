/*
 * Passes the revenue of one impression to attribution, app events, crash reporting and the
 * lifetime-value manager. Along the way it keeps two stored sums, which survive restarts and
 * decide when a purchase is logged: one is never emptied here, the other starts again after each
 * purchase.
 */
#include "services/ads/AdRevenue.h"

#include "engine/storage/Prefs.h"
#include "services/analytics/Quillbex.h"
#include "services/analytics/TamberEventUtils.h"
#include "services/remote/RemoteKeywords.h"
#include "services/sdk/Providers.h"
#include "services/sdk/QuillbexCore.h"

namespace vorrkal {
namespace {

constexpr PrefFloat kLifetimeRevenue{"ltv_storage_key"};
constexpr PrefFloat kRevenueToSend{"revenue_to_send_key"};
constexpr PrefText kForwardingLock{"revenue_forwarding_lock_key"};
constexpr PrefText kFirstForward{"first_forward_key"};

/// By `AdFormat`.
constexpr const char* kFormatNames[] = {"Banner", "Interstitial", "RewardedAd", "AppOpen"};

/// Tells the social network of a player who earns much on the first day, and from then on of each further step.
void ForwardRevenue(float revenue) {
    const double firstThreshold = RemoteKeywords::RevenueForwardThreshold();
    // With a first threshold of 10 and a percentage of 20, the step is 2: the first purchase needs
    // 10 collected, and each later one needs 2.
    const double step = firstThreshold * RemoteKeywords::RevenueForwardStepPercentage() / 100;
    const bool hasForwarded = kFirstForward.Get() == "True";
    const double threshold = hasForwarded ? step : firstThreshold;

    kLifetimeRevenue.Set(kLifetimeRevenue.Get() + revenue);
    kRevenueToSend.Set(kRevenueToSend.Get() + revenue);
    const double toSend = kRevenueToSend.Get();
    // The 24-hour limit binds only until the first forward. A player who has not reached the first
    // threshold by then stays undue, although both sums go on growing.
    const bool isDue = (hasForwarded || QuillbexCore::HoursSinceInstall() < 24) && toSend >= threshold;
    kForwardingLock.Set(isDue ? "True" : "False");
    if (!isDue) return;

    IAppEvents::Instance().LogPurchase(toSend, "USD");
    Quillbex::Event("fb_revenue_forwarding", -1,
                    Params::From({{"lifetime_revenue", double(kLifetimeRevenue.Get())},
                                  {"revenue_to_send", toSend},
                                  {"frequency", step},
                                  {"threshold", threshold}}));
    // Emptied rather than lowered by the threshold: 2.5 against a step of 2 is logged whole, so no
    // 0.5 is carried over.
    kRevenueToSend.Set(0);
    kFirstForward.Set("True");
}

}  // namespace

void ReportImpression(const AdNotice& impression) {
    Json record = Json::Object();
    record.Set("ad_format", kFormatNames[int(impression.format)]).Set("ad_unit_name", impression.unit);
    record.Set("ad_source", impression.network).Set("placement", impression.placement);
    record.Set("value", impression.revenue).Set("currency", "USD");
    IAttribution::Instance().TrackAdRevenue(record);
    IAppEvents::Instance().LogAppEvent("ad_impression", float(impression.revenue), record);
    ICrashReporter::Instance().LogEvent("ad_impression", record);

    ForwardRevenue(float(impression.revenue));
    LtvManager::GetInstance().UpdateRevenue(float(impression.revenue));
}

}  // namespace vorrkal
