#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// A remote setting's key with its type and built-in default. Calling it reads the store.
///
///     static constexpr RemoteFloat ThrowPower{"static_throwPower", 30, {10, 80}};
namespace vorrkal {

/// The values of a number that the game can play with. One outside them is reported, and gives the default.
template <class T>
struct SoundRange {
    T least = std::numeric_limits<T>::lowest();
    T most = std::numeric_limits<T>::max();
};

struct RemoteBool {
    std::string_view key;
    bool fallback;
    bool operator()() const;
};

struct RemoteInt {
    std::string_view key;
    int fallback;
    SoundRange<int> bounds = {};
    int operator()() const;
    /// For a divisor or an interval: a value below 1 is reported, and gives the default.
    int Positive() const;
};

struct RemoteFloat {
    std::string_view key;
    float fallback;
    SoundRange<float> bounds = {};
    float operator()() const;
};

struct RemoteText {
    std::string_view key;
    std::string_view fallback;
    std::string operator()() const;
};

/// Ints between commas; never empty. A malformed text is reported, and gives the default; an entry outside `bounds`
/// is reported, and gives the default's entry at its place.
struct RemoteIntList : RemoteText {
    SoundRange<int> bounds = {};
    std::vector<int> operator()() const;
    /// An index beyond the list is reported, and gives the nearest entry.
    int At(int index) const;
};

}  // namespace vorrkal
