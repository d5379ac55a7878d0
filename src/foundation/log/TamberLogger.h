#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorrkal {

/// Production lines are always written, development lines only once switched on, undefined ones never.
enum class LogEnvironment : uint8_t { Undefined, Development, Production };
enum class LogType : uint8_t { Undefined, Log, Warning, Error, Event, Special };

/// Writes to the engine's information log; a colour mark is the only sign of a line's type.
struct TamberLogger {
    static void Log(std::string_view message, LogEnvironment environment, LogType type = LogType::Log);
    static void WarningLog(std::string_view message, LogEnvironment environment) {
        Log(message, environment, LogType::Warning);
    }
    static void ErrorLog(std::string_view message, LogEnvironment environment) {
        Log(message, environment, LogType::Error);
    }
    static void SpecialLog(std::string_view message, LogEnvironment environment) {
        Log(message, environment, LogType::Special);
    }
    static void ActivateDevelopmentLogs(bool active);
};

}  // namespace vorrkal
