#include "engine/render/Capture.h"

#include "engine/core/Application.h"
#include "engine/render/detail/FramePainter.h"
#include "engine/render/detail/GlSurface.h"

namespace engine {
namespace {

FramePainter& PainterWithContext() {
    // Kept until the process ends: a context is slow to make, and drivers do not unload cleanly.
    [[maybe_unused]] static const GlSurface* volatile offscreen = nullptr;
    if (!GlSurface::Exists()) offscreen = new GlSurface(GlSurface::Kind::Offscreen);
    return App().Service<FramePainter>();
}

}  // namespace

Bitmap RenderCamera(const Camera& camera, int width, int height, Color background) {
    return PainterWithContext().PaintOnce(camera, {std::max(width, 1), std::max(height, 1)}, background);
}

Capture CaptureFrame() {
    gl::Target& frame = PainterWithContext().Paint();
    return {frame.Read(), gl::DrawCalls()};
}

}  // namespace engine
