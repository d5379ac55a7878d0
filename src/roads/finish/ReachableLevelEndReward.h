#pragma once

#include "level/data/RewardData.h"

namespace vorrkal {

using ReachableLevelEndReward = RewardData;

}  // namespace vorrkal
