/*
 * Builds spans from seconds within bounds and writes them out by pattern.
 */
#include "engine/time/TimeSpan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/text/Strings.h"

namespace engine {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double kLongest = 10'000 * 366 * 86400.0;
    // NaN would pass through the clamp and has no meaningful rounding. The clamp keeps the tick
    // count near 3.2e18, inside 64 bits.
    if (std::isnan(seconds)) return {};
    return {std::llround(std::clamp(seconds, -kLongest, kLongest) * 1000) * kTicksPerMillisecond};
}

std::string TimeSpan::Format(std::string_view pattern) const {
    std::string text(pattern);
    for (const auto& [mark, value] : {std::pair{"dd", Days()}, {"hh", Hours()}, {"mm", Minutes()}, {"ss", Seconds()}}) {
        text = ReplaceAll(text, mark, fmt::format("{:02}", std::abs(value)));
    }
    return text;
}

}  // namespace engine
