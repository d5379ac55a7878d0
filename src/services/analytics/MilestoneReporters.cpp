/*
 * Turns running totals into events by comparing them with fixed lists of milestones. Matching is
 * exact, so a total that jumps over a milestone between two calls sends nothing for it. The ad
 * totals come from AdvertisementHandler, which must exist by then.
 */
#include "services/analytics/MilestoneReporters.h"

#include "foundation/prefs/PlayerPrefsController.h"
#include "services/ads/AdvertisementHandler.h"
#include "services/analytics/AdjustTokens.h"
#include "services/sdk/Providers.h"

namespace vorrkal {
namespace {

constexpr int trackRwList[] = {1, 2, 3, 5, 10, 15, 20, 25, 30};
constexpr int trackInterList[] = {3, 5, 7, 10, 15, 20};
constexpr int trackLevelList[] = {5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 130, 140, 150};

// For levels, 10 raises "lv0010" and 11 raises nothing. Revenue is compared as a float too, so the
// caller has to pass the milestone's own value: 0.3f matches, 0.31f does not.
void RaiseAt(Milestones milestones, float value) {
    if (const char* token = TokenAt(milestones, value)) AdjustAnalyticsReporter::RaiseEvent(token);
}

// A count of 5 with the kind "Rewarded" logs "Watched 5 Rewarded"; a count of 4 is not in that
// list and logs nothing.
void LogWatched(std::span<const int> tracked, int count, std::string_view kind) {
    if (std::ranges::count(tracked, count) > 0)
        IAppEvents::Instance().LogAppEvent(fmt::format("Watched {} {}", count, kind));
}

}  // namespace

void AdjustAnalyticsReporter::RaiseEvent(const std::string& token) { IAttribution::Instance().TrackEvent(token); }
void AdjustAnalyticsReporter::RaiseLevelCompleted(int levelNumber) { RaiseAt(GameTokens::Level, float(levelNumber)); }
void AdjustAnalyticsReporter::ReportTotalRevenue(float revenue) { RaiseAt(GameTokens::Revenue, revenue); }

void AdjustAnalyticsReporter::ReportAdsStatus() {
    RaiseAt(GameTokens::Rewarded, float(AdvertisementHandler::Instance()->TotalWatchedRewardedCount()));
}

void AdjustAnalyticsReporter::ReportTimeSpentInApp() {
    // Whole minutes are compared: 630 seconds give 10.5, cut to 10, which finds "mn0010". The same
    // minute can be reported repeatedly, so the check by token keeps the event from being raised
    // again.
    const char* token = TokenAt(GameTokens::Minutes, std::trunc(PlayerPrefsController::GetTimeSpentInApp() / 60));
    if (!token || PlayerPrefsController::IsAdjustTimeSpentEventFired(token)) return;
    PlayerPrefsController::FireAdjustTimeSpentEvent(token);
    RaiseEvent(token);
}

void FacebookAnalyticsReporter::ReportAdsStatus(bool isRewarded) {
    const AdvertisementHandler& ads = *AdvertisementHandler::Instance();
    if (isRewarded) return LogWatched(trackRwList, ads.TotalWatchedRewardedCount(), "Rewarded");
    LogWatched(trackInterList, ads.TotalWatchedInterstitialCount(), "Fullscreen");
}

void FacebookAnalyticsReporter::ReportLevelCompleted(int levelNumber) {
    if (std::ranges::count(trackLevelList, levelNumber) == 0) return;
    IAppEvents::Instance().LogAppEvent(fmt::format("Completed Level {}", levelNumber), {},
                                       Json::Object().Set("Level", levelNumber));
}

// No list filters this one. The amount becomes part of the event's name, so different amounts make
// different events.
void FacebookAnalyticsReporter::ReportTotalRevenue(float revenue) {
    IAppEvents::Instance().LogAppEvent("Rev_" + FormatShortest(revenue));
}

}  // namespace vorrkal
