#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Json.h"
#include "engine/time/DateTime.h"
#include "foundation/Engine.h"

/// Remote or stored text that does not parse, or that makes an index or divisor invalid, never stops the game. These
/// log one line that names the key, and give the built-in default, the nearest valid entry, or "absent".
///
///     auto data = JsonOr<PuzzleData>("puzzle_levels_data", remoteText, builtInText);
///     auto group = StoredJson<TaskGroup>("daily_tasks");                  // optional
///     auto quit = StoredDate("last_quit_time").value_or(DateTime::Now());
///     int fee = NearestEntry("pro_level_fees", fees, index);
///     bool due = level % PositiveOr("chest_freq", frequency, 1) == 0;
///     auto ids = ParseOr("my_key", remoteText, builtInText, ParseIds);
///     float wait = WithinOr("close_delay", seconds, 0.f, 10.f, 3.f);
///     auto fees = EachWithinOr("pro_level_fees", fees, 0, 1'000'000, builtInFees);
namespace vorrkal {

/// Logs a warning, once a run for each key, since most values are read again whenever they are used.
void ReportBadValue(std::string_view key, std::string_view reason);

/// What `read` gives, or nothing when it throws FormatError.
template <class Read>
auto TryRead(std::string_view key, Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const FormatError& error) {
        ReportBadValue(key, error.what());
        return std::nullopt;
    }
}

/// What `parse` makes of `text`, or of the built-in text when it throws FormatError.
template <class Parse>
auto ParseOr(std::string_view key, std::string_view text, std::string_view builtInText, Parse parse) {
    if (auto value = TryRead(key, [&] { return parse(text); })) return std::move(*value);
    return parse(builtInText);
}

/// The record in `text`, laid over `initial`. An empty text is absent without being bad.
template <class T>
std::optional<T> TryJson(std::string_view key, std::string_view text, T initial = {}) {
    if (text.empty()) return std::nullopt;
    return TryRead(key, [&] { return FromJsonText<T>(text, std::move(initial)); });
}

template <class T>
T JsonOr(std::string_view key, std::string_view text, std::string_view builtInText) {
    if (auto record = TryJson<T>(key, text)) return std::move(*record);
    return builtInText.empty() ? T{} : FromJsonText<T>(builtInText);
}

std::string StoredText(std::string_view key);

template <class T>
std::optional<T> StoredJson(std::string_view key, T initial = {}) {
    return TryJson(key, StoredText(key), std::move(initial));
}

/// From the text of DateTime::ToString. An empty text is absent without being bad.
std::optional<DateTime> TryDate(std::string_view key, std::string_view text);
std::optional<DateTime> StoredDate(std::string_view key);
/// From the decimal text of DateTime::ToBinary.
std::optional<DateTime> StoredBinaryDate(std::string_view key);

/// `index` moved into a list of that size; 0 for an empty one.
int NearestIndex(std::string_view key, int index, size_t size);

/// An empty list gives a default-made entry.
template <class T>
T NearestEntry(std::string_view key, const std::vector<T>& list, int index) {
    const int nearest = NearestIndex(key, index, list.size());
    return list.empty() ? T{} : list[nearest];
}

/// For divisors, intervals and counts.
int PositiveOr(std::string_view key, int value, int fallback);
float PositiveOr(std::string_view key, float value, float fallback);

/// For numbers that only work within a range, such as a speed or a wait.
int WithinOr(std::string_view key, int value, int least, int most, int fallback);
float WithinOr(std::string_view key, float value, float least, float most, float fallback);

/// Each entry outside the range takes the entry of `fallbacks` at its place, or the nearest one; the key is reported
/// once for all of them. An empty `fallbacks` gives `least`.
template <class T>
std::vector<T> EachWithinOr(std::string_view key, std::vector<T> values, T least, T most,
                            const std::vector<T>& fallbacks) {
    for (size_t i = 0; i < values.size(); ++i) {
        const T fallback = fallbacks.empty() ? least : fallbacks[std::min(i, fallbacks.size() - 1)];
        values[i] = WithinOr(key, values[i], least, most, fallback);
    }
    return values;
}

/// `ParseOr`, then `EachWithinOr` against the entries of the built-in text.
template <class T, class Parse>
std::vector<T> ParseEachWithinOr(std::string_view key, std::string_view text, std::string_view builtInText, Parse parse,
                                 T least, T most) {
    return EachWithinOr(key, ParseOr(key, text, builtInText, parse), least, most, parse(builtInText));
}

}  // namespace vorrkal
