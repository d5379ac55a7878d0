#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

/// The root of UI objects. Without a size it fills the screen. Parents are drawn before children, and siblings in their
/// order. Inside another canvas it keeps its rectangle, and only gives its branch a sorting order of its own.
class Canvas : public UiComponent {
public:
    explicit Canvas(int sortingOrder = 0);

    int sortingOrder;  ///< Higher orders are drawn later, and touched first.

private:
    void OnCreate() override;
};

/// Fades or silences a whole branch.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    bool blocksRaycasts = true;  ///< When false, fingers pass through the branch.
};

/// While enabled, the children are drawn and touched only inside this object's upright rectangle.
class Mask : public UiComponent {};

/// The part of the screen that no notch or system bar covers, in canvas pixels.
Rect SafeArea();

}  // namespace engine
