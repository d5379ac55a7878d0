#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    /// To the nearest millisecond, and no longer than any two dates are apart.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    /// The components, each with the sign of the whole span.
    int Days() const { return int(ticks / kTicksPerDay); }
    int Hours() const { return int(ticks / kTicksPerHour % 24); }
    int Minutes() const { return int(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return int(ticks / kTicksPerSecond % 60); }

    double TotalDays() const { return double(ticks) / kTicksPerDay; }
    double TotalHours() const { return double(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return double(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }

    /// Replaces dd, hh, mm and ss by the components, each with at least two digits and no sign.
    std::string Format(std::string_view pattern) const;

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace engine
