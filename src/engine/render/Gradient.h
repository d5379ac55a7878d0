#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Colours spread evenly from 0 to 1.
struct Gradient {
    /// Clamps `t`. White when there are no colours.
    Color Evaluate(float t) const {
        if (colors.size() < 2) return colors.empty() ? Color{} : colors[0];
        const float position = Clamp01(t) * float(colors.size() - 1);
        const size_t index = std::min(size_t(FloorToInt(position)), colors.size() - 2);
        return Lerp(colors[index], colors[index + 1], position - float(index));
    }

    std::vector<Color> colors;
};

}  // namespace engine
