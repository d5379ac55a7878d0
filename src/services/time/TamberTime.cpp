/*
 * Reads the date from a backend response header and drives the countdown texts from one endless
 * routine. OnCreate starts that routine and a first fetch; later fetches replace the stored date.
 * Timers hold deadlines on the real-time clock, so a new date does not shift those already
 * running. An ended timer is only marked, and leaves the list when the tick is over.
 */
#include "services/time/TamberTime.h"

#include <fmt/format.h>

#include "engine/canvas/Text.h"
#include "engine/text/Strings.h"
#include "foundation/Singleton.h"
#include "foundation/log/TamberLogger.h"
#include "services/backend/Backend.h"

namespace vorrkal {
namespace {

constexpr float kTickSeconds = 0.5f;

/// The backend sends no zone, and its date is read as the device's local time.
std::optional<DateTime> DateOf(const HttpResponse& answer) {
    if (answer.outcome == HttpOutcome::ConnectionError || answer.outcome == HttpOutcome::ProtocolError)
        return std::nullopt;
    const auto date = DateTime::ParseExact(answer.Header("date").value_or(""), DateTime::kGeneralFormat);
    return date ? std::optional(date->ToUniversalTime()) : std::nullopt;
}

// The untranslated keys, "d_day" and "h_hour", give the default marks by the same rule.
void RefreshMark(std::string& mark, const std::function<std::string()>& localized) {
    // The mark is what stands before the first underscore, or the whole text without one, so "d"
    // stays "d" when it is read again. A blank translation keeps the previous mark.
    const std::string text = localized ? localized() : mark;
    if (!Trim(text).empty()) mark = text.substr(0, text.find('_'));
}

}  // namespace

TamberTime& TamberTime::Instance() { return InstanceOrCreate<TamberTime>("TamberTime"); }

void TamberTime::OnCreate() {
    StartRoutine(StartTimer());
    GetUniversalTime();
}

void TamberTime::GetUniversalTime(Owner owner, std::function<void()> onComplete) {
    isResultComplete = false;
    StartRoutine(GetUniversalTimeRoutine(owner, std::move(onComplete)));
}

Routine TamberTime::GetUniversalTimeRoutine(Owner owner, std::function<void()> onComplete) {
    const HttpRequest request{.url = Backend::Url("/v2/time"), .timeoutSeconds = Backend::kTimeoutSeconds};
    HttpResponse answer;
    co_await Fetch(request, answer);
    // A failed fetch or an unreadable date still completes, on the device's clock, so that waiting
    // callers are called back either way.
    nowDateTime = DateOf(answer).value_or(DateTime::UtcNow());
    isResultComplete = true;
    // The owner is checked only now, because it may have been destroyed while the request ran.
    if (onComplete && owner.IsAlive()) onComplete();
}

Routine TamberTime::StartTimer() {
    for (;;) {
        co_await RealSeconds(kTickSeconds);
        // The loop runs over a copy, because a callback may add timers and so move the list's
        // storage.
        for (const Timer& timer : std::vector(timers)) Guard([&] { Tick(timer); });
        ClearTimers();
    }
}

void TamberTime::Tick(const RemainingTimeData& timer) {
    if (!timer.TimeText) return;
    const double seconds = timer.TimeRemaining - Time::RealNow();
    // A text on an inactive object is not redrawn, but its timer still runs out and calls back.
    if (timer.TimeText->gameObject.IsActive()) DisplayTime(seconds, *timer.TimeText);
    if (seconds >= 0) return;
    RemoveTimer(timer.Id);
    if (timer.OnTimeEnded) timer.OnTimeEnded();
}

// An entry marked as ended still matches until ClearTimers runs, so its id cannot be added again
// before then. The pointer holds only until the list changes.
TamberTime::Timer* TamberTime::FindTimer(const std::string& id) {
    const auto found =
        std::ranges::find_if(timers, [&](const Timer& timer) { return timer.Id == id && timer.TimeText; });
    return found == timers.end() ? nullptr : &*found;
}

void TamberTime::AddTimer(RemainingTimeData data) {
    if (!FindTimer(data.Id)) timers.push_back({std::move(data)});
}

void TamberTime::RemoveTimer(const std::string& id) {
    if (Timer* timer = FindTimer(id)) timer->hasEnded = true;
}

void TamberTime::ClearTimers() {
    std::erase_if(timers, [](const Timer& timer) { return timer.hasEnded || !timer.TimeText; });
}

TimeSpan TamberTime::GetRemainingTime(const std::string& id) {
    if (const Timer* timer = FindTimer(id)) return TimeSpan::FromSeconds(timer->TimeRemaining - Time::RealNow());
    TamberLogger::WarningLog("Not Valid TimerId!", LogEnvironment::Development);
    return {};
}

void TamberTime::DisplayTime(double seconds, Text& text) {
    CheckDayHourStrings();
    // An overdue timer is shown as zero, not as a negative time. 18189 seconds give "05:03:09",
    // and 93600 give one day and two hours.
    const TimeSpan span = TimeSpan::FromSeconds(std::max(seconds, 0.0));
    text.SetText(span.Days() > 0 ? DaysAndHours(span) : span.Format(span.Hours() > 0 ? "hh:mm:ss" : "mm:ss"));
}

std::string TamberTime::DaysAndHours(TimeSpan span) const {
    // With the default marks, 3 days and 4 hours read "h4 : d 3" in a right-to-left language and
    // "3d : 4h" otherwise. A single day takes the second form in both.
    if (span.Days() != 1 && OnIsRightToLeftLanguages && OnIsRightToLeftLanguages()) {
        return fmt::format("{}{} : {} {}", hourMark, span.Hours(), dayMark, span.Days());
    }
    return fmt::format("{}{} : {}{}", span.Days(), dayMark, span.Hours(), hourMark);
}

void TamberTime::CheckDayHourStrings() {
    RefreshMark(hourMark, OnHourTextLocalization);
    RefreshMark(dayMark, OnDayTextLocalization);
}

}  // namespace vorrkal
