#pragma once

#include "engine/canvas/Button.h"

namespace engine {

/// A horizontal slider from 0 at the left to 1 at the right. A finger sets it where it lands, and drags it on.
class Scrollbar : public TouchArea {
public:
    Ref<RectTransform> handle;  ///< Put at the value along the track.
    Subject<float> onValueChanged;

    float Value() const { return value; }
    /// Clamped to [0, 1]; NaN counts as 0.
    void SetValue(float fraction);
    void SetValueWithoutNotify(float fraction);

private:
    void OnPress(const Finger& finger) override;
    bool BeginDrag(const Finger&) override { return true; }
    void OnDrag(const Finger& finger) override { OnPress(finger); }
    float FractionAt(Vec2 screenPoint) const;
    void PlaceHandle();

    float value = 0;
};

}  // namespace engine
