#pragma once

#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The advertising revenue of this installation, in US dollars.
class LtvManager {
public:
    static LtvManager& GetInstance();

    float LifeTimeRevenue() const;
    void UpdateRevenue(float revenue);
};

/// The publisher SDK's own attribution milestones, and those that the backend describes with a condition.
class TamberEventUtils : public Object {
public:
    static TamberEventUtils& GetInstance();
    TamberEventUtils();

    /// Resets the session's counters and starts counting the play time.
    void BeginSession();
    void OnNewLevel(int level);
    void OnInterstitialWatched();
    void OnRewardedWatched();
    /// By the single amount, not the total.
    void SendRevenueEvents(float revenue);
    void CheckDynamicEvents();
    static void SendToAdjust(const std::string& token);

private:
    int64_t PlayTimeMilliseconds() const;
    void StorePlayTime() const;
    void SendPlayTimeEvent();
    void SendOnce(const std::string& token, const std::string& condition);

    std::set<std::string> sentTokens;
    bool dynamicEventsLoggedOnce = false;
};

}  // namespace vorrkal
