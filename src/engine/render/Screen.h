#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The surface the game is shown on. A window keeps it up to date; without one it stays as it starts.
struct Screen {
    /// Pixels along each edge that a notch or a system bar may cover.
    struct Insets {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    static Screen& Instance();

    Vec2 Size() const { return {width, height}; }
    /// Pixels for each canvas pixel: the canvas is at least 1080 x 1920, and has the shape of the screen.
    float CanvasScale() const { return std::min(float(width) / 1080, float(height) / 1920); }
    /// Screen points are canvas pixels from the bottom left, up to this.
    Vec2 CanvasSize() const { return Size() / CanvasScale(); }

    int width = 540;   ///< Pixels, at least 1.
    int height = 960;  ///< Pixels, at least 1.
    float dpi = 0;     ///< Dots per inch, as the display reports them; 0 when it does not.
    Insets unsafe;
};

}  // namespace engine
