/*
 * Keeps a date as a tick count and a kind, and derives the calendar fields from it through
 * std::chrono, whose days count from 1970. Dates are built through FromTicks, which holds them
 * within the supported years. Conversions between local time and UTC ask the application for the
 * zone's offset at a given moment. Parsing reads the fields at the places of the pattern's marks,
 * checks them, and then writes the date out again to compare it with the input.
 */
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using Kind = DateTime::Kind;

constexpr int64_t kDaysBefore1970 = 719'162;
constexpr int64_t kUnixEpochTicks = kDaysBefore1970 * TimeSpan::kTicksPerDay;
// One tick before the midnight that would begin the year 10000. It is below 2 to the power of 62,
// which leaves the top two bits free for the kind in ToBinary.
constexpr int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kKindShift = 62;
constexpr size_t kFractionDigits = 7;
constexpr std::string_view kIsoFormat = "yyyy-MM-ddTHH:mm:ss";
// In the order of the field arrays in ToString, ParseExact and CheckedDate, which are matched to
// it by index.
constexpr std::array<std::string_view, 6> kMarks = {"yyyy", "MM", "dd", "HH", "mm", "ss"};
constexpr std::string_view kDigits = "0123456789";

/// In ticks. It depends on the moment, because of summer time.
int64_t ZoneOffsetAt(int64_t utcTicks) {
    return App().UtcOffset(TimeSpan{utcTicks - kUnixEpochTicks}.TotalSeconds()) * TimeSpan::kTicksPerSecond;
}

chrono::year_month_day CalendarDate(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

std::optional<DateTime> CheckedDate(const std::array<int, 6>& fields) {
    const auto [year, month, day, hour, minute, second] = fields;
    // std::chrono accepts the year 0, so that is ruled out separately; ok() refuses days such as
    // 30 February. Negative fields have to be turned away by the caller.
    const bool isValid =
        year >= 1 && (chrono::year(year) / month / day).ok() && hour < 24 && minute < 60 && second < 60;
    return isValid ? std::optional(DateTime(year, month, day, hour, minute, second)) : std::nullopt;
}

std::string ZoneSuffix(const DateTime& date) {
    if (date.GetKind() != Kind::Local) return date.GetKind() == Kind::Utc ? "Z" : "";
    // The local reading less the UTC reading is the offset. Format drops the sign, so it is
    // written in front.
    const TimeSpan offset = date - date.ToUniversalTime();
    return (offset.ticks < 0 ? "-" : "+") + offset.Format("hh:mm");
}

std::string FractionText(int64_t ticks) { return fmt::format(".{:07}", ticks % TimeSpan::kTicksPerSecond); }

/// Removes the decimals of a second from the front of `text`.
TimeSpan TakeFraction(std::string_view& text) {
    if (!text.starts_with('.')) return {};
    std::string digits(text.substr(1, text.find_first_not_of(kDigits, 1) - 1));
    text.remove_prefix(1 + digits.size());
    // Pads or cuts to seven digits, which makes the number a count of ticks: ".5" becomes 5000000,
    // half a second. Further digits are cut off, not rounded.
    digits.resize(kFractionDigits, '0');
    return {ToInt(digits)};
}

// Without a suffix the kind stays unspecified. An offset is taken away to reach UTC, so 10:00 at
// +03:00 is 07:00, and ToLocalTime then reads that unspecified date as UTC.
std::optional<DateTime> InZone(DateTime reading, std::string_view suffix) {
    if (suffix.empty()) return reading;
    if (suffix == "Z") return DateTime::FromTicks(reading.Ticks(), Kind::Utc);
    const auto offset = DateTime::ParseExact(suffix.substr(1), "HH:mm");
    if (!offset || (suffix[0] != '+' && suffix[0] != '-')) return std::nullopt;
    return (suffix[0] == '+' ? reading - offset->TimeOfDay() : reading + offset->TimeOfDay()).ToLocalTime();
}

}  // namespace

