#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Scrollbar.h"

namespace engine {

/// Chooses a colour by hue, saturation and brightness, on three sliders, and shows it on a swatch.
class ColorPicker : public UiComponent {
public:
    Ref<Scrollbar> hue, saturation, brightness;
    Ref<Image> swatch;
    /// Each slider's track, tinted to show where it leads; optional.
    Ref<Image> saturationTrack, brightnessTrack;
    Subject<Color> onColorChanged;  ///< When a finger changes it, not when `SetColor` does.

    Color GetColor() const;
    /// Opaque; the alpha of `color` is dropped.
    void SetColor(Color color);
    /// Shows the colour of the sliders; the picker's start does it too.
    void Refresh();

private:
    void OnStart() override;
};

/// Hue, saturation and value, each from 0 to 1.
Color ColorFromHsv(float hue, float saturation, float value);
Vec3 HsvFromColor(Color color);

}  // namespace engine
