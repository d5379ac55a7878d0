#pragma once

#include "session/effects/PoolingSystem.h"

namespace vorrkal {

/// What the effect pool holds: the cloner and marker of a waiting ball, the claim's coins and the upgrade effects.
std::vector<PoolingItems> PooledEffects();

}  // namespace vorrkal
