#pragma once

#include <cstdint>

namespace engine::physics {

/// Four floats that one instruction works on at once. Each lane rounds as a float alone would, so that what is summed
/// lane by lane comes to the very numbers of the same sums in floats.
using Lanes = float __attribute__((vector_size(16)));
/// All bits set in each lane where a comparison of `Lanes` holds.
using LaneMask = int32_t __attribute__((vector_size(16)));

/// Whether any of the first two lanes is set.
inline bool Any(LaneMask mask) { return (mask[0] | mask[1]) != 0; }

/// Zero where `mask` is not set.
inline Lanes Only(LaneMask mask, Lanes lanes) { return Lanes(LaneMask(lanes) & mask); }

}  // namespace engine::physics
