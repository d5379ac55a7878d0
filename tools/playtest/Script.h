#pragma once

#include "playtest/Driver.h"

namespace vorrkal::playtest {

/// The arguments or the script make no sense.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Commands for the driver, one a line. Blank lines and those that begin with # are skipped.
class Script {
public:
    /// Checks every line before anything runs; a `UsageError` names the first bad one.
    explicit Script(std::string_view text);
    /// Stops at the first command that fails, with a `Failure` that names its line.
    void Run(Driver& driver) const;

    /// One line for each command.
    static std::string Help();

    struct Context;
    using Action = std::function<void(Context&)>;

private:
    struct Line {
        int number;
        Action action;
        bool isTouch;
    };
    std::vector<Line> lines;
};

}  // namespace vorrkal::playtest
