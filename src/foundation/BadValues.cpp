/*
 * Checks stored or remote values and replaces the unusable: a date becomes absent, an index moves
 * into its list, a number gives way to the caller's fallback. Failed checks end in ReportBadValue,
 * which remembers the keys it has logged in a service of the application. Stored dates are read
 * through Prefs and then share CheckedDate with TryDate.
 */
#include "foundation/BadValues.h"

#include <set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace vorrkal {
namespace {

struct ReportedKeys {
    std::set<std::string, std::less<>> keys;
};

std::optional<DateTime> CheckedDate(std::string_view key, std::string_view text, std::optional<DateTime> date) {
    // Empty text means that nothing was stored, so it is absent without a warning.
    if (!date && !text.empty()) ReportBadValue(key, "expected a date");
    return date;
}

template <class T>
T CheckedPositive(std::string_view key, T value, T fallback) {
    // A NaN fails this test too, and so gets the fallback. The fallback itself is returned
    // unchecked.
    if (value > 0) return value;
    ReportBadValue(key, fmt::format("{} is not above 0", value));
    return fallback;
}

template <class T>
T CheckedWithin(std::string_view key, T value, T least, T most, T fallback) {
    if (value >= least && value <= most) return value;
    ReportBadValue(key, fmt::format("{} is not between {} and {}", value, least, most));
    return fallback;
}

}  // namespace

void ReportBadValue(std::string_view key, std::string_view reason) {
    // `second` is true only when the key was not in the set yet, so later problems with it stay
    // silent, even for another reason.
    if (App().Service<ReportedKeys>().keys.emplace(key).second) {
        log::Warning(fmt::format("The value of \"{}\" is unusable, so a fallback is used: {}", key, reason));
    }
}

std::string StoredText(std::string_view key) { return Prefs::GetString(key); }

std::optional<DateTime> TryDate(std::string_view key, std::string_view text) {
    return CheckedDate(key, text, DateTime::Parse(text));
}

std::optional<DateTime> StoredDate(std::string_view key) { return TryDate(key, StoredText(key)); }

std::optional<DateTime> StoredBinaryDate(std::string_view key) {
    const std::string text = StoredText(key);
    const auto binary = ParseLong(text);
    // Text that is no number and a number that is no date both arrive as an empty date, and are
    // reported alike.
    return CheckedDate(key, text, binary ? DateTime::FromBinary(*binary) : std::nullopt);
}

int NearestIndex(std::string_view key, int index, size_t size) {
    if (index >= 0 && size_t(index) < size) return index;
    ReportBadValue(key, fmt::format("there is no entry {} in a list of {}", index, size));
    // In a list of 5, index 7 gives 4 and -2 gives 0. An empty list also gives 0, which is no
    // valid entry, so the caller must test for that, as NearestEntry does.
    return index < 0 || size == 0 ? 0 : int(size) - 1;
}

int PositiveOr(std::string_view key, int value, int fallback) { return CheckedPositive(key, value, fallback); }
float PositiveOr(std::string_view key, float value, float fallback) { return CheckedPositive(key, value, fallback); }

int WithinOr(std::string_view key, int value, int least, int most, int fallback) {
    return CheckedWithin(key, value, least, most, fallback);
}
float WithinOr(std::string_view key, float value, float least, float most, float fallback) {
    return CheckedWithin(key, value, least, most, fallback);
}

}  // namespace vorrkal
