#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// A contact in a form that can be kept beyond its notice.
struct CollisionRecord {
    Ref<Collider> collider;      ///< The other one.
    Ref<GameObject> gameObject;  ///< The other collider's.
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

}  // namespace vorrkal
