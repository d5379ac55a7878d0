#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Numbers as text, the same in every locale.
///
///     label->SetText("$" + FormatDecimals(price, 2));    // 12.5, 13
///     const int count = ParseInt(text).value_or(1);
namespace engine {

/// Text that is not in the form its reader expects.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The shortest text that reads back as the same value: 0.1, 12, 1E+20.
std::string FormatShortest(float value);
std::string FormatShortest(double value);

/// Exactly that many decimals ("F1"; "0" with none). Halves of the shortest text go away from zero: 0.25 gives 0.3.
std::string FormatFixed(float value, int decimals);
std::string FormatFixed(double value, int decimals);

/// Rounds like FormatFixed, then drops trailing zeros ("0.##").
std::string FormatDecimals(float value, int maxDecimals);
std::string FormatDecimals(double value, int maxDecimals);

/// With a comma between thousands ("N0").
std::string FormatThousands(int64_t value);

/// The words true and false in any letter case. Like all readers here, it allows white space around them.
std::optional<bool> ParseBool(std::string_view text);

/// Decimal digits after an optional sign, within the type's range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);

/// A finite decimal number. Allows a leading or trailing sign, parentheses for a negative value, the currency sign ¤,
/// an exponent, and commas among the digits before the point, which are ignored: "17,5" reads 175.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// As ParseInt and ParseFloat, but they throw FormatError.
int ToInt(std::string_view text);
float ToFloat(std::string_view text);

}  // namespace engine
