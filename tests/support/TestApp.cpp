/*
 * Keeps a test's log lines in memory and drives one engine application by hand, frame by frame.
 * The log is swapped in before the first application starts and put back after the last one quits,
 * so both ends are captured.
 */
#include "support/TestApp.h"

#include <fmt/ranges.h>

namespace support {

LogCapture::LogCapture()
    : previous(engine::log::SetSink([this](auto, std::string_view line) { lines.emplace_back(line); })) {}

LogCapture::~LogCapture() { engine::log::SetSink(previous); }

int LogCapture::Count(std::string_view text) const {
    return int(std::ranges::count_if(lines, [text](const auto& line) { return line.find(text) != line.npos; }));
}

AppTest::AppTest()
    : options{.dataDir = dataDir.Path(),
              .seed = 1,
              .startUnixTime = 1797415200,
              .utcOffsetSeconds = 0,
              .settings = {{"VORRKAL_BACKEND_URL", ""}}} {
    Restart();
}

AppTest::~AppTest() {
    // The application quits first, so that lines it logs on the way out are in the printout.
    app.reset();
    if (HasFailure()) fmt::print(stderr, "The log:\n{}\n", fmt::join(log.lines, "\n"));
}

void AppTest::Restart() {
    app.reset();
    app.emplace(options);
    app->onCaughtError.Subscribe(engine::Owner::None(), [this](const std::string& message) {
        if (!errorsAreExpected) ADD_FAILURE() << "The engine caught an error: " << message;
    });
}

void AppTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) app->Frame();
}

// Sixty frames count as a second, so 0.5 runs 30.
void AppTest::RunSeconds(double realSeconds) { RunFrames(engine::RoundToInt(realSeconds * 60)); }

}  // namespace support
