#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/render/CameraView.h"

namespace engine {

/// Drawing that other modules add to each frame. A pass is called only when a frame is really drawn, with its target
/// bound, the viewport set, premultiplied blending on (ONE, ONE_MINUS_SRC_ALPHA), and face culling, scissor and depth
/// writes off. It may leave any state behind.
struct RenderPasses {
    static constexpr int kCanvasOrder = 0;
    static constexpr int kConsoleOrder = 100;

    static RenderPasses& Instance();

    /// Run for each camera, after its transparent meshes, with the depth test on.
    std::vector<std::function<void(const CameraView&)>> world;
    /// Run for each camera after its particles, with no depth test, under the meshes drawn over the world.
    std::vector<std::function<void(const CameraView&)>> overWorld;
    /// Run over the finished frame, lowest key first, with no depth test. The target is the size of the Screen, and is
    /// not multisampled.
    std::multimap<int, std::function<void()>> overlay;
};

}  // namespace engine
