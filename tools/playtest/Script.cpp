/*
 * Turns a text with one command per line into a list of actions, and runs them in order against a
 * driver. Parsing is complete before the first action runs, so a mistake in the last line shows
 * before the script has touched the game. The actions share one Context, whose event counts let
 * `until` accept an event that the line before it caused. Errors from both stages carry the line's
 * number: UsageError from parsing, Failure from running.
 */
#include "playtest/Script.h"

#include "engine/render/Screen.h"
#include "engine/text/Strings.h"
#include "playtest/Bot.h"
#include "social/SocialCommands.h"

namespace vorrkal::playtest {

struct Script::Context {
    Driver& driver;
    /// `until` also counts an event that the touch just before it caused.
    std::map<std::string, int> eventCountsBefore;
};

namespace {

using Action = Script::Action;
using Context = Script::Context;

/// What follows a command's name.
class Arguments {
public:
    // Keeps a view, so the line must outlive this object. Word and Text return strings of their
    // own, which an action can keep after the line is gone.
    explicit Arguments(std::string_view text) : rest(Trim(text)) {}

    bool IsEmpty() const { return rest.empty(); }
    std::string Word() { return Take(rest.find_first_of(" \t")); }
    /// The rest of the line, without quotation marks around it.
    std::string Text() {
        const std::string text = Take(rest.npos);
        // Quotation marks come off only around at least one character: "a" in quotes becomes a,
        // while a bare pair of quotes stays as it is.
        return text.size() > 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
    }
    double Number(double low = 0, double high = 1e6) {
        const std::string word = Word();
        // A comma is refused before parsing, so 1,5 is an error whatever ParseDouble would make of
        // it. Both bounds are themselves allowed.
        const auto number = Contains(word, ",") ? std::nullopt : ParseDouble(word);
        if (!number || *number < low || *number > high)
            throw UsageError(fmt::format("\"{}\" is not a number from {} to {}", word, low, high));
        return *number;
    }

private:
    std::string Take(size_t length) {
        if (rest.empty()) throw UsageError("an argument is missing");
        const std::string taken(rest.substr(0, length));
        // Cuts by what was taken and not by the length asked for, which is npos for a last word.
        // Trimming again makes the next word start at once, however many blanks stand between.
        rest = Trim(rest.substr(taken.size()));
        return taken;
    }

