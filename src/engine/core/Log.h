#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// One line each, on standard error. An `Error` line reports something that was handled; it fails no test.
namespace log {

enum class Level { Info, Warning, Error };
void Write(Level level, std::string_view line);

inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

/// Sends the lines elsewhere (none: back to standard error) and returns the sink it replaces.
using Sink = std::function<void(Level, std::string_view)>;
Sink SetSink(Sink sink);

}  // namespace log

/// Logs the exception being handled and tells the application, so that tests and playtests fail on it.
void ReportCurrentException();

/// The catch around every call into game code. Returns whether the call came back normally.
template <class Call>
bool Guard(Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

}  // namespace engine
