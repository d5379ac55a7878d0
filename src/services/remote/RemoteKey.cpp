/*
 * Reads a setting from RemoteConfig at every call, without caching, and checks numbers against the
 * range that the key carries. A refused value is reported under the key and replaced by the
 * built-in default. The Row methods describe the same keys for the settings table without reading
 * the store, and DescribeNumber writes their numbers.
 */
#include "services/remote/RemoteKey.h"

#include "foundation/BadValues.h"
#include "foundation/util/Extensions.h"
#include "services/remote/RemoteConfig.h"

namespace vorrkal {

bool RemoteBool::operator()() const { return RemoteConfig::GetInstance().GetBool(key, fallback); }
int RemoteInt::operator()() const {
    return WithinOr(key, RemoteConfig::GetInstance().GetInt(key, fallback), bounds.least, bounds.most, fallback);
}
// Two checks run in turn. With a range of 0 to 100, a stored 0 passes the first, and PositiveOr
// then turns it into the default.
int RemoteInt::Positive() const { return PositiveOr(key, (*this)(), fallback); }
float RemoteFloat::operator()() const {
    return WithinOr(key, RemoteConfig::GetInstance().GetFloat(key, fallback), bounds.least, bounds.most, fallback);
}
std::string RemoteText::operator()() const { return RemoteConfig::GetInstance().Get(key, fallback); }

std::vector<int> RemoteIntList::operator()() const {
    const auto parse = [](auto text) { return Extensions::GetIntSplit(text, ','); };
    // The base class's operator is named in full because this one hides it: (*this)() would call
    // this function again.
    return ParseEachWithinOr(key, RemoteText::operator()(), fallback, parse, bounds.least, bounds.most);
}

int RemoteIntList::At(int index) const { return NearestEntry(key, (*this)(), index); }

RemoteKeyRow RemoteBool::Row() const { return {"bool", key, fallback ? "true" : "false", unit, "", meaning}; }
RemoteKeyRow RemoteInt::Row() const { return {"int", key, DescribeNumber(fallback), unit, bounds.Describe(), meaning}; }
RemoteKeyRow RemoteFloat::Row() const {
    return {"float", key, DescribeNumber(fallback), unit, bounds.Describe(), meaning};
}
RemoteKeyRow RemoteText::Row() const { return {"text", key, std::string(fallback), unit, "", meaning}; }
RemoteKeyRow RemoteIntList::Row() const {
    return {"int list", key, std::string(fallback), unit, bounds.Describe(), meaning};
}
RemoteKeyRow RemoteList::Row() const { return {"list", key, std::string(fallback), unit, bounds.Describe(), meaning}; }

std::string DescribeNumber(int value) {
    std::string digits = fmt::format("{}", value);
    const auto first = value < 0 ? 1 : 0;
    // Widened first, since the lowest int has no positive int counterpart. Below 10,000 no comma
    // is set, so 3600 stays "3600".
    if (std::abs(int64_t{value}) < 10'000) return digits;
    // Works from the right: 1234567 becomes "1234,567", then "1,234,567". Stopping at `first`
    // keeps a comma from following the minus sign, so -123456 gives "-123,456".
    for (auto at = std::ssize(digits) - 3; at > first; at -= 3) digits.insert(size_t(at), ",");
    return digits;
}

std::string DescribeNumber(float value) {
    // Converting a float beyond int's range is undefined, so the size is tested first. The largest
    // int rounds up to 2147483648 as a float, hence "less than" and not "at most". Infinity and
    // NaN fail the test and are written by fmt.
    const bool isWhole = value == std::floor(value) && std::abs(value) < float(std::numeric_limits<int>::max());
    return isWhole ? DescribeNumber(int(value)) : fmt::format("{}", value);
}

}  // namespace vorrkal
