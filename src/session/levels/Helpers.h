#pragma once

#include <string_view>
#include <vector>

#include "services/remote/RemoteKey.h"

/// For lists of whole numbers in text form.
namespace vorrkal::Helpers {

/// The entry at `index` of the list, the last one past its end, or the default when it is no whole number.
int GetIntFromRemoteString(std::string_view separatedString, char seperator, int index, int defaultForErrorHandling);
/// The same of a setting's list, which also reports an entry that is no number.
int GetIntFromRemoteString(const RemoteText& list, char seperator, int index, int defaultForErrorHandling);
/// The same for a list of ints between commas, where an entry outside the list's range also gives the default.
int GetIntFromRemoteList(const RemoteIntList& list, int index, int defaultForErrorHandling);
/// Whether some entry between the separators reads as that whole number; the others are passed over.
bool IsValueInRemote(std::string_view remoteString, char seperator, int value);
/// The stored list between commas; none when it is empty or damaged.
std::vector<int> StoredInts(std::string_view key);

}  // namespace vorrkal::Helpers
