#pragma once

#include "engine/render/Mesh.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The models that stand beside the road in a zone. Each is at most `kPropRadius` from its axis, rises some ten units
/// above its origin, and has a base that reaches far enough down to stand in the ground wherever that lies.
const std::vector<MeshPtr>& PropsOfZone(int zoneIndex);

inline constexpr float kPropRadius = 4.6f;

}  // namespace vorrkal
