/*
 * Ties one countdown to an end date in universal time. Setting an end makes TamberTime fetch the
 * date; when that completes, StartCountdown either ends at once or hands over a timer, whose
 * expiry comes back to End.
 */
#include "services/time/RemainingTimeText.h"

#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "foundation/BadValues.h"
#include "services/time/TamberTime.h"

namespace vorrkal {

void RemainingTimeText::SetEndTime(std::string id, DateTime end, std::function<void()> onEnded) {
    timerId = std::move(id);
    endDateTime = end;
    onTimeEnded = std::move(onEnded);
    GetEndTime();
}

void RemainingTimeText::SetEndTime(std::string id, std::string_view endText, std::function<void()> onEnded) {
    // The id is moved only when the text parses, so it is still whole for the report below.
    if (const auto end = DateTime::ParseExact(endText, "dd/MM/yyyy"))
        return SetEndTime(std::move(id), *end, std::move(onEnded));
    ReportBadValue(id, "the end is not a date of the form dd/MM/yyyy");
}

void RemainingTimeText::GetEndTime() {
    if (endDateTime) TamberTime::Instance().GetUniversalTime(this, [this] { StartCountdown(); });
}

TimeSpan RemainingTimeText::GetRemainingTime() const { return TamberTime::Instance().GetRemainingTime(timerId); }

void RemainingTimeText::StartCountdown() {
    const TimeSpan left = *endDateTime - TamberTime::Instance().NowDateTime();
    if (left.ticks < 0) return End();
    hasEnded = false;
    // The timer is held by TamberTime and can outlast this component, so the callback checks that
    // it still exists.
    const auto onEnded = [self = Ref(this)] {
        if (self) self->End();
    };
    // The end becomes a deadline on the running clock: 90 seconds left at clock time 200 gives
    // 290.
    TamberTime::Instance().AddTimer({timerId, Time::RealNow() + left.TotalSeconds(), gameObject.Get<Text>(), onEnded});
}

void RemainingTimeText::End() {
    if (const auto callback = onTimeEnded) callback();  // A copy, since it may set another end.
    hasEnded = true;
}

}  // namespace vorrkal
