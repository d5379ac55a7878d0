#pragma once

#include "engine/text/Numbers.h"
#include "foundation/util/Extensions.h"

namespace vorrkal::Utils {

using Extensions::Remap;

/// 1,234,567
inline std::string FormatNumber(int64_t number) { return FormatThousands(number); }
/// 01:01:01; whole days are dropped.
inline std::string FormatTime(int64_t seconds) { return TimeSpan::FromSeconds(double(seconds)).Format("hh:mm:ss"); }
/// Milliseconds since 1970 (UTC).
inline int64_t Now() { return DateTime::UtcNow().ToUnixMilliseconds(); }

/// Both take every form that ParseFloat does, and set `value` to 0 when they fail.
bool TryFloatParse(std::string_view text, float& value);
bool TryIntParse(std::string_view text, int& value);

}  // namespace vorrkal::Utils
