/*
 * Runs a script of commands against the game from the command line and turns the outcome into an
 * exit code. The arguments become a Settings, from which Play loads the script, prepares the data
 * folder and starts the game, in that order. Exit code 0 means a run without errors, 1 a failed
 * command or another error, and 2 bad usage, which is reported on stderr.
 */
#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "engine/time/DateTime.h"
#include "playtest/Script.h"
#include "playtest/TempDir.h"
#include "services/remote/SavedConfiguration.h"

namespace vorrkal::playtest {
namespace {

constexpr std::string_view kUsage =
    R"(Usage: playtest [--data-dir DIR] [--seed N] [--now 2026-12-16T10:00:00] [--remote KEY=VALUE]... SCRIPT

Plays the game without a display, and prints what happens as one JSON object a line.
SCRIPT is a file, or - for standard input, with one command a line:

)";

struct Settings {
    AppOptions app{.seed = 1, .startUnixTime = 1797415200, .utcOffsetSeconds = 0};
    std::vector<std::pair<std::string, std::string>> remote;
    std::string script;
};

void ApplyFlag(Settings& settings, const std::string& flag, const std::string& value) {
    const auto refuse = [&] { throw UsageError(fmt::format("{} cannot be \"{}\"", flag, value)); };
    if (flag == "--data-dir") {
        if (value.empty()) refuse();
        settings.app.dataDir = value;
    } else if (flag == "--seed") {
        if (!ParseLong(value)) refuse();
        settings.app.seed = uint64_t(*ParseLong(value));
    } else if (flag == "--now") {
        const auto now = DateTime::ParseExact(value, "yyyy-MM-ddTHH:mm:ss");
        if (!now) refuse();
        // The time is taken as UTC: 2026-12-16T10:00:00 gives 1797415200, which is also the
        // default.
        settings.app.startUnixTime = (*now - DateTime(1970, 1, 1)).TotalSeconds();
    } else if (flag == "--remote") {
        // Splits at the first equals sign, so a=b=c sets a to b=c. The value may be empty, the key
        // may not.
        const size_t equals = value.find('=');
        if (equals == 0 || equals == value.npos) refuse();
        settings.remote.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    } else {
        throw UsageError("unknown flag " + flag);
    }
}

Settings ParseArguments(const std::vector<std::string>& words) {
    Settings settings;
    for (size_t i = 0; i < words.size(); ++i) {
        // A lone - is the script name for standard input, not a flag.
        if (words[i].size() > 1 && words[i].starts_with('-')) {
            // The next word is the value even if it starts with a dash; a flag at the end gets an
            // empty one.
            ApplyFlag(settings, words[i], i + 1 < words.size() ? words[i + 1] : "");
            ++i;
        } else if (!std::exchange(settings.script, words[i]).empty()) {
            throw UsageError("unexpected argument " + words[i]);
        }
    }
    if (settings.script.empty()) throw UsageError("no SCRIPT given");
    return settings;
}

std::string ReadScript(const std::string& name) {
    if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    // Not ReadFile, which takes only regular files: a script may come through a pipe, as from <(...).
    std::ifstream file(name);
    // A folder may open as a stream without an error and would then read as an empty script.
    if (std::error_code error; std::filesystem::is_directory(name, error) || !file)
        throw UsageError("cannot read " + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

void PrintLine(const Json& line) {
    fmt::print("{}\n", line.Dump());
    std::fflush(stdout);  // A run that is killed must not leave half a line.
}

bool RunScript(const Script& script, Driver& driver) {
    try {
        script.Run(driver);
        return true;
    } catch (const Failure& failure) {
        driver.Print(Json::Object().Set("error", failure.what()));
        return false;
    }
}

int Play(Settings settings) {
    // Parsed first, so that a bad script ends the run before any folder is made or the game
    // starts.
    const Script script(ReadScript(settings.script));
    // Declared before the game, so the folder is removed only after the game has quit.
    const TempDir scratch;
    if (settings.app.dataDir.empty()) settings.app.dataDir = scratch.Path();
    for (const auto& [key, value] : settings.remote) AddToSavedConfiguration(settings.app.dataDir, key, value);

    bool hasFailed = false;
    {
        std::optional<Driver> driver;  // Outlives the game, to print what it reports as it quits.
        Application app(settings.app);
        app.onCaughtError.Subscribe(Owner::None(), [&] { hasFailed = true; });  // Also while it quits.
        if (!RunScript(script, driver.emplace(PrintLine))) hasFailed = true;
    }
    // Read after the block, because the game can still report an error while it is destroyed.
    return hasFailed ? 1 : 0;
}

}  // namespace
}  // namespace vorrkal::playtest

int main(int argc, char** argv) {
    using namespace vorrkal::playtest;
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        // --help wins wherever it stands, even beside arguments that would be refused.
        if (std::ranges::count(words, "--help") == 0) return Play(ParseArguments(words));
        fmt::print("{}{}", kUsage, Script::Help());
        // Must come before the std::exception handler, which would catch a UsageError too and
        // return 1.
        return 0;
    } catch (const UsageError& error) {
        fmt::print(stderr, "playtest: {}; see playtest --help\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