    std::string_view rest;
};

Action ParseUntil(Arguments& arguments) {
    const std::string name = arguments.Word();
    const double seconds = arguments.IsEmpty() ? 30 : arguments.Number();
    // A name that has not fired yet gets a count of 0 here. If a tap raised a count from 2 to 3,
    // the count before is 2 and this passes without waiting.
    return [=](Context& c) { c.driver.Until(name, seconds, c.eventCountsBefore[name]); };
}

Action ParseTouch(Arguments& arguments) {
    // Braces evaluate from left to right, so X is read before Y. Y is turned over because canvas
    // points count from the bottom: 0.25 from the top becomes 0.75.
    const Vec2 fraction{arguments.Number(0, 1), 1 - arguments.Number(0, 1)};
    return [=](Context& c) { c.driver.TapAt(fraction * Screen::Instance().CanvasSize()); };
}

void PlayLevel(Context& c) {
    Bot bot(c.driver);
    bot.PlayLevel();
    // Without this the next line could run before the result screen has come in.
    bot.AwaitResult();
}

Action ParseAds(Arguments& arguments) {
    constexpr std::string_view kModes[] = {"finished", "skipped", "failed", "unavailable"};
    const std::string word = arguments.Word();
    const auto mode = std::ranges::find(kModes, word);
    if (mode == std::end(kModes)) throw UsageError(fmt::format("\"{}\" is no way for ads to end", word));
    // The word's index becomes the enum value, so kModes must keep the order of Ads: "skipped" is
    // at 1, as is Ads::Skipped.
    return [mode = Ads(mode - kModes)](Context& c) { c.driver.SetAds(mode); };
}

/// Seconds of game time that a social command may wait for its answer.
constexpr double kSocialAnswerSeconds = 120;

Action ParseSocial(Arguments& arguments) {
    const std::string line = arguments.Text();
    try {
        // Checked while parsing, so a bad social line stops the script before it runs. The error
        // is changed to a UsageError because that is the type to which the constructor adds the
        // line number.
        QuillbexSocial::SocialCommands::Check(line);
    } catch (const std::invalid_argument& error) {
        throw UsageError(error.what());
    }
    return [line](Context& c) {
        // A late answer, after the command has failed, is still printed.
        const auto isAnswered = std::make_shared<bool>(false);
        // The callback may run after this action has returned, so it shares ownership of the flag
        // and points to the driver instead of the context, which ends with the run. The driver
        // must still exist then.
        QuillbexSocial::SocialCommands::Instance().Run(line, [driver = &c.driver, isAnswered](const Json& result) {
            *isAnswered = true;
            driver->Print(result);
        });
        if (!c.driver.WaitFor([&] { return *isAnswered; }, kSocialAnswerSeconds))
            throw Failure(fmt::format("\"social {}\" had no answer", line));
    };
}

// The usage's first word is the command's name. parse runs while the script is read, and the
// action that it returns holds the parsed values.
struct Command {
    std::string_view usage;
    std::string_view purpose;
    Action (*parse)(Arguments&);
    // Set for commands that press the finger, after which Run takes the counts from the last
    // press.
    bool isTouch = false;
};

// clang-format off
const Command kCommands[] = {
    {"wait S", "lets S seconds pass",
     [](Arguments& a) -> Action { return [seconds = a.Number()](Context& c) { c.driver.Wait(seconds); }; }},
    {"until NAME [S]", "runs until that bus event fires; fails after S seconds (30)", ParseUntil},
    {"tap LABEL", "touches the button with that object name or text",
     [](Arguments& a) -> Action { return [label = a.Text()](Context& c) { c.driver.Tap(label); }; }, true},
    {"touch X Y", "touches a point, in fractions of the screen from the top left", ParseTouch, true},
    {"type TEXT", "types into the text field that was tapped, and presses Enter",
     [](Arguments& a) -> Action { return [text = a.Text()](Context& c) { c.driver.Type(text); }; }},
    {"throw DEG", "presses, drags until the aim is DEG degrees to the right, and releases",
     [](Arguments& a) -> Action { return [degrees = float(a.Number(-180, 180))](Context& c) { Bot(c.driver).Throw(degrees); }; }, true},
    {"play-level", "the bot plays until the level is won or lost, and leaves the result on the screen",
     [](Arguments&) -> Action { return PlayLevel; }, true},
    {"play N", "the bot wins N more levels: retries losses, buys upgrades, declines ads",
     [](Arguments& a) -> Action { return [levels = int(a.Number())](Context& c) { Bot(c.driver).Play(levels); }; }, true},
    {"monkey S", "random touches and drags for S seconds",
     [](Arguments& a) -> Action { return [seconds = a.Number()](Context& c) { c.driver.Monkey(seconds); }; }},
    {"ads MODE", "how ads end from now on: finished, skipped, failed or unavailable", ParseAds},
    {"shot FILE", "writes a 540 x 960 PNG",
     [](Arguments& a) -> Action { return [file = a.Text()](Context& c) { c.driver.Shot(file); }; }},
    {"state", "prints the state",
     [](Arguments&) -> Action { return [](Context& c) { c.driver.Print(Json::Object().Set("state", c.driver.State())); }; }},
    {"social VERB ARGS", " drives the social client, whose servers are VORRKAL_SOCIAL_URL and VORRKAL_TEAMS_URL; unset,\n"
     "                  nothing is sent. Prints {\"social\": VERB, \"ok\": ...} or {\"social\": VERB, \"error\": ...}:",
     ParseSocial},
};
// clang-format on

const Command& CommandNamed(const std::string& name) {
    for (const Command& command : kCommands) {
        // Compares the whole first word, so "play" does not match "play-level". A usage without a
        // space, such as "state", is taken entire.
        if (command.usage.substr(0, command.usage.find(' ')) == name) return command;
    }
    throw UsageError(fmt::format("unknown command \"{}\"", name));
}

}  // namespace

Script::Script(std::string_view text) {
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        // Blank lines and comments count too, so the numbers in messages match the text.
        ++number;
        Arguments arguments(line);
        if (arguments.IsEmpty() || Trim(line).starts_with('#')) continue;
        try {
            const Command& command = CommandNamed(arguments.Word());
            lines.push_back({number, command.parse(arguments), command.isTouch});
            // Can be asked only after parse has taken what it needs; whatever is left over is an
            // error.
            if (!arguments.IsEmpty()) throw UsageError(fmt::format("too many arguments for \"{}\"", command.usage));
        } catch (const UsageError& error) {
            throw UsageError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

void Script::Run(Driver& driver) const {
    // Starts from the present counts, so an `until` on the first line does not accept an event
    // from the game's start.
    Context context{driver, driver.EventCounts()};
    for (const Line& line : lines) {
        const int frameBefore = Time::FrameCount();
        try {
            line.action(context);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("line {}: {}", line.number, error.what()));
        }
        // A line that ran no frame, such as "state", keeps the older counts. In "tap", "state",
        // "until", the last one still sees what the tap caused.
        if (Time::FrameCount() == frameBefore) continue;
        // After a touch the counts go back to the press, so events since then satisfy a following
        // `until`. After other lines it waits for a new firing.
        context.eventCountsBefore = line.isTouch ? driver.EventCountsAtLastPress() : driver.EventCounts();
    }
}

std::string Script::Help() {
    std::string help;
    // Usages are padded to 16 columns. "social VERB ARGS" fills them all, which is why its purpose
    // begins with a space.
    for (const Command& command : kCommands) help += fmt::format("  {:<16}{}\n", command.usage, command.purpose);
    return help + QuillbexSocial::SocialCommands::Help();
}

}  // namespace vorrkal::playtest
