#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A remote setting's key with its type and built-in default. Calling it reads the store.
namespace vorrkal {

struct RemoteBool {
    std::string_view key;
    bool fallback;
    bool operator()() const;
};

struct RemoteInt {
    std::string_view key;
    int fallback;
    int operator()() const;
    /// For a divisor or an interval: a value below 1 is reported, and gives the default.
    int Positive() const;
};

struct RemoteFloat {
    std::string_view key;
    float fallback;
    float operator()() const;
};

struct RemoteText {
    std::string_view key;
    std::string_view fallback;
    std::string operator()() const;
};

/// Ints between commas; never empty. A malformed text is reported, and gives the default.
struct RemoteIntList : RemoteText {
    std::vector<int> operator()() const;
    /// An index beyond the list is reported, and gives the nearest entry.
    int At(int index) const;
};

}  // namespace vorrkal
