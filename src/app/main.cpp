/*
 * Starts the game from the command line. The words become either a text to print or options to
 * play with; playing claims the data folder, and then opens the window, installs the game and runs
 * it until the window is done. A second start on the same folder only passes its link to the
 * first. Failures travel as exceptions to main, which turns them into exit codes.
 */
#include <fmt/format.h>

#include <random>
#include <span>

#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/window/Desktop.h"
#include "engine/window/SingleInstance.h"
#include "engine/window/Window.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: vorrkal [--data-dir DIR] [LINK]

Drag to aim and let go to throw.

  --data-dir DIR  keep the saved game in DIR instead of $XDG_DATA_HOME/vorrkal
  LINK            a vorrkal:// link to start with
  --help          show this text
  --version       show the version
)";

// A type of its own, so that main can answer misuse with code 2 and a hint; its handler must stay
// ahead of the one for std::exception, which would also catch it.
struct BadArguments : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Arguments {
    engine::AppOptions options;
    std::string answer;  ///< Printed instead of playing.
};

Arguments Parse(std::span<char*> words) {
    Arguments arguments;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Returns at once, so options read earlier are dropped and later words go unchecked.
        if (word == "--help") return {.answer = std::string(kUsage)};
        if (word == "--version") return {.answer = "vorrkal " VORRKAL_VERSION "\n"};
        if (word == "--data-dir") {
            // Steps on to the folder's name, and refuses a missing or empty one.
            if (++i == words.size() || !*words[i]) throw BadArguments("--data-dir needs a folder");
            arguments.options.dataDir = words[i];
        } else if (word.starts_with('-') || !arguments.options.launchLink.empty()) {
            throw BadArguments(fmt::format("unexpected argument {}", word));
        } else {
            arguments.options.launchLink = word;
        }
    }
    return arguments;
}

void Play(engine::AppOptions options) {
    if (options.dataDir.empty()) options.dataDir = engine::Desktop::DataDirFor("vorrkal");
    std::filesystem::create_directories(options.dataDir);
    // Needs the folder to exist, and lives until play ends, as the input handler below refers to
    // it.
    engine::SingleInstance instance(options.dataDir);
    if (!instance.IsFirst()) {
        if (options.launchLink.empty()) throw std::runtime_error("already running on " + options.dataDir.string());
        return instance.SendLink(options.launchLink);
    }

    engine::Window window("Vorrkal", "vorrkal.svg");
    options.seed = std::random_device{}();
    engine::Application app(std::move(options));
    vorrkal::InstallGame(app);
    app.On(engine::Phase::Input).Subscribe(engine::Owner::None(), [&] {
        if (const auto link = instance.TakeLink()) app.onLink.Emit(*link);
    });
    window.Run(app);
}

}  // namespace

int main(int argc, char** argv) try {
    Arguments arguments = Parse({argv, size_t(argc)});
    if (arguments.answer.empty()) Play(std::move(arguments.options));
    fmt::print("{}", arguments.answer);
    return 0;
} catch (const BadArguments& error) {
    fmt::print(stderr, "vorrkal: {}; see vorrkal --help\n", error.what());
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "vorrkal: {}\n", error.what());
    return 1;
}
