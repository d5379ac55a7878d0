#pragma once

#include "content/art/Models.h"

/// Ready-made particle effects, sized for a ball; scale their object for more. They play each time they are enabled.
namespace vorrkal::fx {

// Over in a moment.
ParticleSettings Burst(std::vector<Color> colors, int count = 14);
ParticleSettings Stars(Color color, int count = 8);
ParticleSettings Sparks(Color color, int count = 14);
/// Chips that fly up and fall.
ParticleSettings Debris(std::vector<Color> colors, int count = 16);
ParticleSettings Puff(Color color = {}, int count = 10);
/// One ring that widens over the ground.
ParticleSettings Shockwave(Color color, float diameter = 5);
ParticleSettings Flash(Color color, float diameter = 4);
ParticleSettings Confetti(int count = 70);
ParticleSettings Coins(int count = 10);

// Until they are stopped.
ParticleSettings Sparkle(Color color = {}, float radius = 1);
ParticleSettings Fire();
/// Streaks along +Z, from anywhere in a box.
ParticleSettings Wind(Vec3 box, float speed = 25);

/// The same effect, waiting for `Play`.
ParticleSettings OnDemand(ParticleSettings settings);
/// The same effect, for a UI object.
ParticleSettings OverCanvas(ParticleSettings settings);

}  // namespace vorrkal::fx

namespace vorrkal {

/// A child that emits. Add further layers to its `gameObject`: they play and stop with it.
ParticleSystem& AddParticles(GameObject& parent, std::string name, ParticleSettings settings, const Placement& at = {});

}  // namespace vorrkal
