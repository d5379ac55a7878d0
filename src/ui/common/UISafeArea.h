#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/Screen.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Keeps its rectangle clear of notches and system bars.
class UISafeArea : public UiComponent {
    void OnUpdate() override {
        const Rect area = SafeArea();
        const Vec2 screen = Screen::Instance().CanvasSize();
        const Vec2 min = area.min / screen, max = area.max / screen;
        if (min != rect.AnchorMin() || max != rect.AnchorMax()) rect.SetAnchors(min, max);
    }
};

}  // namespace vorrkal
