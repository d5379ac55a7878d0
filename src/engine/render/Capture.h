#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

struct Capture {
    Bitmap picture;
    int drawCalls = 0;
};

/// Draws the current frame, overlays included, at the size of the Screen. It needs no window and no display, and
/// changes nothing in the game. Throws when the machine has no OpenGL ES 3.
Capture CaptureFrame();

class Camera;
/// Draws what one camera sees, once, into a picture of that size over that background; an alpha of 0 leaves what the
/// camera does not cover transparent. The camera and the frame are left as they were. Throws as `CaptureFrame` does.
Bitmap RenderCamera(const Camera& camera, int width, int height, Color background);

}  // namespace engine
