#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vorrkal {

using ConditionVariables = std::map<std::string, double, std::less<>>;

/// Evaluates a text such as "level >= 10 && (ltv > 0.5 || timespend > 30)": comparisons of variables and numbers,
/// joined by && and ||. Throws FormatError for anything else.
bool EvaluateCondition(std::string_view text, const ConditionVariables& variables);

}  // namespace vorrkal
