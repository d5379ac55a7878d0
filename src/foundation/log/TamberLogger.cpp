/*
 * Decides whether a line is written, wraps it in a colour tag by type and hands it to the engine's
 * information log. The development switch sits in an application service, so Log reads what
 * ActivateDevelopmentLogs last set.
 */
#include "foundation/log/TamberLogger.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "foundation/Engine.h"

namespace vorrkal {
namespace {

struct DevelopmentLogs {
    bool isActive = false;
};

std::string SetMessageColor(std::string_view message, LogType type) {
    // Indexed by the number of the LogType, so the order must follow the enum: Error is 3 and
    // gives red.
    constexpr const char* kColors[] = {nullptr, nullptr, "yellow", "red", "magenta", "lime"};
    const char* color = size_t(type) < std::size(kColors) ? kColors[size_t(type)] : nullptr;
    return color ? fmt::format("<color={0}>{1}</color>", color, message) : std::string(message);
}

}  // namespace

void TamberLogger::Log(std::string_view message, LogEnvironment environment, LogType type) {
    const bool isWritten = environment == LogEnvironment::Production ||
                           (environment == LogEnvironment::Development && App().Service<DevelopmentLogs>().isActive);
    if (isWritten) log::Info(SetMessageColor(message, type));
}

void TamberLogger::ActivateDevelopmentLogs(bool active) { App().Service<DevelopmentLogs>().isActive = active; }

}  // namespace vorrkal
