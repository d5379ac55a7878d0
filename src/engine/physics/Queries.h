#pragma once

#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;  ///< On the collider.
    Vec3 normal;
    float distance = 0;  ///< That the ray, or the sphere's centre, has travelled.
};

/// Whether a query also finds triggers.
enum class Triggers { Ignore, Include };

/// Questions about the colliders as they stand now, and the settings of the whole simulation.
namespace physics {

inline constexpr float kFarthestCast = 2000;

/// Casts ignore what they overlap at the start. A direction need not have length 1; with none, nothing is hit.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kFarthestCast,
                                  LayerMask mask = kAllLayers, Triggers triggers = Triggers::Ignore);
/// One hit for each collider, nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kFarthestCast,
                                   LayerMask mask = kAllLayers, Triggers triggers = Triggers::Ignore);
/// A ball of this radius bounces at the point and about the normal that this gives.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kFarthestCast,
                                     LayerMask mask = kAllLayers, Triggers triggers = Triggers::Ignore);

/// Overlaps list the colliders in the order they were switched on.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                     Triggers triggers = Triggers::Include);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {}, LayerMask mask = kAllLayers,
                                  Triggers triggers = Triggers::Include);

/// At first every layer meets every other. Layers that do not meet send no trigger notices either.
void SetLayersCollide(int layerA, int layerB, bool collide);
bool LayersCollide(int layerA, int layerB);

}  // namespace physics
}  // namespace engine
