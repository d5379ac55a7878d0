/*
 * Small text helpers that work byte by byte and keep no state; only ASCII letters change case, so
 * other UTF-8 bytes pass through unaltered.
 */
#include "engine/text/Strings.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c < fromA + 26) c = char(c - fromA + toA);
    }
    return result;
}

}  // namespace

// Gives one piece more than there are separators, empty ones included: "a,,b" gives three and
// empty text gives one, so the first piece can be used unchecked.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Join(const std::vector<int>& numbers, std::string_view separator) {
    return fmt::format("{}", fmt::join(numbers, separator));
}

// The result points into the given text and lives no longer than it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty pattern would match at 0 forever, so it leaves the text unchanged. The search
    // resumes behind each match and never sees inserted text: "aa" to "a" turns "aaaa" into "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

}  // namespace engine
