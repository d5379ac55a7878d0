/*
 * Formats floats, doubles and integers as text and parses them back, with the public overloads
 * picking the type for shared templates. Fixed-point output is rounded on a string of digits, and
 * FormatDecimals trims that same result. Real numbers are parsed from the outside in: white space,
 * signs and currency, then commas, after which from_chars must consume all that is left. Bad input
 * gives an empty optional, which ToInt and ToFloat turn into a FormatError.
 */
#include "engine/text/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/text/Strings.h"

namespace engine {
namespace {

constexpr std::string_view kCurrencySign = "¤";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class T>
std::string Shortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also lands here, which fmt would write as -0. Upper case only has the exponent
    // left to change, since NaN and the infinities have returned.
    return value == 0 ? "0" : ToUpper(fmt::format("{}", value));
}

// Expects digits only, so the point goes in afterwards. A 9 turns to 0 and carries left: 199 gives
// 200, and 99 gives 100 through the insert.
void AddOneToLastDigit(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

// Rounds the decimal text rather than the binary value, so that 1.005 gives the 1.01 a reader expects.
template <class T>
std::string Fixed(T value, int decimals) {
    if (!std::isfinite(value)) return Shortest(value);
    char buffer[400];
    char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::fixed).ptr;
    const auto parts = Split({buffer, end}, '.');
    std::string fraction = parts.size() > 1 ? parts[1] : "";
    // Keeps one digit beyond those asked for, to round by, so decimals must not be negative. For
    // 1.005 at two decimals the fraction is 005, digits is 100, and the final 5 lifts it to 101.
    fraction.resize(decimals + 1, '0');

    std::string digits = parts[0] + fraction.substr(0, decimals);
    if (fraction.back() >= '5') AddOneToLastDigit(digits);
    // A value that rounds to nothing loses its sign: -0.001 at two decimals gives 0.00.
    const bool isZero = digits.find_first_not_of('0') == digits.npos;
    // Counts from the right because a carry can add a digit in front: 9.99 at one decimal goes
    // from 99 to 100 and reads 10.0.
    if (decimals > 0) digits.insert(digits.size() - decimals, ".");
    return value < 0 && !isZero ? "-" + digits : digits;
}

std::string WithoutTrailingZeros(std::string text) {
    // Without a point the zeros carry value: 100 must not become 1.
    if (!Contains(text, ".")) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a plus. Asking for a digit after it keeps "+-5" from reading as -5.
    if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) text.remove_prefix(1);
    T value;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text = Trim(text.substr(prefix.size()));
    return true;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text = Trim(text.substr(0, text.size() - suffix.size()));
    return true;
}

/// Removes one sign and one currency sign from around the digits, and returns the sign as 1 or -1.
int TakeSigns(std::string_view& text) {
    const auto take = [&](std::string_view mark) { return TakePrefix(text, mark) || TakeSuffix(text, mark); };
    const bool hadCurrency = take(kCurrencySign);
    int sign = 1;
    // Looks for the closing parenthesis before removing the opening one, so "(5" stays whole and
    // ParseReal refuses it.
    if (text.ends_with(')') && TakePrefix(text, "(")) {
        TakeSuffix(text, ")");
        sign = -1;
    } else if (take("-")) {
        sign = -1;
    } else {
        take("+");
    }
    // The currency sign may stand outside the sign or inside it, as in ¤-5 and -¤5, but is taken
    // once.
    if (!hadCurrency) take(kCurrencySign);
    return sign;
}

std::string WithoutGroupSeparators(std::string_view text) {
    // Commas go only from the leading run: 1,234.5 becomes 1234.5, while a comma after the point
    // stays and fails the parse.
    const size_t wholeEnd = std::min(text.find_first_not_of("0123456789,"), text.size());
    return ReplaceAll(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd));
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = Trim(text);
    const int sign = TakeSigns(text);
    // Keeps out a second sign and the words inf and nan, which from_chars would accept.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) return std::nullopt;

    const std::string digits = WithoutGroupSeparators(text);
    T value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports overflow and underflow alike and leaves value at 0. A minus here can only
    // belong to an exponent, so 1e-400 reads as zero and 1e400 is refused.
    const bool isTiny = error == std::errc::result_out_of_range && Contains(digits, "-");
    if ((error != std::errc{} && !isTiny) || end != digits.data() + digits.size()) return std::nullopt;
    return value * T(sign);
}

}  // namespace

std::string FormatShortest(float value) { return Shortest(value); }
std::string FormatShortest(double value) { return Shortest(value); }
std::string FormatFixed(float value, int decimals) { return Fixed(value, decimals); }
std::string FormatFixed(double value, int decimals) { return Fixed(value, decimals); }
std::string FormatDecimals(float value, int maxDecimals) { return WithoutTrailingZeros(Fixed(value, maxDecimals)); }
std::string FormatDecimals(double value, int maxDecimals) { return WithoutTrailingZeros(Fixed(value, maxDecimals)); }

std::string FormatThousands(int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Stopping at firstDigit keeps a comma from following the minus: -123456 gives -123,456.
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

int ToInt(std::string_view text) {
    if (const auto value = ParseInt(text)) return *value;
    throw FormatError(fmt::format("\"{:.40}\" is not a whole number", text));
}

float ToFloat(std::string_view text) {
    if (const auto value = ParseFloat(text)) return *value;
    throw FormatError(fmt::format("\"{:.40}\" is not a number", text));
}

}  // namespace engine
