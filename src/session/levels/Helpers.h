#pragma once

#include <string_view>
#include <vector>

/// For lists of whole numbers in text form.
namespace vorrkal::Helpers {

/// An index outside the list takes the last entry.
int GetIntFromRemoteString(std::string_view separatedString, char seperator, int index, int defaultForErrorHandling);
bool IsValueInRemote(std::string_view remoteString, char seperator, int value);
/// The stored list between commas; none when it is empty or damaged.
std::vector<int> StoredInts(std::string_view key);

}  // namespace vorrkal::Helpers
