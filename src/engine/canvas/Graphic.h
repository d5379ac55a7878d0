#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

class Painter;

/// Something drawn in its rectangle while it is enabled, one to an object. Fingers pass through: see TouchArea.
class Graphic : public UiComponent {
public:
    Color color;  ///< Multiplies what is drawn.

    /// `press`, from 0 to 1, is how far the button on the same object is pushed in.
    virtual void Paint(Painter& painter, float press) const = 0;
};

}  // namespace engine
