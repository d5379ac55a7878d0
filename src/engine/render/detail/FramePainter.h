#pragma once

#include "engine/render/detail/WorldPainter.h"

namespace engine {

class Camera;

/// Draws whole frames in the current context: texture cameras, the main camera, then the overlays.
class FramePainter {
public:
    FramePainter();

    /// The finished frame, at the size of the Screen.
    gl::Target& Paint();
    /// What one camera sees, drawn once at that size over that background.
    Bitmap PaintOnce(const Camera& camera, Vec2 size, Color background);

private:
    void PaintFrame();
    void PaintPortrait(const Texture& texture);
    void PaintList(std::optional<Color> background, gl::Target& destination);
    void PaintCamera(const Camera& camera, Vec2 size, gl::Target& destination);
    void PaintIntoTexture(const Camera& camera);
    void PaintCanvasParticles();

    WorldPainter world;
    DrawList list;
    gl::Target frame;
    /// Multisampled targets with depth; two, so that neither is resized in every frame.
    gl::Target screenScratch, textureScratch;
};

}  // namespace engine
