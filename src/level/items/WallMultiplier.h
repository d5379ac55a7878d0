#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// A wall that adds balls to one that bounces off it.
class WallMultiplier : public Component {
public:
    int spawnAmount = 0;
};

}  // namespace vorrkal
