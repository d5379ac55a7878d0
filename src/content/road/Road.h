#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Fills the zones, the road's settings and materials, the item catalogue and the reachable finish.
/// Level files can be read after this.
void InstallRoadContent();

/// The game scene's road with its level builder, and the scenery around it.
void AddRoad(GameObject& root);

}  // namespace vorrkal
