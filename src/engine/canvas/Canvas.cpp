/*
 * Sets up a canvas, stretching it if it has no size and registering it with the canvas system, and
 * converts the screen's unsafe margins to canvas pixels: 88 at scale 2 become 44.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/detail/CanvasSystem.h"
#include "engine/render/Screen.h"

namespace engine {

Canvas::Canvas(int sortingOrder) : sortingOrder(sortingOrder) {
    if (rect.Size() == Vec2{}) rect.Stretch();
}

void Canvas::OnCreate() { CanvasSystem::Instance().Add(*this); }

Rect SafeArea() {
    const Screen& screen = Screen::Instance();
    const float scale = screen.CanvasScale();
    return {Vec2(screen.unsafe.left, screen.unsafe.bottom) / scale,
            screen.CanvasSize() - Vec2(screen.unsafe.right, screen.unsafe.top) / scale};
}

}  // namespace engine
