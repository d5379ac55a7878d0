/*
 * Converts between RGB and HSV and ties three sliders to one colour. The sliders hold the state:
 * `GetColor` computes from them, and `Refresh` repaints swatch and tracks after a change.
 */
#include "engine/canvas/ColorPicker.h"

namespace engine {

Color ColorFromHsv(float hue, float saturation, float value) {
    const float h = (hue - std::floor(hue)) * 6;
    // Hue wraps, so 1.25 counts as 0.25: `h` is 1.5, sector 1, halfway from yellow to green. The
    // remainder catches a tiny negative hue, which rounds up to `h` = 6.
    const int sector = int(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0: return {value, t, p, 1};
        case 1: return {q, value, p, 1};
        case 2: return {p, value, t, 1};
        case 3: return {p, q, value, 1};
        case 4: return {t, p, value, 1};
        default: return {value, p, q, 1};
    }
}

Vec3 HsvFromColor(Color color) {
    const float most = std::max({color.r, color.g, color.b}), least = std::min({color.r, color.g, color.b});
    const float range = most - least;
    float hue = 0;
    if (range > 0) {
        if (most == color.r)
            hue = (color.g - color.b) / range;
        else if (most == color.g)
            hue = 2 + (color.b - color.r) / range;
        else
            hue = 4 + (color.r - color.g) / range;
        hue /= 6;
        // Reds with more blue than green come out negative: (1, 0, 0.5) gives -0.083, which
        // becomes 0.917.
        if (hue < 0) hue += 1;
    }
    // Black has no saturation to divide out, and greys keep a hue of 0.
    return {hue, most > 0 ? range / most : 0, most};
}

void ColorPicker::OnStart() {
    // All three sliders must be set by now; the images may be missing.
    for (const Ref<Scrollbar>& slider : {hue, saturation, brightness}) {
        slider->onValueChanged.Subscribe(this, [this](float) {
            Refresh();
            onColorChanged.Emit(GetColor());
        });
    }
    Refresh();
}

Color ColorPicker::GetColor() const { return ColorFromHsv(hue->Value(), saturation->Value(), brightness->Value()); }

void ColorPicker::SetColor(Color color) {
    const Vec3 hsv = HsvFromColor(color);
    // Set silently, so `onColorChanged` stays quiet and the repaint has to be called by hand.
    hue->SetValueWithoutNotify(hsv.x);
    saturation->SetValueWithoutNotify(hsv.y);
    brightness->SetValueWithoutNotify(hsv.z);
    Refresh();
}

void ColorPicker::Refresh() {
    if (swatch) swatch->color = GetColor();
    if (saturationTrack) saturationTrack->color = ColorFromHsv(hue->Value(), 1, 1);
    if (brightnessTrack) brightnessTrack->color = ColorFromHsv(hue->Value(), saturation->Value(), 1);
}

}  // namespace engine
