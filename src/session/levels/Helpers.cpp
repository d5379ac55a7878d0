/*
 * Picks whole numbers out of separated text: one entry by position, a test for a value, or a whole
 * stored list. Input that does not parse ends in the caller's default or an empty list, and the
 * lookups in remote lists also report it under the setting's key.
 */
#include "session/levels/Helpers.h"

#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/util/Extensions.h"

namespace vorrkal::Helpers {
namespace {

/// Split keeps at least one part; past either end the last one stands.
std::string EntryAt(const std::vector<std::string>& parts, int index) {
    // Returned as a copy, because callers pass the temporary result of Split, which is gone after
    // their statement.
    return index >= 0 && index < std::ssize(parts) ? parts[size_t(index)] : parts.back();
}

}  // namespace

int GetIntFromRemoteString(std::string_view separatedString, char seperator, int index, int defaultForErrorHandling) {
    return ParseInt(EntryAt(Split(separatedString, seperator), index)).value_or(defaultForErrorHandling);
}

int GetIntFromRemoteString(const RemoteText& list, char seperator, int index, int defaultForErrorHandling) {
    const std::string part = EntryAt(Split(list(), seperator), index);
    if (const std::optional<int> value = ParseInt(part)) return *value;
    ReportBadValue(list.key, fmt::format("entry {} \"{}\" is no whole number", index, part));
    return defaultForErrorHandling;
}

int GetIntFromRemoteList(const RemoteIntList& list, int index, int defaultForErrorHandling) {
    const int value = GetIntFromRemoteString(list, ',', index, defaultForErrorHandling);
    // The default that stands in for an unreadable entry passes through here too, so the result is
    // either within the bounds or the caller's default.
    if (list.bounds.Holds(value)) return value;
    ReportBadValue(list.key, fmt::format("entry {} is {}, not between {} and {}", index, value, list.bounds.least,
                                         list.bounds.most));
    return defaultForErrorHandling;
}

bool IsValueInRemote(std::string_view remoteString, char seperator, int value) {
    // An entry that is no number parses to an empty optional, which equals no int: "3,x,7" matches
    // 3 and 7 only.
    return std::ranges::any_of(Split(remoteString, seperator), [&](auto& part) { return ParseInt(part) == value; });
}

std::vector<int> StoredInts(std::string_view key) {
    const std::string text = StoredText(key);
    if (text.empty()) return {};
    // A list that cannot be read comes back as empty as an absent one;
    // LevelFunnelController::LoopLevels treats both as no stored order.
    return TryRead(key, [&] { return Extensions::GetIntSplit(text, ','); }).value_or(std::vector<int>());
}

}  // namespace vorrkal::Helpers
