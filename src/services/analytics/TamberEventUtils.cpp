#include "services/analytics/TamberEventUtils.h"

#include "engine/core/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/scheduling/Run.h"
#include "services/analytics/AdjustTokens.h"
#include "services/analytics/Condition.h"
#include "services/analytics/Quillbex.h"
#include "services/sdk/Providers.h"
#include "services/sdk/QuillbexCore.h"
#include "services/sdk/QuillbexLog.h"
#include "services/sdk/SdkUtils.h"

namespace vorrkal {
namespace {

constexpr const char* kTag = "[TamberEventUtils]";
constexpr int64_t kMillisecondsPerMinute = 60'000;

constexpr PrefFloat kLifeTimeRevenue{"LtvManagerltv_storage_key"};
constexpr PrefText kSentTokens{"TB_Sent_Tokens"};
constexpr PrefInt kNextPlayTimeToken{"TB_PlayTime_Counter_v2"};
constexpr PrefInt kInterstitials{"quillbex_TB_Interstitial_watch_Counter"};
constexpr PrefInt kSessionInterstitials{"quillbex_session_TB_Interstitial_watch_Counter"};
constexpr PrefInt kRewarded{"quillbex_TB_rewarded_watch_Counter"};
constexpr PrefInt kSessionRewarded{"quillbex_session_TB_rewarded_watch_Counter"};

struct DynamicEvent {
    std::string token, condition;
    void Fields(JsonFields& f) { f("token", token)("condition", condition); }
};

/// The milestone is judged by the count before this ad.
void CountWatched(const PrefInt& total, const PrefInt& session, Milestones milestones) {
    if (const char* token = TokenAt(milestones, float(total.Get()))) TamberEventUtils::SendToAdjust(token);
    total.Set(total.Get() + 1);
    session.Set(session.Get() + 1);
}

}  // namespace

LtvManager& LtvManager::GetInstance() { return App().Service<LtvManager>(); }
float LtvManager::LifeTimeRevenue() const { return kLifeTimeRevenue.Get(); }

void LtvManager::UpdateRevenue(float revenue) {
    kLifeTimeRevenue.Set(LifeTimeRevenue() + revenue);
    Prefs::Save();
    TamberEventUtils::GetInstance().SendRevenueEvents(revenue);
    TamberEventUtils::GetInstance().CheckDynamicEvents();
}

TamberEventUtils& TamberEventUtils::GetInstance() { return App().Service<TamberEventUtils>(); }

TamberEventUtils::TamberEventUtils() {
    for (const std::string& token : Split(kSentTokens.Get(), ',')) {
        if (!token.empty()) sentTokens.insert(token);
    }
}

void TamberEventUtils::BeginSession() {
    kSessionInterstitials.Set(0);
    kSessionRewarded.Set(0);
    App().onPause.Subscribe(this, [this] { StorePlayTime(); });
    App().onQuit.Subscribe(this, [this] { StorePlayTime(); });
    Run::EverySecond(this, 60, 60, [this] { SendPlayTimeEvent(); });
}

int64_t TamberEventUtils::PlayTimeMilliseconds() const {
    const QuillbexCore* core = QuillbexCore::Instance();
    return (core ? std::clamp<int64_t>(core->installation.timeSpend, 0, INT64_MAX / 2) : 0) +
           int64_t(Time::RealNow() * 1000);
}

void TamberEventUtils::StorePlayTime() const {
    QuillbexSDK::Utils::SaveToFile(QuillbexConstants::TimeSpend, std::to_string(PlayTimeMilliseconds()));
}

void TamberEventUtils::SendPlayTimeEvent() {
    const int next = kNextPlayTimeToken.Get();
    if (size_t(next) >= std::size(AdjustTokens::Timespend)) return;
    if (float(PlayTimeMilliseconds() / kMillisecondsPerMinute) < AdjustTokens::Timespend[next].value) return;
    SendToAdjust(AdjustTokens::Timespend[next].token);
    kNextPlayTimeToken.Set(next + 1);
}

void TamberEventUtils::OnNewLevel(int level) {
    if (const char* token = TokenAt(AdjustTokens::Level, float(level))) SendToAdjust(token);
}

void TamberEventUtils::OnInterstitialWatched() {
    CountWatched(kInterstitials, kSessionInterstitials, AdjustTokens::FullScreenWatched);
}
void TamberEventUtils::OnRewardedWatched() { CountWatched(kRewarded, kSessionRewarded, AdjustTokens::RewardedWatched); }

void TamberEventUtils::SendRevenueEvents(float revenue) {
    const auto above = std::ranges::upper_bound(AdjustTokens::Revenue, revenue, {}, &Milestone::value);
    if (above == std::begin(AdjustTokens::Revenue)) return;
    SendToAdjust(std::prev(above)->token);
    CheckDynamicEvents();
}

void TamberEventUtils::CheckDynamicEvents() {
    if (!QuillbexCore::Instance()) return;
    const OpenResponse& response = QuillbexCore::Instance()->GetOpenResponse();
    if (!response.internal_config.dynamic_events_enabled) {
        if (!std::exchange(dynamicEventsLoggedOnce, true)) QuillbexLog::Log(kTag, "Dynamic events are disabled");
        return;
    }
    if (response.dynamic_events.IsNull()) return;
    const auto events =
        TryRead("dynamic_events", [&] { return response.dynamic_events.As<std::vector<DynamicEvent>>(); });
    if (!events || events->empty()) return QuillbexLog::Log(kTag, "No dynamic events to check");
    for (const DynamicEvent& event : *events) SendOnce(event.token, event.condition);
}

void TamberEventUtils::SendOnce(const std::string& token, const std::string& condition) {
    if (sentTokens.contains(token)) return;
    const ConditionVariables variables{{"level", Quillbex::CurrentLevel()},
                                       {"totalInterstitialCount", kInterstitials.Get()},
                                       {"totalRewardedCount", kRewarded.Get()},
                                       {"timespend", double(PlayTimeMilliseconds() / kMillisecondsPerMinute)},
                                       {"ltv", kLifeTimeRevenue.Get()}};
    if (!TryRead("dynamic_events", [&] { return EvaluateCondition(condition, variables); }).value_or(false)) return;
    SendToAdjust(token);
    sentTokens.insert(token);
    kSentTokens.Set(Join(std::vector(sentTokens.begin(), sentTokens.end()), ","));
}

void TamberEventUtils::SendToAdjust(const std::string& token) {
    if (token.empty()) return QuillbexLog::Log(kTag, "Token is not filled, no condition is matched");
    if (Contains(token, "TEMP_TOOLKIT"))
        return QuillbexLog::LogError(kTag, "Token is not injected. Make sure you imported the toolkit correctly.");
    IAttribution::Instance().TrackEvent(token);
}

}  // namespace vorrkal
