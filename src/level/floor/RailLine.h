#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsMaterial.h"
#include "foundation/Engine.h"

namespace engine {
class RailCollider;
}

namespace vorrkal {

/// Where one rail of a road piece runs. It has no collider of its own, since seams between pieces would catch balls.
class RailLine : public Component {
public:
    static constexpr float kThickness = 0.9f;

    /// Along the middle of the rail at the road's height, in road order and in the object's own space.
    std::vector<Vec3> points;

    /// Gives the lines below `road` their colliders: one for each run of lines that meet end to start.
    static void JoinAll(GameObject& road);
    /// A rail that bounces balls as the road's do, along points of the kind above.
    static RailCollider& AddCollider(GameObject& object, std::vector<Vec3> points);
};

}  // namespace vorrkal
