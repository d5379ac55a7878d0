#pragma once

#include "content/art/Colliders.h"
#include "content/art/Particles.h"
#include "content/items/Catalogue.h"
#include "content/ui/Elements.h"
#include "level/items/Patrol.h"
#include "session/Layers.h"
#include "session/sound/SFXPlayer.h"

/// What the recipes of road items share.
namespace vorrkal {

/// As on the rails, so that a ball leaves the way the aim line shows.
inline constexpr PhysicsMaterial kBouncy{.friction = 0, .bounciness = 1, .bounceCombine = Combine::Maximum};

/// Makes it a solid that balls and the aim line bounce off.
void MakeObstacle(Collider& collider);

/// Several effects that play as one. Whether they wait for `Play` is up to `isOnDemand`.
ParticleSystem& AddEffect(GameObject& parent, std::vector<ParticleSettings> layers, const Placement& at = {},
                          bool isOnDemand = true);
/// Plays them once at a place in `item`, and goes on when that is hidden.
void LeaveEffect(GameObject& item, std::vector<ParticleSettings> layers, const Placement& at = {});

void PlaySound(AudioClip SFXPlayer::*clip);

/// Swells at once and settles back to a scale of 1.
void Bump(Transform& part, float scale = 1.2f);

/// A patrol at that pace, with as many way points as a level may use.
Patrol& AddPatrol(GameObject& root, float speed);

/// "+N" over an item, facing the camera: how many balls it holds, kept up to date while upgrades are bought.
WorldText& AddCountTag(GameObject& parent, float height, std::function<int()> count);

}  // namespace vorrkal
