#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

/// A gradient up the screen. Fog takes its colours, so distant things melt into it.
struct Sky {
    Color top = Color::Hex(0x6CC4FF);
    Color bottom = Color::Hex(0xE4F6FF);
    Color tint;  ///< Multiplies both.
};

/// The surroundings that every camera shares. They last across scenes.
struct RenderSettings {
    static RenderSettings& Instance();

    std::shared_ptr<Sky> skybox = std::make_shared<Sky>();
    float fogStart = 55;  ///< Depth at which fog begins; below `fogEnd`.
    float fogEnd = 170;   ///< Depth at which only sky is left. Nothing beyond it is drawn.
    Vec3 toSun{-0.34f, 0.8f, -0.5f};
    int antiAliasing = 4;  ///< Samples a pixel; 1 for none.
};

}  // namespace engine
