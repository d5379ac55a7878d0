#pragma once

#include "content/art/Particles.h"

namespace showcase {

/// One look for each pattern that suits a ball.
std::vector<engine::Material> BallLooks();
engine::Camera& AddCamera(engine::Vec3 position, engine::Vec3 target, float fieldOfView = 70);
/// A winding road with rails, a gate, scenery and effects, seen from behind.
void BuildRoad();
/// A small popup at the bottom of the screen, with confetti over it.
void AddPopup();
/// Rolls them out along the road, each with its shadow, and some with a trail.
void AddBalls(int count);

}  // namespace showcase
