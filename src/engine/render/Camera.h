#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/CameraView.h"
#include "engine/render/Texture.h"

namespace engine {

/// Looks along its object's +Z while it is enabled. Screen points are canvas pixels from the bottom left, viewport
/// points run from 0 to 1, and the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    /// The camera that the screen shows: the first enabled one without a target texture, or null.
    static Camera* Main();
    static const std::vector<Camera*>& Enabled();

    /// Degrees from bottom to top. A screen narrower than 9:16 sees more of that way, and no less across.
    float fieldOfView = 60;
    float orthographicSize = 0;  ///< Half the height in view; 0 for perspective.
    /// Canvas pixels at the top of the screen that are left to the HUD. The field of view fills the screen below them,
    /// and the inset sees further up: so the far end of what the camera looks along shows below the HUD.
    float topInset = 0;
    float nearClip = 0.3f;
    float farClip = 1000;
    LayerMask cullingMask = kAllLayers;
    std::array<float, kLayerCount> layerCullDistances{};  ///< 0 for no limit but the camera's own.
    /// Replaces the sky, and the fog with it. Give it alpha 0 to show a model alone on the canvas.
    std::optional<Color> background;
    TexturePtr targetTexture;  ///< From Texture::RenderTarget.

    /// For the target texture, or else the screen.
    CameraView View() const;
    CameraView View(Vec2 pixels) const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 TargetSize() const;
    /// Half the width and height in view, at distance 1.
    Vec2 HalfExtent(Vec2 pixels) const;
    /// The share of the target's height below the top inset.
    float ShareBelowInset() const;
};

}  // namespace engine
