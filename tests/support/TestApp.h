#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core.h"
#include "playtest/TempDir.h"

namespace support {

using vorrkal::playtest::TempDir;

/// Keeps the log's lines, in place of printing them, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    /// How many lines contain the text.
    int Count(std::string_view text) const;

    std::vector<std::string> lines;

private:
    engine::log::Sink previous;
};

/// A fresh application with no scene and no backend, at 2026-12-16 10:00 UTC, with a data folder of its own.
/// The test fails if the engine catches an error.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    /// Quits, and begins a new application with `options` as they are now.
    void Restart();
    void RunFrames(int count);
    void RunSeconds(double realSeconds);

    TempDir dataDir;
    LogCapture log;
    engine::AppOptions options;
    std::optional<engine::Application> app;
    bool errorsAreExpected = false;
};

}  // namespace support
