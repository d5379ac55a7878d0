/*
 * Recasts the optional results of the number parsers as a success flag and an output value.
 */
#include "foundation/util/Utils.h"

namespace vorrkal::Utils {

bool TryFloatParse(std::string_view text, float& value) {
    const auto number = ParseFloat(text);
    value = number.value_or(0);
    return number.has_value();
}

bool TryIntParse(std::string_view text, int& value) {
    const auto number = ParseDouble(text);
    // Parsing as a double accepts whole numbers written with a fraction: "3.0" gives 3, "3.5"
    // fails.
    const bool isInt = number && *number == TruncateToInt(*number);
    value = isInt ? int(*number) : 0;
    return isInt;
}

}  // namespace vorrkal::Utils
