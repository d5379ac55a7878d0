#pragma once

#include <map>
#include <memory>

#include "social/Leaderboard.h"

namespace vorrkal::QuillbexSocial {

/// Drives each operation of the client from a line "VERB ARGS", for the play scripts and the debug console. Every
/// command reports one result, `{"social": VERB, "ok": ...}` or `{"social": VERB, "error": TEXT}`, in a later frame
/// or at once.
class SocialCommands {
public:
    using Output = std::function<void(const Json& line)>;

    static SocialCommands& Instance();

    /// Throws std::invalid_argument, naming the fault, for an unknown verb or wrong arguments.
    static void Check(const std::string& line);
    void Run(const std::string& line, Output output);
    /// "VERB ARGS" and what it does, one a line.
    static std::string Help();

    struct Verb;

private:
    static const Verb& Find(const std::string& name);

    std::map<int, std::unique_ptr<Leaderboard>> leaderboards;
    friend struct SocialVerbs;
};

/// The debug console's line for social commands, and its button. The results go to the log.
struct SocialConsole {
    static SocialConsole& Instance();
    /// Adds them to the console whenever the remote configuration switches it on.
    static void Install();
    void RunCommand() const;

    std::string command;
};

}  // namespace vorrkal::QuillbexSocial
