#pragma once

#include <string>

#include "engine/time/DateTime.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// What the SDK keeps about this installation, a file for each value. Times are milliseconds since 1970 (UTC).
struct Installation {
    /// A first open writes the files. Later, a value that is missing or damaged begins anew.
    static Installation Load(bool isFirstOpen);

    std::string deviceId;  ///< Random; it says nothing about the machine.
    int64_t firstInstallTime = 0;
    int64_t installTime = 0;
    DateTime installDate;
    int64_t timeSpend = 0;
};

}  // namespace vorrkal
