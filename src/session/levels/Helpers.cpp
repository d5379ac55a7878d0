#include "session/levels/Helpers.h"

#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/util/Extensions.h"

namespace vorrkal::Helpers {

int GetIntFromRemoteString(std::string_view separatedString, char seperator, int index, int defaultForErrorHandling) {
    const auto parts = Split(separatedString, seperator);
    const bool isInside = index >= 0 && index < std::ssize(parts);
    return ParseInt(isInside ? parts[size_t(index)] : parts.back()).value_or(defaultForErrorHandling);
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
