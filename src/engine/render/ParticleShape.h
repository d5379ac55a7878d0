#pragma once

namespace engine {

/// The numbers are shared with shaders/particle_shapes.glsl.
enum class ParticleShape {
    Glow,  ///< A soft spot.
    Disc,
    Paper,  ///< A slip of confetti, which flutters as it spins.
    Star,
    Sparkle,  ///< Four thin points.
    Ring,
    Band,  ///< Soft at its sides only: a length of line or trail.
    Puff,  ///< A round cloud, shaded from above.
    Coin,
};

}  // namespace engine
