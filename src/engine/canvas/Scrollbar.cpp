/*
 * Turns a finger's place along the track into a value from 0 to 1 and moves the handle there.
 * Presses and drags both go through SetValue, which notifies only on a change.
 */
#include "engine/canvas/Scrollbar.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

// NaN fails the comparison, and so becomes 0.
float Sound(float fraction) { return fraction > 0 ? std::min(fraction, 1.f) : 0; }

}  // namespace

void Scrollbar::SetValue(float fraction) {
    const float before = value;
    SetValueWithoutNotify(fraction);
    if (value != before) onValueChanged.Emit(value);
}

void Scrollbar::SetValueWithoutNotify(float fraction) {
    value = Sound(fraction);
    PlaceHandle();
}

void Scrollbar::OnPress(const Finger& finger) { SetValue(FractionAt(finger.position)); }

float Scrollbar::FractionAt(Vec2 screenPoint) const {
    const Rect track = rect.WorldRect();
    const float width = track.Size().x;
    return width > 0 ? (screenPoint.x - track.min.x) / width : 0;
}

void Scrollbar::PlaceHandle() {
    if (!handle) return;
    // As an anchor, the value keeps the handle in proportion when the track is resized.
    handle->SetAnchors({value, 0.5f}, {value, 0.5f});
    handle->SetAnchoredPosition({0, 0});
}

}  // namespace engine
