#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Gradient.h"
#include "foundation/Engine.h"

namespace vorrkal {

class ChainWall;

/// Makes `root` a chain wall across a wide road, whose colour runs through `colors` as it strains.
ChainWall& AddChainWall(GameObject& root, Gradient colors);
ChainWall& AddLevelEndWall(GameObject& root, Gradient colors);

}  // namespace vorrkal
