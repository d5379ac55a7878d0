#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

#include "engine/core/Application.h"

namespace engine {
namespace {

log::Sink sink;

std::string DescribeCurrentException() {
    try {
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
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[int(level)], int(line.size()), line.data());
}

log::Sink log::SetSink(Sink replacement) { return std::exchange(sink, std::move(replacement)); }

void ReportCurrentException() {
    const std::string message = DescribeCurrentException();
    log::Error(message);
    if (Application::Exists()) App().NoteCaughtError(message);
}

}  // namespace engine
