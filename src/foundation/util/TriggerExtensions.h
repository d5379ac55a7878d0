#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "foundation/Engine.h"

namespace engine {
class Collider;
}

namespace vorrkal {

enum class CollisionType { Enter, Stay, Exit };

namespace Extensions {

/// Makes the collider a trigger on a kinematic body, and calls back with the other collider for every trigger of its
/// object. Each call adds a listener of its own, so a pooled object calls it once, not for each use.
void AddTriggerListener(Collider& collider, CollisionType type, Owner owner, std::function<void(Collider&)> onTrigger);

}  // namespace Extensions
}  // namespace vorrkal
