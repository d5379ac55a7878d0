#pragma once

#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Counts down on its object's text, by the backend's date. The callback may be empty, and goes with this component.
class RemainingTimeText : public Component {
public:
    /// The end is in universal time.
    void SetEndTime(std::string id, DateTime end, std::function<void()> onEnded);
    /// The end is the start of the day "dd/MM/yyyy". A text of another form starts no countdown.
    void SetEndTime(std::string id, std::string_view endText, std::function<void()> onEnded);
    /// Fetches the date, and then starts the countdown or, when the end has passed, calls back.
    void GetEndTime();

    bool IsTimePassed() const { return hasEnded; }
    TimeSpan GetRemainingTime() const;

private:
    void StartCountdown();
    void End();

    std::string timerId;
    std::optional<DateTime> endDateTime;
    std::function<void()> onTimeEnded;
    bool hasEnded = false;
};

}  // namespace vorrkal
