#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

/// One bit for each layer.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask LayerBit(int layer) { return 1u << layer; }

void NameLayer(int layer, std::string_view name);
/// Throws for a name that no layer has.
int LayerNamed(std::string_view name);

template <class... Names>
LayerMask MaskOf(const Names&... names) {
    return (LayerBit(LayerNamed(names)) | ...);
}

}  // namespace engine
