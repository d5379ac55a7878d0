#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Makes `root` a vase of that many balls, whose pieces fly along tweens.
void BuildAnimatedVase(GameObject& root, int ballCount);

}  // namespace vorrkal
