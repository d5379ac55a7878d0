#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine::physics {

/// Four floats that one instruction works on at once. Each lane rounds as a float alone would, so that what is summed
/// lane by lane comes to the very numbers of the same sums in floats.
using Lanes = float __attribute__((vector_size(16)));
/// All bits set in each lane where a comparison of `Lanes` holds.
using LaneMask = int32_t __attribute__((vector_size(16)));

/// x, y and z in the first three lanes, and 0 in the last.
inline Lanes Spread(Vec3 v) { return Lanes{v.x, v.y, v.z, 0}; }
/// In every lane; unlike an added 0, this keeps a -0.
inline Lanes Splat(float value) { return Lanes{value, value, value, value}; }

/// Of x, y and z, summed as `glm::dot` sums them.
inline float Dot(Lanes a, Lanes b) {
    const Lanes product = a * b;
    return (product[0] + product[1]) + product[2];
}

/// Of x, y and z, each as `glm::cross` works it out.
inline Lanes Cross(Lanes a, Lanes b) {
    return __builtin_shufflevector(a, a, 1, 2, 0, 3) * __builtin_shufflevector(b, b, 2, 0, 1, 3) -
           __builtin_shufflevector(a, a, 2, 0, 1, 3) * __builtin_shufflevector(b, b, 1, 2, 0, 3);
}

/// Whether any of the first two lanes is set.
inline bool Any(LaneMask mask) { return (mask[0] | mask[1]) != 0; }

/// Zero where `mask` is not set.
inline Lanes Only(LaneMask mask, Lanes lanes) { return Lanes(LaneMask(lanes) & mask); }

}  // namespace engine::physics
