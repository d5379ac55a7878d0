#pragma once

#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
}

namespace vorrkal {

/// A running countdown. It is dropped, without its callback, when its text is destroyed.
struct RemainingTimeData {
    std::string Id;
    double TimeRemaining = 0;  ///< The deadline, on the clock of `Time::RealNow`.
    Ref<Text> TimeText;
    std::function<void()> OnTimeEnded;
};

/// The backend's date, and the ticker of the countdown texts.
class TamberTime : public Component {
public:
    /// Made on first use, which starts the first fetch.
    static TamberTime& Instance();

    /// Universal time at the end of the last fetch, by the device's clock if that failed. It does not run on.
    DateTime NowDateTime() const { return nowDateTime; }
    /// False while a fetch runs, which takes at most ten seconds.
    bool IsResultComplete() const { return isResultComplete; }
    void GetUniversalTime(Owner owner = Owner::None(), std::function<void()> onComplete = {});

    /// Does nothing when a countdown of that id is running.
    void AddTimer(RemainingTimeData data);
    /// Marks it as ended; `ClearTimers`, which ends every tick, removes it.
    void RemoveTimer(const std::string& id);
    void ClearTimers();
    /// Zero for an id that is not running.
    TimeSpan GetRemainingTime(const std::string& id);
    /// Writes "2d : 5h", "05:03:09" or "03:09".
    void DisplayTime(double seconds, Text& text);
    void CheckDayHourStrings();

    // For a translation; the unit texts have the form "mark_word".
    std::function<bool()> OnIsRightToLeftLanguages;
    std::function<std::string()> OnHourTextLocalization;
    std::function<std::string()> OnDayTextLocalization;

private:
    struct Timer : RemainingTimeData {
        bool hasEnded = false;
    };

    void OnCreate() override;
    Routine GetUniversalTimeRoutine(Owner owner, std::function<void()> onComplete);
    Routine StartTimer();
    void Tick(const RemainingTimeData& timer);
    Timer* FindTimer(const std::string& id);
    std::string DaysAndHours(TimeSpan span) const;

    DateTime nowDateTime;
    bool isResultComplete = false;
    std::vector<Timer> timers;
    std::string dayMark = "d";
    std::string hourMark = "h";
};

}  // namespace vorrkal
