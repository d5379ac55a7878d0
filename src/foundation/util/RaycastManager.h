/*
 * Supplies a default distance and layer mask to the physics ray queries. Both casts send their
 * mask through the same conversion, so a negative value means the same to each.
 */
#pragma once

#include "engine/physics/Queries.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Ray casts with the game's defaults. A layer mask below 0 means every layer.
struct RaycastManager {
    static constexpr float kDefaultDistance = 500;

    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, int layerMask = -1,
                                             float distance = kDefaultDistance) {
        return physics::Raycast(origin, direction, distance, Layers(layerMask));
    }
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, int layerMask = -1,
                                              float distance = kDefaultDistance) {
        return physics::RaycastAll(origin, direction, distance, Layers(layerMask));
    }

private:
    // Only negative values widen to every layer; 0 is passed on as a mask of its own.
    static LayerMask Layers(int layerMask) { return layerMask < 0 ? kAllLayers : LayerMask(layerMask); }
};

}  // namespace vorrkal
