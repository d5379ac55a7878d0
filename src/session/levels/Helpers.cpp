#include "session/levels/Helpers.h"

#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/util/Extensions.h"

namespace vorrkal::Helpers {

int GetIntFromRemoteString(const RemoteText& list, char seperator, int index, int defaultForErrorHandling) {
    const auto parts = Split(list(), seperator);
    const bool isInside = index >= 0 && index < std::ssize(parts);
    const std::string& part = isInside ? parts[size_t(index)] : parts.back();
    if (const std::optional<int> value = ParseInt(part)) return *value;
    ReportBadValue(list.key, fmt::format("entry {} \"{}\" is no whole number", index, part));
    return defaultForErrorHandling;
}

bool IsValueInRemote(std::string_view remoteString, char seperator, int value) {
    return std::ranges::any_of(Split(remoteString, seperator), [&](auto& part) { return ParseInt(part) == value; });
}

std::vector<int> StoredInts(std::string_view key) {
    const std::string text = StoredText(key);
    if (text.empty()) return {};
    return TryRead(key, [&] { return Extensions::GetIntSplit(text, ','); }).value_or(std::vector<int>());
}

}  // namespace vorrkal::Helpers
