#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace engine {

/// Which part of an image shows while its fill amount is below 1.
enum class Fill {
    Horizontal,  ///< From the left. A shape gets shorter, and keeps its round ends.
    Vertical,    ///< From the bottom.
    Radial,      ///< Clockwise from the top.
};

/// A plain or rounded box, an icon, or a texture.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    Sprite sprite;
    Fill fill = Fill::Horizontal;
    bool keepAspect = true;  ///< An icon is centred in the rectangle instead of stretched.

    float FillAmount() const { return fillAmount; }
    /// Clamped to [0, 1]; NaN counts as 0.
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

    void Paint(Painter& painter, float press) const override;

private:
    float fillAmount = 1;
};

}  // namespace engine
