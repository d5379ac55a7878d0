#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The portal and the chest that end a stage, on a terrace at the end of the finish road.
GameObject& AddShrine(GameObject& parent);

}  // namespace vorrkal
