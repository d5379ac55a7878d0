/*
 * Hands each line to the installed sink unchanged, or else writes it to standard error with a
 * prefix for its level. On that second path colour tags become escape sequences, or are dropped
 * when the output is not a terminal. Caught exceptions take the same way and are also noted by the
 * application, if there is one.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/Application.h"

namespace engine {
namespace {

log::Sink sink;

constexpr std::pair<std::string_view, int> kTerminalColors[] = {
    {"black", 30},  {"red", 31},     {"green", 32},     {"lime", 92}, {"yellow", 33}, {"orange", 33}, {"blue", 34},
    {"purple", 35}, {"magenta", 35}, {"lightblue", 96}, {"cyan", 36}, {"white", 97},  {"grey", 90},
};

/// The escape sequence that shows text in the named or `#RRGGBB` colour, or the usual colour when it is neither.
std::string TerminalColor(std::string_view name) {
    if (name.size() >= 2 && (name[0] == '"' || name[0] == '\'') && name.back() == name[0])
        name = name.substr(1, name.size() - 2);
    for (const auto& [known, code] : kTerminalColors)
        if (known == name) return fmt::format("\x1b[{}m", code);
    unsigned rgb = 0;
    // Digits beyond the sixth are ignored: #FF8000 gives 255;128;0, and so does #FF8000CC.
    if (name.size() >= 7 && name[0] == '#' && std::sscanf(std::string(name.substr(1, 6)).c_str(), "%6x", &rgb) == 1)
        return fmt::format("\x1b[38;2;{};{};{}m", rgb >> 16, (rgb >> 8) & 255, rgb & 255);
    return "\x1b[39m";
}

/// Colour tags become the terminal's colours, or go, when the line is not for a terminal.
std::string WithTerminalColors(std::string_view line, bool isTerminal) {
    std::string shown;
    // A stack of the colours in force, so that a closing tag brings back the one around it.
    std::vector<std::string> open;
    for (size_t start; (start = line.find('<')) != line.npos;) {
        const size_t end = line.find('>', start);
        const std::string_view tag = line.substr(start + 1, end == line.npos ? 0 : end - start - 1);
        const bool opens = tag.starts_with("color="), closes = tag == "/color";
        // For any other "<" only that character is consumed, so "1 < 2 <color=red>" keeps its
        // first sign and the tag after it is still found.
        shown += line.substr(0, opens || closes ? start : start + 1);
        line.remove_prefix(opens || closes ? end + 1 : start + 1);
        if (opens) open.push_back(TerminalColor(tag.substr(6)));
        if (closes && !open.empty()) open.pop_back();
        if (isTerminal && (opens || closes)) shown += open.empty() ? "\x1b[39m" : open.back();
    }
    shown += line;
    // A tag left open must not colour the lines that follow.
    if (isTerminal && !open.empty()) shown += "\x1b[39m";
    return shown;
}

std::string DescribeCurrentException() {
    try {
        // Rethrows the exception in flight to learn its type, so this may run only while one is
        // being handled; otherwise the program terminates.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace

void log::Write(Level level, std::string_view line) {
    if (sink) return sink(level, line);
    // Indexed by Level, so the order must match the enum.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    static const bool isTerminal = isatty(STDERR_FILENO);
    const std::string shown = WithTerminalColors(line, isTerminal);
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[int(level)], int(shown.size()), shown.data());
}

log::Sink log::SetSink(Sink replacement) { return std::exchange(sink, std::move(replacement)); }

void ReportCurrentException() {
    const std::string message = DescribeCurrentException();
    log::Error(message);
    if (Application::Exists()) App().NoteCaughtError(message);
}

}  // namespace engine
