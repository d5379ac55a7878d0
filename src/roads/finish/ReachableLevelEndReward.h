#pragma once

#include "meta/rewards/RewardData.h"

namespace vorrkal {

using ReachableLevelEndReward = RewardData;

}  // namespace vorrkal
