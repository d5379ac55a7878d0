/*
 * Sends the SDK's messages along two paths: to the game's log while the switch is on, and to the
 * crash reporter as breadcrumbs whatever the switch says. LogError can also record the message as
 * an exception.
 */
#include "services/sdk/QuillbexLog.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "services/sdk/Providers.h"

namespace vorrkal {
namespace {

// Logging starts switched off, so messages from before SetLoggingEnabled(true) reach only the
// breadcrumbs.
struct SdkLogging {
    bool isEnabled = false;
};

void Write(log::Level level, std::string_view tag, std::string_view message) {
    if (App().Service<SdkLogging>().isEnabled) log::Write(level, fmt::format("<{}> {}", tag, message));
}

}  // namespace

void QuillbexLog::SetLoggingEnabled(bool isEnabled) { App().Service<SdkLogging>().isEnabled = isEnabled; }

void QuillbexLog::Log(std::string_view tag, std::string_view message) {
    Write(log::Level::Info, tag, message);
    AddBreadcrumb("INFO", tag, message);
}

void QuillbexLog::LogError(std::string_view tag, std::string_view message, bool sendToCrashReporter) {
    Write(log::Level::Error, tag, message);
    AddBreadcrumb("ERROR", tag, message);
    if (!sendToCrashReporter || !ICrashReporter::Instance().IsReady()) return;
    try {
        ICrashReporter::Instance().RecordException(fmt::format("[{}] {}", tag, message));
    } catch (const std::exception& error) {
        // The plain log is used because LogError would go back to the reporter that has just
        // thrown.
        log::Error(error.what());
    }
}

void QuillbexLog::AddBreadcrumb(std::string_view level, std::string_view tag, std::string_view message) {
    ICrashReporter& reporter = ICrashReporter::Instance();
    // Level, tag and message are joined as in INFO|LOAD|Loading Game Scene.
    if (reporter.IsReady()) reporter.Log(fmt::format("{}|{}|{}", level, tag, message));
}

}  // namespace vorrkal
