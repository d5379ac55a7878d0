#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Rich text on the canvas; TextBlock has its fields. A side of the rectangle that is 0 does not limit it.
class Text : public Graphic, public TextBlock, public HasPreferredSize {
public:
    Vec2 PreferredSize() override { return Measure(rect.Size().x); }
    void Paint(Painter& painter, float press) const override;
};

}  // namespace engine