// The fields are not checked: an hour of 24 gives the next midnight. Text input goes through
// CheckedDate first.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    const int64_t days =
        chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count() + kDaysBefore1970;
    *this = FromTicks((((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond, kind);
}

// The clamp is what makes date arithmetic stop at the first and last tick, as the operators end
// here too.
DateTime DateTime::FromTicks(int64_t ticks, Kind kind) {
    DateTime date;
    date.ticks = std::clamp<int64_t>(ticks, 0, kLastTick);
    date.kind = kind;
    return date;
}

// The detour through fractional seconds loses nothing within the range of dates, because
// FromSeconds rounds to whole milliseconds.
DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return FromTicks(kUnixEpochTicks, Kind::Utc).AddSeconds(double(milliseconds) / 1000);
}

DateTime DateTime::UtcNow() { return FromUnixMilliseconds(int64_t(App().UnixTime() * 1000)); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const { return int(CalendarDate(ticks).year()); }
int DateTime::Month() const { return int(unsigned(CalendarDate(ticks).month())); }
int DateTime::Day() const { return int(unsigned(CalendarDate(ticks).day())); }

DateTime DateTime::ToUniversalTime() const {
    // The offset belongs to a UTC moment that is not known yet, so a first guess is used to look
    // it up again. If a zone goes from +1 to +2 at 01:00 UTC, the reading 01:30 first gives 23:30
    // the day before; the offset there is +1, which leads to the right 00:30.
    return kind == Kind::Utc ? *this : FromTicks(ticks - ZoneOffsetAt(ticks - ZoneOffsetAt(ticks)), Kind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return kind == Kind::Local ? *this : FromTicks(ticks + ZoneOffsetAt(ticks), Kind::Local);
}

int64_t DateTime::ToUnixMilliseconds() const {
    return (ToUniversalTime().ticks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::array fields = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text(pattern);
    for (size_t i = 0; i < kMarks.size(); ++i) {
        // Pads each field with zeros to the length of its mark. The inserted text is digits only,
        // so later marks cannot match inside it.
        text = ReplaceAll(text, kMarks[i], fmt::format("{:0{}}", fields[i], kMarks[i].size()));
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Equal lengths keep every mark's place inside the text.
    if (text.size() != pattern.size()) return std::nullopt;
    // Fields without a mark stay at the first of January of the year 1, midnight, so "HH:mm" alone
    // yields a pure time of day.
    std::array fields = {1, 1, 1, 0, 0, 0};
    for (size_t i = 0; i < kMarks.size(); ++i) {
        const size_t at = pattern.find(kMarks[i]);
        if (at == pattern.npos) continue;
        const auto field = ParseInt(text.substr(at, kMarks[i].size()));
        if (!field || *field < 0) return std::nullopt;
        fields[i] = *field;
    }
    const auto date = CheckedDate(fields);
    // Writing the date back catches what the fields do not show: "2026/12-16" has good numbers for
    // "yyyy-MM-dd" but the wrong separator.
    return date && date->ToString(pattern) == text ? date : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    for (const std::string_view pattern : {kGeneralFormat, {"MM/dd/yyyy HH:mm"}, {"MM/dd/yyyy"}, {"yyyy-MM-dd"}}) {
        if (const auto date = ParseExact(Trim(text), pattern)) return date;
    }
    return ParseIso(Trim(text));
}

std::string DateTime::ToIso() const {
    std::string fraction = FractionText(ticks);
    // Strips zeros and then the point: ".2500000" becomes ".25", and ".0000000" vanishes, as npos
    // + 1 is 0.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return ToString(kIsoFormat) + fraction + ZoneSuffix(*this);
}

std::string DateTime::ToRoundTrip() const { return ToString(kIsoFormat) + FractionText(ticks) + ZoneSuffix(*this); }

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // A text that is too short fails here, so the prefix removed below is known to exist.
    const auto reading = ParseExact(text.substr(0, kIsoFormat.size()), kIsoFormat);
    if (!reading) return std::nullopt;
    text.remove_prefix(kIsoFormat.size());
    const TimeSpan fraction = TakeFraction(text);
    return InZone(*reading + fraction, text);
}

int64_t DateTime::ToBinary() const {
    const int64_t stored = kind == Kind::Local ? ToUniversalTime().ticks : ticks;
    // Local is 2, which sets the top bit and makes the result negative. The shift is done unsigned
    // to stay clear of the sign.
    return int64_t(uint64_t(stored) | uint64_t(kind) << kKindShift);
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
    const int64_t stored = binary & ((int64_t{1} << kKindShift) - 1);
    if (stored > kLastTick) return std::nullopt;
    // Must come before the shift below, which would carry the sign into the kind.
    if (binary < 0) return FromTicks(stored, Kind::Utc).ToLocalTime();
    return FromTicks(stored, Kind(binary >> kKindShift));
}

}  // namespace engine
