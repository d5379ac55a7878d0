/*
 * The three outcomes that the rewarded-ad callback can hand its listeners.
 */
#pragma once

namespace vorrkal {

enum class TBRewardedAdResult { Failed, Skipped, Finished };

}  // namespace vorrkal
