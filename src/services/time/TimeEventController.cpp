/*
 * Keeps two stored counters, the total time in the app and the run of consecutive login days, and
 * reports an event when one reaches a listed milestone. OnStart settles the day count once per
 * start; OnUpdate then adds session time in steps of ten seconds and checks the minutes after each
 * step.
 */
#include "services/time/TimeEventController.h"
#include "services/analytics/MilestoneReporters.h"

#include <fmt/format.h>

#include "foundation/BadValues.h"
#include "foundation/Singleton.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "services/sdk/Providers.h"

namespace vorrkal {
namespace {

constexpr int kAdditionSeconds = 10;
constexpr PrefText kLastLogin{"LastLogin"};
constexpr PrefInt kConsecutiveDays{"ConsecutiveDays", 1};

void StoreLastLogin() { kLastLogin.Set(DateTime::Now().ToString()); }

}  // namespace

TimeEventController* TimeEventController::Instance() { return InstanceSlot<TimeEventController>().Get(); }

void TimeEventController::OnCreate() { KeepFirstInstance(*this); }

void TimeEventController::OnStart() {
    hasStarted = true;
    startTime = Time::RealNow();
    // The day count compares today with the stored date, so it must run before that date is
    // overwritten.
    CountLoginDay();
    StoreLastLogin();
}

void TimeEventController::OnUpdate() {
    const int second = int(Time::RealNow() - startTime + kTimeTolerance);
    // Many frames fall within one second, and the second comparison lets only the first of them
    // count. It also skips second 0.
    if (second % kAdditionSeconds != 0 || second == lastSentTime) return;
    // The gap since the last step is added, not a fixed ten: if no frame fell in second 20, second
    // 30 adds 20.
    const int added = second - std::exchange(lastSentTime, second);
    PlayerPrefsController::SetTimeSpentInApp(PlayerPrefsController::GetTimeSpentInApp() + float(added));
    ReportTimeSpent();
    AdjustAnalyticsReporter::ReportTimeSpentInApp();
}

void TimeEventController::OnDisable() {
    if (hasStarted) StoreLastLogin();  // Or today would be marked without having been counted.
}

void TimeEventController::CountLoginDay() const {
    const auto lastLogin = StoredDate(kLastLogin.key);
    // Whole calendar days are compared, so a login at 23:50 and one at 00:10 are a day apart. A
    // second login on the same day leaves the count alone, and a longer gap restarts it at 1.
    const int daysSince = lastLogin ? (DateTime::Today() - lastLogin->Date()).Days() : 0;
    if (!lastLogin || daysSince > 1) kConsecutiveDays.Set(1);
    if (daysSince != 1) return;

    const int days = TruncateToInt(kConsecutiveDays.Get() + 1.0);
    if (std::ranges::count(trackConsecutiveDayList, days) > 0) {
        IAppEvents::Instance().LogAppEvent(fmt::format("Consecutive days in App {0}", days));
    }
    kConsecutiveDays.Set(days);
}

void TimeEventController::ReportTimeSpent() const {
    const int minutes = TruncateToInt(PlayerPrefsController::GetTimeSpentInApp() / 60);
    const std::string mark = std::to_string(minutes);
    // This comes before the milestone is marked as fired, so one reached before initialization is
    // not used up and can still go out on a later step in the same minute.
    if (!IAppEvents::Instance().IsInitialized() || std::ranges::count(trackTimeList, minutes) == 0) return;
    // A minute spans several ten-second steps, and the stored mark keeps the later ones from
    // reporting it again.
    if (PlayerPrefsController::IsFBTimeSpentEventFired(mark)) return;
    PlayerPrefsController::FireFBTimeSpentEvent(mark);
    IAppEvents::Instance().LogAppEvent(fmt::format("Time Spent in App {0}", minutes));
}

}  // namespace vorrkal
