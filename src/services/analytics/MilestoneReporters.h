#pragma once

#include <string>

namespace vorrkal {

/// The game's milestones for the attribution service. A value that is no milestone sends nothing.
struct AdjustAnalyticsReporter {
    static void RaiseEvent(const std::string& token);
    /// With the shown number of a level just won.
    static void RaiseLevelCompleted(int levelNumber);
    static void ReportAdsStatus();
    /// Each is sent once an installation.
    static void ReportTimeSpentInApp();
    static void ReportTotalRevenue(float revenue);
};

/// The game's milestones for the social network.
struct FacebookAnalyticsReporter {
    static void ReportAdsStatus(bool isRewarded);
    static void ReportLevelCompleted(int levelNumber);
    static void ReportTotalRevenue(float revenue);
};

}  // namespace vorrkal
