/*
 * Computes a condition's value while reading it, without building a tree. Each parser method calls
 * the one that binds tighter, from || through && and parentheses down to a comparison of two
 * operands. They all consume the same remaining text from its front, so the order of calls is the
 * order of reading.
 */
#include "services/analytics/Condition.h"

#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"

namespace vorrkal {
namespace {

using engine::FormatError;

class Parser {
public:
    Parser(std::string_view text, const ConditionVariables& variables) : rest(text), variables(variables) {}

    bool Whole() {
        const bool value = AnyOf(0);
        // Leftover text is an error, so "1 < 2 )" throws although its comparison is complete.
        if (!engine::Trim(rest).empty()) Fail();
        return value;
    }

private:
    static constexpr int kDeepestNesting = 32;

    // The non-short-circuit |= is needed: the right side must be read even when the left is
    // already true, or its text would stay unconsumed. AllOf does the same with &=.
    bool AnyOf(int depth) {
        bool value = AllOf(depth);
        while (Take("||")) value |= AllOf(depth);
        return value;
    }

    bool AllOf(int depth) {
        bool value = Term(depth);
        while (Take("&&")) value &= Term(depth);
        return value;
    }

    bool Term(int depth) {
        // Past the nesting limit the parenthesis is left unread for Comparison, which bounds the
        // recursion.
        if (depth > kDeepestNesting || !Take("(")) return Comparison();
        const bool value = AnyOf(depth + 1);
        if (!Take(")")) Fail();
        return value;
    }

    bool Comparison() {
        const double left = Operand();
        // Two-character marks come before their one-character beginnings. If ">" were tried first,
        // "level >= 10" would leave "= 10" as the right operand.
        if (Take(">=")) return left >= Operand();
        if (Take("<=")) return left <= Operand();
        if (Take("==")) return left == Operand();
        if (Take("!=")) return left != Operand();
        if (Take(">")) return left > Operand();
        if (Take("<")) return left < Operand();
        Fail();
    }

    double Operand() {
        rest = engine::Trim(rest);
        // A word runs to the next delimiter or to the end of the text. The minus sign is no
        // delimiter, so "-5" stays whole.
        const std::string_view word = rest.substr(0, rest.find_first_of(" ()<>=!&|"));
        const auto variable = variables.find(word);
        const auto value = variable != variables.end() ? variable->second : engine::ParseDouble(word);
        if (!value) Fail();
        rest.remove_prefix(word.size());
        return *value;
    }

    bool Take(std::string_view mark) {
        rest = engine::Trim(rest);
        const bool found = rest.starts_with(mark);
        if (found) rest.remove_prefix(mark.size());
        return found;
    }

    [[noreturn]] void Fail() const { throw FormatError(fmt::format("not a condition, at \"{}\"", rest)); }

    std::string_view rest;
    const ConditionVariables& variables;
};

}  // namespace

bool EvaluateCondition(std::string_view text, const ConditionVariables& variables) {
    return Parser(text, variables).Whole();
}

}  // namespace vorrkal
