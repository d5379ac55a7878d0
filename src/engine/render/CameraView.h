#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

/// What one camera sees at one moment.
struct CameraView {
    /// Whether any of the sphere may be in view, on a layer that the camera draws.
    bool Sees(Vec3 center, float radius, int layer) const {
        if (!(cullingMask >> layer & 1)) return false;
        for (const Vec4& plane : planes)
            if (plane.x * center.x + plane.y * center.y + plane.z * center.z + plane.w < -radius) return false;
        return layerCullDistances[layer] <= 0 || Depth(center) - radius <= layerCullDistances[layer];
    }
    /// Distance in front of the camera.
    float Depth(Vec3 point) const { return glm::dot(point - position, forward); }

    Mat4 viewProjection{1};  ///< World to clip space, where w is the depth.
    Vec3 position, right, up, forward;
    Vec2 size;                       ///< Pixels of the target.
    float pixelsPerUnit = 1;         ///< At depth 1.
    float fogStart = 0, fogEnd = 0;  ///< Depths between which things fade into the sky.
    bool isOrthographic = false;
    bool isCanvas = false;  ///< No camera, but the screen in canvas pixels.
    bool isScreen = false;  ///< A camera that the screen shows, rather than a texture.
    uint32_t cullingMask = ~0u;
    std::array<float, 32> layerCullDistances{};
    std::array<Vec4, 6> planes;  ///< Normals point inwards.
};

}  // namespace engine
