#pragma once

#include <string_view>

namespace vorrkal {

/// The SDK's log. Every line becomes a breadcrumb of the crash reporter, but is only written while logging is on.
struct QuillbexLog {
    static void SetLoggingEnabled(bool isEnabled);
    static void Log(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message, bool sendToCrashReporter = false);
    static void AddBreadcrumb(std::string_view level, std::string_view tag, std::string_view message);
};

}  // namespace vorrkal
