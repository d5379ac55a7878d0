#pragma once

#include <optional>

#include "engine/time/TimeSpan.h"

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day from the year 1 to 9999; arithmetic stops at those ends.
///
///     Prefs::SetString("LastLogin", DateTime::Now().ToString());
///     const TimeSpan away = DateTime::Now() - DateTime::Parse(text).value_or(DateTime::Now());
///
/// Comparison and subtraction take the clock readings as they stand: the kind only matters to conversions.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    static constexpr std::string_view kGeneralFormat = "MM/dd/yyyy HH:mm:ss";

    /// The earliest date.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);
    static DateTime FromTicks(int64_t ticks, Kind kind = Kind::Unspecified);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    /// By the application's wall clock and zone.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    /// 100 ns units since the earliest date.
    int64_t Ticks() const { return ticks; }
    Kind GetKind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek Weekday() const { return DayOfWeek((ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// A date of unspecified kind is taken to be of the other kind.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    int64_t ToUnixMilliseconds() const;

    /// The pattern's marks are yyyy, MM, dd, HH, mm and ss; the rest stands for itself.
    std::string ToString(std::string_view pattern = kGeneralFormat) const;
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    /// The general format, also without its seconds or its time, or ISO 8601.
    static std::optional<DateTime> Parse(std::string_view text);

    /// ISO 8601, ending in Z or in the zone's offset unless the kind is unspecified: 2026-12-16T10:00:00+03:00.
    std::string ToIso() const;
    /// The same, always with seven decimals ("o").
    std::string ToRoundTrip() const;
    /// A text with an offset gives a local date.
    static std::optional<DateTime> ParseIso(std::string_view text);

    /// The ticks with the kind in the top two bits. A local date is held as UTC, so it survives a change of zone.
    int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(int64_t binary);

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.ticks, kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

}  // namespace engine
