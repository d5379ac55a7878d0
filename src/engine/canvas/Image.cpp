/*
 * Draws an image's filled part: it first narrows the painter's brush to the fill, then paints an
 * icon, else a texture, else a shape.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/detail/Painter.h"

namespace engine {

void Image::Paint(Painter& painter, float press) const {
    if (fillAmount == 0) return;
    Rect area = rect.LocalRect();
    const Vec2 filled = area.At(Vec2(fillAmount));
    if (fill == Fill::Radial) painter.brush.sweep = fillAmount;
    if (fill == Fill::Vertical && fillAmount < 1) painter.brush.window.max.y = filled.y;
    if (fill == Fill::Horizontal && fillAmount < 1) painter.brush.window.max.x = filled.x;

    if (!sprite.icon.empty()) return painter.PaintIcon(sprite.icon, area, keepAspect);
    if (sprite.texture) return painter.PaintTexture(*sprite.texture, area);
    if (fill == Fill::Horizontal && fillAmount < 1) {
        // A bar 100 wide with radius 10 stays 20 wide at a fill of 0.05, leaving room for both
        // round ends; a small box limits that.
        const float roundEnds = std::min({2 * sprite.shape.radius, area.Size().x, area.Size().y});
        area.max.x = std::max(filled.x, area.min.x + roundEnds);
    }
    painter.PaintShape(sprite.shape, area, press);
}

}  // namespace engine
