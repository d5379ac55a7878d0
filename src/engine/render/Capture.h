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

}  // namespace engine
