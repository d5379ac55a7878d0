#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Letter case and white space are those of ASCII, whatever the locale.
namespace engine {

/// Keeps empty pieces, so the empty text gives one piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Join(const std::vector<int>& numbers, std::string_view separator);

/// A view into `text`, without the white space around it.
std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
