#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// A remote setting's key with its type, built-in default, sound values, unit and meaning. Calling it reads the store,
/// and gives the default for a value outside its sound values.
///
///     static constexpr RemoteFloat ThrowPower{"static_throwPower", 30, Within(10, 70), "units/s", "throw speed"};
namespace vorrkal {

/// The values of a number that the game can play with, as the tables write them: `Within(10, 70)`, both included.
struct Within {
    double least, most;
};
/// For a switch or a text, where no range makes sense.
struct NoRange {};
inline constexpr NoRange kNoRange;

/// A range in the type of its number. One outside it is reported, and gives the default.
template <class T>
struct SoundRange {
    T least = std::numeric_limits<T>::lowest();
    T most = std::numeric_limits<T>::max();
    static constexpr SoundRange Of(Within range) { return {T(range.least), T(range.most)}; }
    constexpr bool Holds(T value) const { return value >= least && value <= most; }
    std::string Describe() const;
};

/// One line of the settings table in docs/settings.md.
struct RemoteKeyRow {
    std::string_view type, key;
    std::string fallback;
    std::string_view unit;
    std::string range;  ///< Empty where there is none.
    std::string_view meaning;
};

/// What all keys share: the key, and how the table describes it.
struct RemoteKeyBase {
    std::string_view key;
    std::string_view unit = "";
    std::string_view meaning = "";
};

struct RemoteBool : RemoteKeyBase {
    bool fallback;
    constexpr RemoteBool(std::string_view key, bool fallback, NoRange, std::string_view unit, std::string_view meaning)
        : RemoteKeyBase{key, unit, meaning}, fallback(fallback) {}
    bool operator()() const;
    RemoteKeyRow Row() const;
};

struct RemoteInt : RemoteKeyBase {
    int fallback;
    SoundRange<int> bounds;
    constexpr RemoteInt(std::string_view key, int fallback, Within range, std::string_view unit,
                        std::string_view meaning)
        : RemoteKeyBase{key, unit, meaning}, fallback(fallback), bounds(SoundRange<int>::Of(range)) {}
    int operator()() const;
    /// For a divisor or an interval: a value below 1 is reported, and gives the default.
    int Positive() const;
    RemoteKeyRow Row() const;
};

struct RemoteFloat : RemoteKeyBase {
    float fallback;
    SoundRange<float> bounds;
    constexpr RemoteFloat(std::string_view key, float fallback, Within range, std::string_view unit,
                          std::string_view meaning)
        : RemoteKeyBase{key, unit, meaning}, fallback(fallback), bounds(SoundRange<float>::Of(range)) {}
    float operator()() const;
    RemoteKeyRow Row() const;
};

struct RemoteText : RemoteKeyBase {
    std::string_view fallback;
    constexpr RemoteText(std::string_view key, std::string_view fallback) : RemoteKeyBase{key}, fallback(fallback) {}
    constexpr RemoteText(std::string_view key, std::string_view fallback, NoRange, std::string_view unit,
                         std::string_view meaning)
        : RemoteKeyBase{key, unit, meaning}, fallback(fallback) {}
    std::string operator()() const;
    RemoteKeyRow Row() const;
};

/// Ints between commas; never empty. A malformed text is reported, and gives the default; an entry outside `bounds`
/// is reported, and gives the default's entry at its place.
struct RemoteIntList : RemoteText {
    SoundRange<int> bounds;
    constexpr RemoteIntList(std::string_view key, std::string_view fallback, Within range, std::string_view unit,
                            std::string_view meaning)
        : RemoteText(key, fallback, kNoRange, unit, meaning), bounds(SoundRange<int>::Of(range)) {}
    std::vector<int> operator()() const;
    /// An index beyond the list is reported, and gives the nearest entry.
    int At(int index) const;
    RemoteKeyRow Row() const;
};

/// Numbers in a format of their own, which the getter that reads the text knows; `bounds` hold for each number, as
/// for an int list.
struct RemoteList : RemoteText {
    SoundRange<float> bounds;
    constexpr RemoteList(std::string_view key, std::string_view fallback, Within range, std::string_view unit,
                         std::string_view meaning)
        : RemoteText(key, fallback, kNoRange, unit, meaning), bounds(SoundRange<float>::Of(range)) {}
    RemoteKeyRow Row() const;
};

/// How the table writes a number: "0.15", "1,000,000".
std::string DescribeNumber(int value);
std::string DescribeNumber(float value);

template <class T>
std::string SoundRange<T>::Describe() const {
    return DescribeNumber(least) + " to " + DescribeNumber(most);
}

}  // namespace vorrkal

/// What the tables of RemoteValues and RemoteKeywords expand to: the keys, and a call for each.
#define VORRKAL_DECLARE_REMOTE_KEY(Type, name, key, fallback, range, unit, meaning) \
    static constexpr Type name{key, fallback, range, unit, meaning};
#define VORRKAL_VISIT_REMOTE_KEY(Type, name, ...) visit(name);
